// Makes the draws of a record on threads of their own, each with a context on a hidden window, while the first
// scenes play. A driver that compiles its code for each kind of draw keeps what it compiled, and so has it ready
// when the game first draws that way.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/gfx/DrawRecord.h"

struct SDL_Window;

namespace engine {

class WarmUp {
public:
    WarmUp() = default;
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;
    ~WarmUp() { finish(); }

    // On the main thread, whose context stays current. Does nothing for an empty record.
    void start(DrawRecord record, SDL_Window* window, void* context);
    // After each frame. The threads wait for the first few.
    void noteFrame();
    // Stops what is left, and lets the threads and their contexts go. On the main thread.
    void finish();

private:
    struct Worker {
        SDL_Window* window = nullptr;
        void* context = nullptr;
        std::jthread thread;
    };

    // Opens once the main thread has drawn its first frames alone.
    struct Gate {
        std::mutex mutex;
        std::condition_variable_any opened;
        int frames = 0;
    };

    std::vector<Worker> m_workers;
    std::shared_ptr<Gate> m_gate;
};

}  // namespace engine
