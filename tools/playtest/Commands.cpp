/*
 * Turns one line of text into one call on the game and its result into one line of JSON. answer()
 * splits the line, finds the name in kCommands, checks the number of words and runs the command;
 * the handlers index their words without checking, relying on that count. Bad input is thrown as
 * std::runtime_error from wherever it is noticed, and runCommand() turns it into an error answer.
 * The option parser shares the same number checks but lets its exceptions out.
 */
#include "playtest/Commands.h"

#include <charconv>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/io/Store.h"
#include "engine/platform/LaunchOptions.h"

using namespace engine;

namespace {

using Answer = nlohmann::ordered_json;
using Words = std::span<const std::string>;

constexpr int kMostFrames = 10'000'000;
constexpr float kFarthestPoint = 1e6f;
// Even counted in milliseconds this limit is 10^15, which fits in 64 bits with room to spare.
constexpr std::int64_t kMostSeconds = 1'000'000'000'000;

// T follows from the limits, so integer limits refuse "1.5" and float limits accept it.
template <class T>
T number(const std::string& text, T least, T most) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars does not accept a leading plus, so it is stepped over: "+5" reads as 5.
    const auto [stop, error] = std::from_chars(text.data() + text.starts_with('+'), end, value);
    // `stop != end` refuses trailing text such as "12px". The range test is written as a negation
    // so that a NaN, for which both comparisons are false, is refused as well.
    if (error != std::errc() || stop != end || !(value >= least && value <= most)) {
        throw std::runtime_error("Bad number: " + text);
    }
    return value;
}

int frames(Words words) {
    return number(words[0], 0, kMostFrames);
}

Vec2 point(Words words) {
    return {number(words[0], -kFarthestPoint, kFarthestPoint), number(words[1], -kFarthestPoint, kFarthestPoint)};
}

std::int64_t seconds(const std::string& text) {
    return number(text, -kMostSeconds, kMostSeconds);
}

// Also looks up command names, so a mistyped command and a mistyped argument give the same kind of
// error.
template <class T>
T oneOf(const std::string& word, const std::map<std::string, T>& choices) {
    if (!choices.contains(word)) throw std::runtime_error("Unknown word: " + word);
    return choices.at(word);
}

Answer toJson(const NodeInfo& node) {
    // The parent key is present even for the root, where it is null, whereas text, image and
    // enabled are left out when they have no value. The ordered JSON type keeps the keys in the
    // order written here.
    Answer json{{"id", node.id},           {"parent", node.parent ? Answer(*node.parent) : Answer()},
                {"type", node.type},       {"name", node.name},
                {"tag", node.tag},         {"shown", node.shown},
                {"opacity", node.opacity}, {"box", {node.box.x, node.box.y, node.box.width, node.box.height}}};
    if (node.text) json["text"] = *node.text;
    if (node.image) json["image"] = *node.image;
    if (node.enabled) json["enabled"] = *node.enabled;
    return json;
}

const char* nameOf(TraceKind kind) {
    // There is no default case, so the compiler can warn when a kind is added; the return after
    // the switch serves Assert.
    switch (kind) {
        case TraceKind::Java: return "java";
        case TraceKind::Sound: return "sound";
        case TraceKind::Music: return "music";
        case TraceKind::Missing: return "missing";
        case TraceKind::Save: return "save";
        case TraceKind::Assert: break;
    }
    return "assert";
}

Answer toJson(const TraceEvent& event) {
    return {{"kind", nameOf(event.kind)}, {"name", event.name}, {"args", event.args}};
}

// Lets listed() treat frame times like nodes and events. It must be declared before that template:
// a double has no namespace through which a later overload could be found.
Answer toJson(double millis) {
    return millis;
}

template <class T>
Answer listed(const char* key, const std::vector<T>& items) {
    Answer list = Answer::array();
    for (const T& item : items) list.push_back(toJson(item));
    return {{key, std::move(list)}};
}

Answer storeValues(Playtest&, Words) {
    Answer values = Answer::object();
    for (const auto& entry : Store::instance().values()) {
        // A stored value is a variant; visiting it gives JSON the actual type, so numbers stay
        // numbers and text stays text.
        std::visit([&](const auto& value) { values[entry.first] = value; }, entry.second);
    }
    return {{"store", std::move(values)}};
}

Answer liveCounts(Playtest& game, Words) {
    const PlaytestStats stats = game.stats();
    return {{"objects", stats.objects},
            {"textures", stats.textures},
            {"texture_bytes", stats.textureBytes},
            {"listeners", stats.listeners},
            {"draw_calls", stats.drawCalls}};
}

struct Command {
    std::size_t wordCount;
    std::function<Answer(Playtest&, Words)> run;
};

