// Records what each build loads, as the game names its builds (see `engine::PicturesAhead`), for as long as it lives.
// What a build within a build loads counts for both. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/gfx/PicturesAhead.h"

class PicturesRecord final : public engine::PicturesAhead::Listener {
public:
    using Record = engine::PicturesAhead::Record;

    PicturesRecord();
    ~PicturesRecord();
    PicturesRecord(const PicturesRecord&) = delete;
    PicturesRecord& operator=(const PicturesRecord&) = delete;

    // Every picture that the builds loaded, found in the cache or decoded, in order, as the shipped file holds it.
    std::string loadedJson() const;
    // Those that the builds found neither decoded ahead nor cached, which held up their frame.
    const Record& decoded() const { return m_decoded; }

    void began(const std::string& name) override;
    void ended() override;

private:
    void note(const std::string& path, bool isNew);

    std::vector<std::string> m_building;
    Record m_loaded;
    Record m_decoded;
};
