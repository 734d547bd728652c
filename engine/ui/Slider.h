// A thumb that is dragged along a track, which is filled up to it. Its value is a whole percentage.
#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

class Slider : public Widget {
public:
    using ChangeHandler = std::function<void(Slider* sender)>;

    // Takes the size of the track. The fill is a picture of the same size.
    static Slider* create(const std::string& track, const std::string& fill, const std::string& thumb);
    Slider() { setTouchEnabled(true); }

    int percent() const { return m_percent; }
    // Reports nothing.
    void setPercent(int percent);
    void setMaxPercent(int maxPercent);
    // Called when a finger has changed the value.
    void setChangeHandler(ChangeHandler handler) { m_changeHandler = std::move(handler); }

    // The track, and wherever the thumb can reach.
    bool contains(Vec2 worldPoint) const override;

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override;
    bool yieldsDrags() const override { return false; }
    void draw(const DrawState& state) override;

private:
    WidgetPicture m_track;
    WidgetPicture m_fill;
    WidgetPicture m_thumb;
    ChangeHandler m_changeHandler;
    int m_percent = 0;
    int m_maxPercent = 100;
};

}  // namespace engine
