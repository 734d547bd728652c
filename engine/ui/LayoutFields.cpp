/*
 * Gathers pointers to an object's values by key and hands them out, removing each as it is taken,
 * so that what remains at the end is unknown to the reader. The object's own keys go in before
 * those of its style. Lengths and points of a box are turned from their short text forms into
 * shares and points here.
 */
#include "engine/ui/LayoutFields.h"

#include <sstream>

namespace engine {
namespace {

// Starts at the centre and adds half a box for each edge: "top left" is (0.5 - 0.5, 0.5 + 0.5),
// which is (0, 1).
Vec2 sharesNamed(const std::string& words) {
    static const std::map<std::string, Vec2> kFromCenter{
        {"center", {0, 0}}, {"left", {-0.5f, 0}}, {"right", {0.5f, 0}}, {"bottom", {0, -0.5f}}, {"top", {0, 0.5f}}};
    Vec2 shares = kAnchorCenter;
    std::istringstream stream(words);
    for (std::string word; stream >> word;) shares += lookUp(kFromCenter, word, "edge");
    return shares;
}

void readLength(const Json& length, float& share, float& points) {
    if (length.is_number()) {
        points = length.get<float>();
        return;
    }
    // "100%-240" reads as 100, the sign and then -240: a share of 1 and -240 points.
    std::istringstream stream(length.get<std::string>());
    float percent = 0;
    stream >> percent;
    const bool isPercentage = stream.get() == '%';
    // The points must reach the end of the text, so "50%-3x" is refused.
    const bool pointsAreSound = stream.peek() == EOF || (stream >> points && stream.eof());
    if (!isPercentage || !pointsAreSound) throw std::runtime_error("not a length: " + length.dump());
    share = percent / 100;
}

}  // namespace

LayoutFields::LayoutFields(const Json& source, const Json& styles) {
    addDefaults(source);
    if (const auto style = take<std::string>("style")) addDefaults(styles.at(*style));
    // Taken and dropped, so that a file may carry remarks without failing checkAllTaken.
    take("note");
}

void LayoutFields::addDefaults(const Json& source) {
    // emplace keeps an entry that is already there, which lets the object win over its style.
    for (const auto& [key, value] : source.get_ref<const Json::object_t&>()) m_left.emplace(key, &value);
}

const Json* LayoutFields::take(const std::string& key) {
    const auto entry = m_left.extract(key);
    return entry ? entry.mapped() : nullptr;
}

Size LayoutFields::takeSize(const std::string& key) {
    return Size(take(key, Vec2()));
}

std::optional<Vec2> LayoutFields::takeShares(const std::string& key) {
    const Json* value = take(key);
    if (!value) return std::nullopt;
    return value->is_string() ? sharesNamed(value->get<std::string>()) : readKeyValue<Vec2>(*value);
}

std::optional<Placement::Measure> LayoutFields::takeMeasure(const std::string& key) {
    const Json* value = take(key);
    if (!value) return std::nullopt;
    Placement::Measure measure;
    // A single value serves both sides: "50%" is half the width and half the height.
    readLength(value->is_array() ? value->at(0) : *value, measure.share.x, measure.points.x);
    readLength(value->is_array() ? value->at(1) : *value, measure.share.y, measure.points.y);
    return measure;
}

void LayoutFields::checkAllTaken() const {
    if (!m_left.empty()) throw std::runtime_error("unknown key \"" + m_left.begin()->first + '"');
}

}  // namespace engine
