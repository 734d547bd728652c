// Plays the game from standard input; docs/playtest.md describes the commands.

#include <iostream>

#include "playtest/Commands.h"

namespace {

// Sets a bad command line apart from a game that failed.
constexpr int kUsageError = 2;
constexpr char kUsage[] = "playtest [--size 640x1136] [--data DIR] [--assets DIR] [--clock UNIX_SECONDS] [--seed N]";

int play(const PlaytestOptions& options) try {
    Playtest game;
    game.launch(options);
    // isRunning is asked first, so no further line is read once a command has quit the game.
    for (std::string line; game.isRunning() && std::getline(std::cin, line);) {
        // The flush lets a program at the other end of a pipe read the answer before it sends
        // more.
        std::cout << runCommand(game, line) << std::endl;
    }
    return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    // play handles its own runtime errors, so those caught below come from the options.
    return play(parseOptions(std::vector<std::string>(argv + 1, argv + argc)));
} catch (const std::runtime_error& error) {
    std::cerr << error.what() << "\nUsage: " << kUsage << '\n';
    return kUsageError;
}
