// The fixture of the unit tests: the real engine in an off-screen window, with temporary asset and save folders
// and an empty running scene. Make one first thing in a test, or as a member of the test's class.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Trace.h"
#include "engine/io/Image.h"
#include "engine/scene/Director.h"
#include "support/Sandbox.h"

// Fixture files, saves, log lines and trace events come with Sandbox, which needs no window.
class Stage : public Sandbox {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    // One pixel is one point, until a design size is set.
    explicit Stage(engine::Size size = {640, 1136}, Assets assets = Assets::Fixtures);
    explicit Stage(Assets assets) : Stage({640, 1136}, assets) {}
    ~Stage();

    engine::Scene* scene() const { return engine::runningScene(); }
    // Adds the node to the running scene.
    template <class T>
    T* add(T* node) {
        scene()->addChild(node);
        return node;
    }
    // Makes it the running scene, which takes a frame.
    void show(engine::Scene* scene);

    // The wall clock stands still between frames and moves with them. Every frame drains the autorelease pool:
    // hold what is not in the scene by a Ref.
    void step(int frames = 1);
    void wait(float seconds);

    // These run no frame.
    void down(engine::Vec2 point);
    void move(engine::Vec2 point);
    void up(engine::Vec2 point);
    void back();
    // These run a frame after every touch event.
    void tap(engine::Vec2 point);
    void tap(const engine::Node* node) { tap(node->worldBox().center()); }
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 10);

    // Both draw the scene without moving time. The point is in world space, y up.
    engine::Color pixel(engine::Vec2 point);
    engine::Image screenshot();

private:
    double m_seconds = 0;
};
