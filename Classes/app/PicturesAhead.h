// The pictures that building a scene or a dialog loads, which hold up the frame that builds it unless they were decoded
// before. A lap of the game records them into the file that the game ships, so that they are decoded ahead: behind the
// loading screen, or while the screen that leads there is shown. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

class PicturesAhead {
public:
    using Record = std::map<std::string, std::vector<std::string>>;
    static constexpr const char* kFile = "gfx/ahead.json";

    static PicturesAhead& instance();

    // Builds, and notes under the name each picture that the build loads, and those that it had to decode.
    template <class Build>
    auto build(const std::string& name, const Build& build) {
        watch(name);
        auto* built = build();
        stopWatching();
        return built;
    }
    // What building it loaded in the shipped lap. Empty for a name that the lap never built.
    const std::vector<std::string>& of(const std::string& name);
    // What the builds of this run loaded, in order, as the shipped file holds it.
    std::string loadedJson() const;
    // What the builds of this run found neither decoded ahead nor cached. It is not forgotten.
    const Record& decoded() const { return m_decoded; }

private:
    void watch(const std::string& name);
    void stopWatching();

    Record m_loaded;
    Record m_decoded;
    std::optional<Record> m_shipped;
};
