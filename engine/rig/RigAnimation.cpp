/*
 * Reads animations into functions of time, one for each keyed channel, and applies them to a
 * posture and to the looks of parts. Names of bones and parts become indices while reading, so
 * `apply` does no lookups by name. Bone channels are relative to the rest pose, while looks are
 * plain values. `Playback` only moves the time along; its owner passes that time to `apply`.
 */
#include "engine/rig/RigAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/core/Scheduler.h"
#include "engine/rig/RigFile.h"
#include "engine/scene/Keyframes.h"

namespace engine {
namespace {

// Reads the channels of one animation, and notes how far their keys reach.
class ChannelReader {
public:
    explicit ChannelReader(const Json& animation)
        : m_duration(animation.value("duration", 0.f)),
          m_ease(animation.contains("ease") ? readCurve(animation["ease"]) : nullptr) {}

    // Without a duration in the file, the last key read so far decides, so this is final only
    // after all channels have been read.
    float duration() const { return m_duration > 0 ? m_duration : m_lastKey; }

    template <class T>
    Channel<T> keys(const Json& channels, const char* name) {
        if (!channels.contains(name)) return {};
        // The track falls back on the ease of the whole animation, so that must be read first.
        auto track = Keyframes<T>::read(channels[name], m_ease);
        if (track.isEmpty()) return {};
        m_lastKey = std::max(m_lastKey, track.duration());
        return [track = std::move(track)](float time) { return track.at(time); };
    }

    template <class T>
    Channel<T> keysOrWave(const Json& channels, const char* name, T neutral) {
        // An object describes a sine wave; anything else is read as keys.
        if (!channels.contains(name) || !channels[name].is_object()) return keys<T>(channels, name);
        // The frequency is derived from the duration, and the last key cannot stand in for it
        // while channels are still being read.
        if (m_duration <= 0) throw std::runtime_error("an animation with a wave needs a duration");
        const Json& wave = channels[name];
        const T amplitude = readKeyValue<T>(wave.at("wave"));
        const T around = wave.contains("around") ? readKeyValue<T>(wave["around"]) : neutral;
        // The wave fits `cycles` periods into the duration, so a whole number of them loops
        // without a jump. With a duration of 2, one cycle and no phase, the peak is at 0.5: sin(2π
        // * 0.5 * 0.5) = 1.
        const float frequency = wave.value("cycles", 1.f) / m_duration;
        const float lag = wave.value("phase", 0.f);
        return [=](float time) {
            return around + amplitude * std::sin(2 * std::numbers::pi_v<float> * (time * frequency - lag));
        };
    }

private:
    float m_duration;
    Curve m_ease;
    float m_lastKey = 0;
};

void checkDisplays(const Json& channels, std::size_t displayCount) {
    for (const Json& key : channels.value("display", Json::array()))
        if (const int index = key.at(1); index < -1 || index >= static_cast<int>(displayCount))
            throw std::runtime_error("a display index is out of range: " + key.dump());
}

RigAnimation read(const std::string& name, const Json& json, const BoneTree& tree, const RigAnimation::Parts& parts) {
    RigAnimation animation;
    ChannelReader reader(json);
    forEachEntry(json, "bones", [&](const std::string& bone, const Json& channels) {
        animation.bones.push_back({requireNamed(tree.bones, bone), reader.keysOrWave(channels, "move", Vec2(0)),
                                   reader.keysOrWave(channels, "rotate", 0.f),
                                   reader.keysOrWave(channels, "scale", Vec2(1))});
    });
    forEachEntry(json, parts.key, [&](const std::string& part, const Json& channels) {
        const std::size_t index = requireNamed(parts.parts, part);
        checkDisplays(channels, parts.parts[index].displayCount);
        animation.looks.push_back({index, reader.keysOrWave(channels, "alpha", 1.f),
                                   reader.keys<Color>(channels, "color"), reader.keys<int>(channels, "display")});
    });
    animation.name = name;
    animation.duration = reader.duration();
    animation.blendSeconds = json.value("blend", 0.f);
    animation.loops = json.value("loop", false);
    return animation;
}

float wrap(float time, float period) {
    // A period of 0 would make `fmod` answer NaN.
    return period > 0 ? std::fmod(time, period) : 0;
}

}  // namespace

Color KeyedLook::tint(float unkeyedAlpha) const {
    Color tint = color.value_or(kWhite);
    // Replaces the alpha of the keyed colour as well. The clamp keeps values that overshoot from
    // wrapping round in a byte; 0.5 becomes 128.
    tint.a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha.value_or(unkeyedAlpha), 0.f, 1.f) * 255));
    return tint;
}

std::vector<RigAnimation> RigAnimation::readAll(const Json& file, const BoneTree& tree, const Parts& parts) {
    std::vector<RigAnimation> animations;
    forEachEntry(file, "animations", [&](const std::string& name, const Json& json) {
        RigAnimation& animation = animations.emplace_back(read(name, json, tree, parts));
        if (!json.contains("with")) return;
        const std::string other = json["with"];
        // The other animation is read afresh into a copy of its own, which does not depend on the
        // order of the file or on the growing vector. `read` ignores "with", so the layers go one
        // deep and cannot form a cycle.
        animation.underneath = std::make_shared<RigAnimation>(read(other, file["animations"].at(other), tree, parts));
    });
    return animations;
}

void RigAnimation::apply(float time, double clock, const BoneTree& tree, Posture& posture,
                         std::span<KeyedLook> keyed) const {
    // What lies underneath goes first, so that the animation's own channels win where both key the
    // same thing. Its phase comes from the clock, so restarting the animation on top does not
    // restart it. The remainder is taken in double, before narrowing, to keep precision when the
    // clock has run for long.
    if (underneath) {
        const double phase = underneath->duration > 0 ? std::fmod(clock, underneath->duration) : 0;
        underneath->apply(static_cast<float>(phase), clock, tree, posture, keyed);
    }
    for (const BoneChannels& channels : bones) {
        const Pose& rest = tree.bones[channels.bone].rest;
        Pose& pose = posture.pose(channels.bone);
        // Starts from the rest pose, not from the current one, so a second animation on the same
        // channel replaces the first instead of adding to it.
        if (channels.move) pose.position = rest.position + channels.move(time);
        if (channels.rotate) pose.rotation = rest.rotation + channels.rotate(time);
        if (channels.scale) pose.scale = rest.scale * channels.scale(time);
    }
    for (const LookChannels& channels : looks) {
        KeyedLook& look = keyed[channels.part];
        if (channels.alpha) look.alpha = channels.alpha(time);
        if (channels.color) look.color = channels.color(time);
        if (channels.display) look.display = channels.display(time);
    }
}

bool Playback::advance(float dt) {
    time += dt;
    if (time + kTimeTolerance < animation->duration) return false;
    // Lifting the time to the duration first matters when the pass ends slightly early, within the
    // tolerance: the loop then restarts at 0 rather than ending again on the next call. Otherwise
    // the excess is kept: 1.1 in a loop of 1 becomes 0.1. A step that spans several passes counts
    // as one.
    time = loops ? wrap(std::max(time, animation->duration), animation->duration) : animation->duration;
    return true;
}

}  // namespace engine
