// Runs the frame and keeps the stack of scenes. A frame is: actions, timers, handed-over tasks, the pending
// scene change, drawing, then the autorelease pool. The platform delivers input before it.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class Fade;

class Director {
public:
    static Director& instance() { return immortal<Director>(); }

    // The area that the game draws in, in points.
    Size visibleSize() const { return m_visibleSize; }
    void setVisibleSize(Size size) { m_visibleSize = size; }

    // The fade itself while one runs; null before the first frame.
    Scene* runningScene() const { return m_running; }
    // Changes take effect later in the frame, and of two the last wins. With no scene yet, both start the first.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the game.
    void popScene();

    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    // While stopped, frames do nothing and the platform may sleep.
    bool isAnimating() const { return m_animating; }
    void setAnimating(bool animating) { m_animating = animating; }
    // Asks the platform to leave its frame loop.
    void end() { m_ending = true; }
    bool isEnding() const { return m_ending; }

    void runFrame(float dt);
    // Draws the running scene without moving time.
    void draw();
    // Takes every scene off the stage and lets it go, and forgets a request to end: a later launch runs anew.
    void shutDown();

private:
    void applySceneChange();
    void beginFade(Fade& fade);
    void finishFade(Fade& fade);
    void present(Scene* scene);
    void retire(Scene* scene);

    Size m_visibleSize{640, 1136};
    float m_frameInterval = 1.0f / 60;
    bool m_animating = true;
    bool m_ending = false;
    Ref<Scene> m_running;
    std::vector<Ref<Scene>> m_stack;  // Its top is the scene that runs, or is about to.
};

inline Size visibleSize() {
    return Director::instance().visibleSize();
}

inline Scene* runningScene() {
    return Director::instance().runningScene();
}

}  // namespace engine
