// The change of scene that fades out to a colour and in again. While it runs it is the running scene,
// both scenes and its own children are on stage, and no input is delivered.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Fade : public Scene {
public:
    // Null without a scene to fade into.
    static Fade* create(float duration, Scene* incoming, Color color = kBlack);
    Fade(float duration, Scene* incoming, Color color);

    // The scene that shows through at present; null in the first half of a fade from nothing.
    Scene* showing() const;
    // The scene that it fades into.
    Scene* incoming() const { return m_incoming; }

    void update(float dt) override { m_elapsed += dt; }

protected:
    void onEnter() override { scheduleUpdate(); }
    void draw(const DrawState& state) override;

private:
    friend class Director;

    bool isOver() const;

    float m_duration;
    double m_elapsed = 0;
    Ref<Scene> m_incoming;
    Ref<Scene> m_outgoing;
    Ref<Node> m_veil;
};

}  // namespace engine
