// The pictures that building a scene or a dialog loads, which hold up the frame that builds it unless they were decoded
// before. The record of a lap of the game ships with it, so that they are decoded ahead: behind the loading screen, or
// while the screen that leads there is shown. The game reads the record and names its builds; the tools that play a
// lap listen to the builds, and write and check the record. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PicturesAhead {
public:
    using Record = std::map<std::string, std::vector<std::string>>;
    static constexpr const char* kFile = "gfx/ahead.json";

    // Told of every build, and of builds within builds, such as the garden's of each flower.
    class Listener {
    public:
        virtual void began(const std::string& name) = 0;
        virtual void ended() = 0;

    protected:
        ~Listener() = default;
    };

    static PicturesAhead& instance();

    // What building it loaded in the shipped lap. Empty for a name that the lap never built.
    const std::vector<std::string>& of(const std::string& name);
    // Builds under a name, which only a listener hears.
    template <class Build>
    auto build(const std::string& name, const Build& build) {
        if (!m_listener) return build();
        m_listener->began(name);
        auto* built = build();
        m_listener->ended();
        return built;
    }
    // One at a time; null stops it.
    void listen(Listener* listener) { m_listener = listener; }

private:
    std::optional<Record> m_shipped;
    Listener* m_listener = nullptr;
};

}  // namespace engine
