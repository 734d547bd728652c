// A GIF sprite that keeps the decoded file and composes each frame when it is due, into one texture of its own.
// It starts at once and needs little memory, at the price of an upload for every frame.
#pragma once

#include "component/extend/gif/GifBase.h"

class InstantGif : public GifBase {
public:
    // Null for a file that cannot be shown.
    static InstantGif* create(const std::string& path, int repeat) { return engine::create<InstantGif>(path, repeat); }
    InstantGif();
    ~InstantGif() override;
    virtual bool init(const std::string& path, int repeat);

    // The same for every index, and different for every sprite.
    std::string getGifFrameName(int index) const override;
    void updateGif(std::uint32_t milliseconds) override;

private:
    void showCurrentFrame();

    std::uint32_t instanceNumber;
};
