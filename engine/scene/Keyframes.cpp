/*
 * Turns JSON into the curves and values that Keyframes::read collects, and reports whatever it
 * cannot read by throwing.
 */
#include "engine/scene/Keyframes.h"

#include <charconv>
#include <string>

namespace engine {

Curve readCurve(const nlohmann::json& name) {
    const Curve curve = curveNamed(name.get<std::string>());
    if (!curve) throw std::runtime_error("unknown curve " + name.dump());
    return curve;
}

template <>
Vec2 readKeyValue<Vec2>(const nlohmann::json& value) {
    if (value.is_number()) return Vec2(value.get<float>());
    return {value.at(0).get<float>(), value.at(1).get<float>()};
}

template <>
Color readKeyValue<Color>(const nlohmann::json& value) {
    std::string text = value.get<std::string>();
    // An opaque alpha completes the short form, so "#ff8000" becomes "#ff8000ff" and the checks
    // below serve both forms.
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The number must end exactly where the text does, so "#12345g" is refused because reading
    // stops at the g.
    if (text.size() != std::string_view("#rrggbbaa").size() || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        throw std::runtime_error("not a colour: " + value.dump());
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace engine
