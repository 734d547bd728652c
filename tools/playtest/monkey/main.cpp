// Lets the monkey loose on the game; docs/playtest.md says what it does.

#include <iostream>

#include "data/Decimal.h"
#include "data/IRCManager.h"
#include "engine/core/Format.h"
#include "playtest/Commands.h"
#include "playtest/monkey/Monkey.h"

namespace {

constexpr int kUsageError = 2;
constexpr char kUsage[] = "monkey EVENTS [the options of playtest]";
constexpr int kEventsPerVisit = 300;

void printOutcome(const Monkey& monkey) {
    for (int index = 0; index < kScreenCount; ++index) {
        const auto screen = static_cast<Screen>(index);
        std::cout << nameOf(screen) << ": " << monkey.eventsIn(screen) << " events\n";
    }
    std::cout << "Sunshine: " << IRCManager::getInstance()->getTotalVGC() << '\n';
    if (monkey.faults().empty()) return;
    std::cout << "The last events:\n";
    for (const std::string& event : monkey.journal()) std::cout << "  " << event << '\n';
    for (const std::string& fault : monkey.faults()) std::cout << fault << '\n';
}

int play(int events, const PlaytestOptions& options) try {
    Player game;
    game.launch(options);
    Monkey monkey(game, options.seed);
    if (!options.data.empty()) {
        monkey.onRest = [&](int event) { game.shot(options.data / engine::formatText("rest-%06d.jpg", event)); };
    }
    monkey.play(events, kEventsPerVisit);
    printOutcome(monkey);
    if (monkey.faults().empty()) return EXIT_SUCCESS;
    if (!options.data.empty()) game.shot(options.data / "last-screen.jpg");
    return EXIT_FAILURE;
} catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    const int events = argc > 1 ? leadingInt(argv[1]) : 0;
    if (events < 1) throw std::runtime_error("How many events?");
    return play(events, parseOptions(std::vector<std::string>(argv + 2, argv + argc)));
} catch (const std::runtime_error& error) {
    std::cerr << error.what() << "\nUsage: " << kUsage << '\n';
    return kUsageError;
}
