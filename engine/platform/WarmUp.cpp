#include "engine/platform/WarmUp.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/gfx/Program.h"

namespace engine {
namespace {

// Enough to get through the record well before the first scene has faded in, and no more than half the cores.
std::size_t workerCount() {
    constexpr std::size_t kMostWorkers = 3;
    return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, kMostWorkers);
}

// Of the splash, which has to look right from the start. Each draw made here holds up the first frame by 30 to
// 50 ms, so the title's are left to the threads.
constexpr int kFramesAhead = 100;
// The driver still compiles something in the first frames, and would take twice as long beside the threads.
constexpr int kFramesAlone = 8;

}  // namespace

void WarmUp::start(DrawRecord record, SDL_Window* window, void* context) {
    finish();
    // The threads would not be in time for the first frames, so those draws are made here, with the game's own
    // programs.
    const auto later = std::make_shared<const DrawRecord>(record.splitAt(kFramesAhead));
    record.replay(0, 1, {}, [](const ProgramSources& sources) {
        const Ref<Program> program = Program::build(sources.vertex, sources.fragment);
        return program ? program->glName() : 0u;
    });
    if (later->states().empty()) return;

    // Of the same format as the game's window, so that drawing on it is drawing on the screen.
    for (std::size_t count = workerCount(); m_workers.size() < count;) {
        const int side = DrawRecord::kSurfaceSide;
        SDL_Window* hidden = SDL_CreateWindow("", 0, 0, side, side, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext own = hidden ? SDL_GL_CreateContext(hidden) : nullptr;
        if (!own) {
            logDebug("No context to draw ahead in: %s", SDL_GetError());
            if (hidden) SDL_DestroyWindow(hidden);
            break;
        }
        m_workers.push_back({hidden, own});
    }
    SDL_GL_MakeCurrent(window, context);

    const auto busy = std::make_shared<std::atomic<std::size_t>>(m_workers.size());
    m_gate = std::make_shared<Gate>();
    for (std::size_t part = 0; part < m_workers.size(); ++part) {
        const Worker& worker = m_workers[part];
        m_workers[part].thread =
            std::jthread([this, later, busy, gate = m_gate, worker = std::pair(worker.window, worker.context), part,
                          parts = m_workers.size()](const std::stop_token& stop) {
                {
                    std::unique_lock lock(gate->mutex);
                    gate->opened.wait(lock, stop, [&gate = *gate] { return gate.frames >= kFramesAlone; });
                }
                if (!stop.stop_requested() && SDL_GL_MakeCurrent(worker.first, worker.second) == 0) {
                    later->replay(part, parts, stop);
                    SDL_GL_MakeCurrent(worker.first, nullptr);
                }
                // The window is immortal, and `finish` does nothing twice.
                if (--*busy == 0 && !stop.stop_requested()) Scheduler::instance().runOnMainThread([this] { finish(); });
            });
    }
}

void WarmUp::noteFrame() {
    if (!m_gate) return;
    {
        const std::lock_guard lock(m_gate->mutex);
        if (++m_gate->frames < kFramesAlone) return;
    }
    m_gate->opened.notify_all();
    m_gate = nullptr;
}

void WarmUp::finish() {
    for (Worker& worker : m_workers) worker.thread.request_stop();
    for (Worker& worker : m_workers) {
        if (worker.thread.joinable()) worker.thread.join();
        SDL_GL_DeleteContext(worker.context);
        SDL_DestroyWindow(worker.window);
    }
    m_workers.clear();
    m_gate = nullptr;
}

}  // namespace engine
