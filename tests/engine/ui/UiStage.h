// A stage with a few plain pictures, on which a test puts a layout written in place.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/Layout.h"
#include "support/Stage.h"

class UiStage : public Stage, public testing::Test {
protected:
    static constexpr engine::Color kRed{255, 0, 0};
    static constexpr engine::Color kGreen{0, 255, 0};

    UiStage() {
        writePicture("red.png", {100, 60}, kRed);
        writePicture("green.png", {100, 60}, kGreen);
    }

    // The file is "layout.csb". It fills the screen.
    engine::Layout* showLayout(std::string_view json) {
        writeFile("layout.csb", json);
        engine::Layout* layout = engine::Layout::load("layout.csb");
        if (!layout) throw std::runtime_error(errors().at(0));
        layout->setSize(engine::visibleSize());
        return add(layout);
    }

    // The touch phases that the widget reports go into `phases`.
    void record(engine::Widget* widget) {
        widget->setTouchHandler([this](engine::Widget*, engine::TouchPhase phase) { phases.push_back(phase); });
    }

    std::vector<engine::TouchPhase> phases;
};