// A command that has nothing to answer.
Command order(std::size_t wordCount, void (*run)(Playtest&, Words)) {
    return {wordCount, [run](Playtest& game, Words words) {
                run(game, words);
                return Answer::object();
            }};
}

Command touch(double (Playtest::*event)(Vec2)) {
    // The single time goes into an array, so a touch answers in the same shape as "step". The type
    // is spelled out because it cannot be deduced from a braced list.
    return {2, [event](Playtest& game, Words words) { return listed<double>("ms", {(game.*event)(point(words))}); }};
}

void setNetwork(Playtest& game, Words words) {
    game.setNetwork(oneOf<bool>(words[0], {{"on", true}, {"off", false}}));
}

void setVideo(Playtest& game, Words words) {
    game.setVideo(
        oneOf<Video>(words[0], {{"watched", Video::Watched}, {"skipped", Video::Skipped}, {"none", Video::None}}));
}

// The number is how many words must follow the name. A handler may read no more words than its
// entry states, so change the two together.
const std::map<std::string, Command> kCommands{
    {"step", {1, [](Playtest& game, Words words) { return listed("ms", game.step(frames(words))); }}},
    {"skip", order(1, [](Playtest& game, Words words) { game.skip(frames(words)); })},
    {"down", touch(&Playtest::down)},
    {"move", touch(&Playtest::move)},
    {"up", touch(&Playtest::up)},
    {"back", order(0, [](Playtest& game, Words) { game.back(); })},
    {"background", order(0, [](Playtest& game, Words) { game.background(); })},
    {"foreground", order(0, [](Playtest& game, Words) { game.foreground(); })},
    {"clock", order(1, [](Playtest& game, Words words) { game.shiftClock(seconds(words[0])); })},
    {"network", order(1, setNetwork)},
    {"video", order(1, setVideo)},
    {"shot", order(1, [](Playtest& game, Words words) { game.shot(words[0]); })},
    {"tree", {0, [](Playtest& game, Words) { return listed("nodes", game.tree()); }}},
    {"store", {0, storeValues}},
    {"events", {0, [](Playtest& game, Words) { return listed("events", game.takeEvents()); }}},
    {"stats", {0, liveCounts}},
    {"quit", order(0, [](Playtest& game, Words) { game.quit(); })},
};

Answer answer(Playtest& game, const std::string& line) {
    // Trailing blanks are cut because "shot" would otherwise keep them in its file name. On a
    // blank line find_last_not_of gives npos, npos + 1 wraps to 0, and the empty name is refused
    // as unknown.
    std::istringstream input(line.substr(0, line.find_last_not_of(" \t\r") + 1));
    std::string name;
    input >> name;
    const Command command = oneOf(name, kCommands);

    // A file's name is the rest of the line, spaces and all.
    std::vector<std::string> words;
    // For "shot" the first getline takes everything left and the second fails at the end, so "shot
    // my first.png" yields the one word "my first.png", and "shot" alone yields none and fails the
    // count.
    for (std::string word; name == "shot" ? std::getline(input >> std::ws, word) : input >> word;)
        words.push_back(word);
    if (words.size() != command.wordCount) {
        throw std::runtime_error("Arguments of " + name + ": " + std::to_string(command.wordCount) + " expected");
    }
    return command.run(game, words);
}

}  // namespace

PlaytestOptions parseOptions(std::span<const std::string> arguments) {
    PlaytestOptions options;
    // Options are read in pairs; the size check below comes before arguments[1] and subspan(2),
    // which both need two entries. A repeated option overwrites the earlier value.
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        const std::string& name = arguments[0];
        if (arguments.size() < 2) throw std::runtime_error("Unknown option, or one without a value: " + name);
        const std::string& value = arguments[1];
        if (name == "--size") {
            const std::optional<Size> size = parseWindowSize(value);
            if (!size) throw std::runtime_error("Bad size: " + value);
            options.size = *size;
        } else if (name == "--data") {
            options.data = value;
        } else if (name == "--assets") {
            options.assets = value;
        } else if (name == "--clock") {
            options.clock = seconds(value);
        } else if (name == "--seed") {
            options.seed = number(value, std::numeric_limits<long>::min(), std::numeric_limits<long>::max());
        } else {
            throw std::runtime_error("Unknown option: " + name);
        }
    }
    return options;
}

std::string runCommand(Playtest& game, const std::string& line) {
    Answer json;
    try {
        json = answer(game, line);
    } catch (const std::runtime_error& error) {
        json = {{"error", error.what()}};
    }
    // The indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // since by default dump() throws on them, and here that would be outside the try block.
    return json.dump(-1, ' ', false, Answer::error_handler_t::replace);
}
