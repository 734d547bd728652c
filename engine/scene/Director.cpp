/*
 * Advances the game frame by frame and moves scenes on and off the stage. The calls that replace,
 * push or pop change the stack, not the running scene; `applySceneChange` later compares the two
 * and makes the switch, after the frame's actions and timers have run. A `Fade` is a running scene
 * that stands between two others: `beginFade` enters the incoming one beside it, and `finishFade`
 * puts that one in its place.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Action.h"
#include "engine/scene/Fade.h"
#include "engine/scene/Input.h"
#include "engine/scene/TopmostSprite.h"

namespace engine {

void Director::replaceScene(Scene* scene) {
    if (!expect(scene, "There is no scene to change to")) return;
    if (m_stack.empty()) return pushScene(scene);
    m_stack.back() = scene;
}

void Director::pushScene(Scene* scene) {
    if (expect(scene, "There is no scene to push")) m_stack.emplace_back(scene);
}

void Director::popScene() {
    if (!m_stack.empty()) m_stack.pop_back();
    if (m_stack.empty()) end();
}

void Director::runFrame(float dt) {
    if (!m_animating) return;
    ActionRunner::instance().update(dt);
    Scheduler::instance().update(dt);
    applySceneChange();
    draw();
    drainAutoreleasePool();
}

void Director::draw() {
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(m_visibleSize);
    if (m_running) TopmostSprite::visitScene(*m_running);
    renderer.endFrame();
}

void Director::shutDown() {
    m_ending = false;  // The end has come; a later launch runs again.
    Input::instance().cancelTouches();
    // Emptied first, so that `retire` finds no scene waiting in the stack and cleans up each one.
    m_stack.clear();
    if (auto* fade = dynamic_cast<Fade*>(m_running.get())) {
        retire(fade->m_outgoing);
        retire(fade->m_incoming);
    }
    retire(m_running);
    m_running = nullptr;
    drainAutoreleasePool();
}

void Director::applySceneChange() {
    // An empty stack counts as no change, so after the last pop there is still a running scene to
    // draw until `shutDown`.
    const auto isChangeDue = [this] { return !m_stack.empty() && m_stack.back() != m_running; };
    // A change asked for during a fade cuts that fade short.
    if (auto* fade = dynamic_cast<Fade*>(m_running.get()); fade && (fade->isOver() || isChangeDue())) finishFade(*fade);
    if (!isChangeDue()) return;

    Input::instance().cancelTouches();
    const Ref<Scene> next = m_stack.back();
    if (auto* fade = dynamic_cast<Fade*>(next.get())) return beginFade(*fade);
    retire(m_running);
    present(next);
}

void Director::beginFade(Fade& fade) {
    Input::instance().setEnabled(false);
    fade.m_outgoing = m_running;
    present(&fade);
    fade.m_incoming->enter();
}

void Director::finishFade(Fade& fade) {
    const Ref<Scene> incoming = fade.m_incoming;
    // A fade F to B that was pushed over A turns the stack from A, F into A, B. This comes before
    // the retiring, which looks at the stack: A is still in it and is not cleaned up, while F no
    // longer is.
    std::ranges::replace(m_stack, m_running, incoming);
    retire(fade.m_outgoing);
    fade.m_outgoing = nullptr;
    retire(&fade);
    Input::instance().setEnabled(true);
    present(incoming);
}

void Director::present(Scene* scene) {
    m_running = scene;
    scene->enter();
    scene->finishTransition();
}

// A scene that waits lower in the stack keeps its actions and timers.
void Director::retire(Scene* scene) {
    if (!scene) return;
    scene->exit();
    if (std::ranges::count(m_stack, scene, &Ref<Scene>::get) == 0) scene->cleanUp();
}

}  // namespace engine
