#include "engine/platform/WarmUp.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/gfx/DrawRecord.h"
#include "engine/gfx/Program.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kProgram = SUNPETAL_DRAW_AHEAD;

// Enough to get through the record well before the first scene has faded in, and no more than half the cores.
std::size_t partCount() {
    constexpr std::size_t kMostPrograms = 3;
    return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, kMostPrograms);
}

// Of the splash, which has to look right from the start. Each draw made here holds up the first frame by 30 to
// 50 ms, so the title's are left to the programs.
constexpr int kFramesAhead = 100;
// The driver still compiles something in the first frames, and would take twice as long beside the programs.
constexpr int kFramesAlone = 8;

// Its standard input is the gate; it inherits nothing else but its output.
pid_t spawnPart(const std::string& recordPath, std::size_t part, std::size_t parts, const SurfaceFormat& format,
                bool offScreen, int gate) {
    std::vector<std::string> arguments{
        kProgram,      recordPath, std::to_string(kFramesAhead), std::to_string(part), std::to_string(parts),
        toText(format)};
    if (offScreen) arguments.emplace_back("--offscreen");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, gate, STDIN_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // The game's thread may block signals, or handle them, as a Java machine does; the program is ended by one.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigaddset(&signals, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, kProgram, &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error == 0) return pid;
    logDebug("Cannot draw ahead with %s: %s", kProgram, std::strerror(error));
    return 0;
}

}  // namespace

void WarmUp::start(const std::string& recordPath, const SurfaceFormat& format, bool offScreen) {
    finish();
    DrawRecord record = DrawRecord::load(recordPath);
    const DrawRecord later = record.splitAt(kFramesAhead);
    // The programs would not be in time for the first frames, so those draws are made here, with the game's own
    // programs, which get what the driver makes for them for certain.
    record.replay(0, 1, [](const ProgramSources& sources) {
        const Ref<Program> program = Program::build(sources.vertex, sources.fragment);
        return program ? program->glName() : 0u;
    });
    if (later.states().empty()) return;

    int gate[2];
    if (pipe2(gate, O_CLOEXEC) != 0) return logDebug("Cannot draw ahead: %s", std::strerror(errno));
    // They make their windows and contexts while the game makes its first frames.
    for (std::size_t part = 0, parts = partCount(); part < parts; ++part) {
        if (const pid_t pid = spawnPart(recordPath, part, parts, format, offScreen, gate[0])) {
            m_programs.push_back(pid);
        } else {
            break;
        }
    }
    close(gate[0]);
    if (m_programs.empty()) {
        close(gate[1]);
    } else {
        m_gate = gate[1];
    }
}

void WarmUp::noteFrame() {
    if (m_programs.empty()) return;
    if (m_gate >= 0 && ++m_frames >= kFramesAlone) close(std::exchange(m_gate, -1));
    std::erase_if(m_programs, [](pid_t pid) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            logDebug("Drawing ahead ended with status %d", status);
        }
        return ended != 0;
    });
}

void WarmUp::finish() {
    if (m_gate >= 0) close(std::exchange(m_gate, -1));
    for (const pid_t pid : m_programs) kill(pid, SIGTERM);
    for (const pid_t pid : m_programs) {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    m_programs.clear();
    m_frames = 0;
}

}  // namespace engine
