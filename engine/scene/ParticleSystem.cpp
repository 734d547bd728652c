/*
 * Simulates and draws a spray of particles from a shared recipe. A step moves the live particles,
 * erases those whose life is over and only then emits new ones, so a newborn is first drawn at age
 * zero. A particle keeps its birth origin apart from the offset it has flown: drawing maps the
 * origin back into the system's present space, which cancels the system's own movement. init must
 * have succeeded before the system updates or draws, as the recipe is read unchecked.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/ParticleRecipe.h"

namespace engine {
namespace {

constexpr float kWarmUpStep = 1.0f / 30;
constexpr float kLongestWarmUp = 60;
constexpr float kShortestLife = 0.01f;
// Degrees of phase a second.
constexpr float kSwaySpeed = 150;
constexpr float kTwinkleSpeed = 800;

// Not the game's generator: how many sparkles flew must not change which prize is drawn.
std::mt19937& generator() {
    return immortal<std::mt19937>();
}

float pick(ParticleRecipe::Range range) {
    return std::lerp(range.low, range.high, std::uniform_real_distribution<float>()(generator()));
}

// The count must not be zero.
std::size_t pickIndex(std::size_t count) {
    return generator()() % count;
}

// From 0 to 1 over the first `length` of the way.
float ramp(float way, float length) {
    // A length of zero gives 1 at once and never divides, as the way is not below it.
    return way < length ? way / length : 1;
}

}  // namespace

bool ParticleSystem::init(const std::string& path) {
    m_recipe = ParticleRecipe::load(path);
    if (!m_recipe) return false;
    for (const std::string& picture : m_recipe->pictures) {
        if (!m_pictures.emplace_back(TextureCache::instance().load(picture))) return false;
    }
    m_duration = m_recipe->duration;
    // Owed from the start, so the first step pays the burst on top of the rate.
    m_due = m_recipe->burst;
    return true;
}

void ParticleSystem::update(float dt) {
    if (!std::exchange(m_started, true)) {
        // Runs on the first update and not in init, because spawn reads the system's position,
        // which is set after creation. The cap holds this to about 1800 steps.
        const auto steps = static_cast<int>(std::min(m_recipe->warmUp, kLongestWarmUp) / kWarmUpStep);
        for (int step = 0; step < steps; ++step) advance(kWarmUpStep);
    }
    advance(dt);
    // Last, since removal may release the system.
    if (m_removesWhenFinished && !m_emitting && m_particles.empty()) removeFromParent();
}

std::vector<Vec2> ParticleSystem::particlesInWorld() const {
    const Affine fromOrigins = originsToLocal();
    std::vector<Vec2> places;
    places.reserve(m_particles.size());
    for (const Particle& particle : m_particles)
        places.push_back(toWorld(fromOrigins.apply(particle.origin) + particle.offset));
    return places;
}

Affine ParticleSystem::originsToLocal() const {
    // Must match the space that spawn records origins in.
    return (m_recipe->staysInWorld ? worldTransform() : localTransform()).inverse();
}

// Picture by picture, so that a system takes one draw call for each.
void ParticleSystem::draw(const DrawState& state) {
    const Affine fromOrigins = originsToLocal();
    for (std::size_t picture = 0; picture < m_pictures.size(); ++picture) {
        for (const Particle& particle : m_particles) {
            if (particle.picture == picture) drawParticle(particle, fromOrigins, state);
        }
    }
}

void ParticleSystem::advance(float dt) {
    for (Particle& particle : m_particles) move(particle, dt);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_emitting) emit(dt);
}

void ParticleSystem::emit(float dt) {
    const bool isTimed = m_duration >= 0;
    // A timed system earns only for the time it has left: with 0.1 seconds to go, a step of 0.2
    // counts as 0.1.
    m_due += m_recipe->rate * (isTimed ? std::clamp(m_duration - m_elapsed, 0.0f, dt) : dt);
    m_elapsed += dt;
    for (; m_due >= 1 && static_cast<float>(m_particles.size()) < m_recipe->limit; --m_due) {
        m_particles.push_back(spawn());
    }
    // Whole particles that the limit kept back are dropped, not saved for later. A burst of 300
    // under a limit of 200 gives 200.
    m_due -= std::floor(m_due);
    // Checked after spawning, so a duration of zero still gives its burst.
    if (isTimed && m_elapsed >= m_duration) stopEmitting();
}

ParticleSystem::Particle ParticleSystem::spawn() const {
    const ParticleRecipe& recipe = *m_recipe;
    const float direction = glm::radians(pick(recipe.direction));
    return {.origin = recipe.staysInWorld ? toWorld({}) : position(),
            .offset = recipe.area * Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})},
            .velocity = Vec2(std::cos(direction), std::sin(direction)) * pick(recipe.speed),
            .life = std::max(pick(recipe.life), kShortestLife),
            .size = pick(recipe.size),
            .rotation = pick(recipe.rotation),
            .spin = pick(recipe.spin),
            .phase = pick({0, 360}),
            .color = recipe.colors[pickIndex(recipe.colors.size())],
            .picture = pickIndex(m_pictures.size())};
}

void ParticleSystem::move(Particle& particle, float dt) const {
    particle.age += dt;
    // The exponential makes drag independent of the step: two half steps slow a particle as much
    // as one whole step.
    particle.velocity = (particle.velocity + m_recipe->gravity * dt) * std::exp(-m_recipe->drag * dt);
    particle.offset += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
}

void ParticleSystem::drawParticle(const Particle& particle, const Affine& fromOrigins, const DrawState& state) const {
    const ParticleRecipe& recipe = *m_recipe;
    const auto wave = [&](float speed) { return std::sin(glm::radians(particle.phase + particle.age * speed)); };
    const float lived = particle.age / particle.life;
    Texture* texture = m_pictures[particle.picture];

    // Less the wave at birth, so that a particle starts on its place whatever its phase.
    const Vec2 swing(recipe.sway * (wave(kSwaySpeed) - wave(0)), 0);
    // Runs from 1 - twinkle to 1, so a twinkle of 0.5 shrinks a particle to half at most.
    const float pulse = 1 - recipe.twinkle * (1 + wave(kTwinkleSpeed)) / 2;
    // Sizes are widths; the height follows the picture. Size 32 with an end scale of 0.5 is 24
    // wide at half its life, a scale of 0.375 for a picture 64 wide.
    const float scale = particle.size * std::lerp(1.0f, recipe.endScale, lived) * pulse / texture->size().width;
    const Affine placement = Affine::compose(fromOrigins.apply(particle.origin) + particle.offset + swing,
                                             Vec2(particle.rotation), Vec2(scale));
    Color tint = particle.color * state.tint;
    tint.a = static_cast<std::uint8_t>(tint.a * ramp(lived, recipe.fadeIn) * ramp(1 - lived, recipe.fadeOut));
    Renderer::instance().drawPicture({texture, recipe.additive ? kBlendAdd : kBlendPremultiplied},
                                     {texture->rect(), {-texture->size().center(), texture->size()}},
                                     state.transform * placement, tint);
}

}  // namespace engine
