// A value that changes over time, as timelines and rigs animate it. Numbers, points and colours glide from key to
// key along an eased curve; anything else changes at once. In JSON, a list of keys [time, value, curve] in order of
// time. A curve (Easing.h) leads from its key to the next, and may be left out: [[0, 1, "backOut"], [0.3, 1.2]].
#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Easing.h"

namespace engine {

// The curve that a JSON string names. Throws for an unknown name.
Curve readCurve(const nlohmann::json& name);

// A value as keys write it. Throws when the JSON is of another kind.
template <class T>
T readKeyValue(const nlohmann::json& value) {
    return value.get<T>();
}
// [x, y], or one number for both.
template <>
Vec2 readKeyValue<Vec2>(const nlohmann::json& value);
// "#rrggbb" or "#rrggbbaa".
template <>
Color readKeyValue<Color>(const nlohmann::json& value);

template <class T>
class Keyframes {
public:
    struct Key {
        float time = 0;
        T value{};
        Curve curve = nullptr;  // Null: linear.
    };

    // Keys that name no curve take `defaultCurve`. Throws a std::exception that says what is wrong.
    static Keyframes read(const nlohmann::json& list, Curve defaultCurve = nullptr) {
        if (!list.is_array()) throw std::runtime_error("keys must be a list: " + list.dump());
        Keyframes track;
        for (const nlohmann::json& key : list) {
            const float time = key.at(0).get<float>();
            if (time < track.duration()) throw std::runtime_error("a key is out of order: " + key.dump());
            track.m_keys.push_back(
                {time, readKeyValue<T>(key.at(1)), key.size() > 2 ? readCurve(key[2]) : defaultCurve});
        }
        return track;
    }

    const std::vector<Key>& keys() const { return m_keys; }
    bool isEmpty() const { return m_keys.empty(); }
    float duration() const { return isEmpty() ? 0 : m_keys.back().time; }

    // The first value holds before the first key, the last after the last. A track without keys answers `fallback`.
    T at(float time, const T& fallback = {}) const {
        if (isEmpty()) return fallback;
        const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
        if (next == m_keys.begin()) return next->value;
        const Key& key = *std::prev(next);
        if constexpr (kGlides) {
            if (next != m_keys.end()) {
                const float progress = (time - key.time) / (next->time - key.time);
                return blend(key.value, next->value, key.curve ? key.curve(progress) : progress);
            }
        }
        return key.value;
    }

private:
    static constexpr bool kGlides = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Color>;

    std::vector<Key> m_keys;
};

}  // namespace engine
