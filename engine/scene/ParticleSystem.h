// Sprays particles as a property list describes (docs/particles.md), from the moment it is on stage.
// Particles stay where they were born when the system moves within its parent, so a moving system leaves a trail.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe;

class ParticleSystem : public Node {
public:
    // Null, with a log line, for a missing or malformed file.
    static ParticleSystem* create(const std::string& path) { return engine::create<ParticleSystem>(path); }
    bool init(const std::string& path);

    // For how many seconds it emits; negative is for ever.
    float duration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }
    // It has finished when it has stopped emitting and the last particle has gone.
    void setRemovesWhenFinished(bool removes) { m_removesWhenFinished = removes; }
    void stopEmitting() { m_emitting = false; }
    std::size_t particleCount() const { return m_particles.size(); }
    // Where the live particles are, in world space, before any sway: for checking where an effect lands.
    std::vector<Vec2> particlesInWorld() const;

    void update(float dt) override;

protected:
    void onEnter() override { scheduleUpdate(); }
    void draw(const DrawState& state) override;

private:
    struct Particle {
        Vec2 origin;  // Where the system stood at its birth: in its parent, or in the world.
        Vec2 offset;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float phase = 0;  // Of its sway and twinkle.
        Color color;
        std::size_t picture = 0;
    };

    // From where particles were born, their origins, to the system's own space.
    Affine originsToLocal() const;
    void advance(float dt);
    void emit(float dt);
    Particle spawn() const;
    void move(Particle& particle, float dt) const;
    void drawParticle(const Particle& particle, const Affine& fromOrigins, const DrawState& state) const;

    std::shared_ptr<const ParticleRecipe> m_recipe;
    std::vector<Ref<Texture>> m_pictures;
    std::vector<Particle> m_particles;
    float m_duration = -1;
    float m_elapsed = 0;
    float m_due = 0;  // Particles owed, with the fraction carried over.
    bool m_started = false;
    bool m_emitting = true;
    bool m_removesWhenFinished = false;
};

}  // namespace engine
