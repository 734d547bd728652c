// The tutorial overlay. It dims the screen but for a hole in the shape of a picture, and shows a hand tapping there.
// A tap on the hole goes through to what lies beneath and ends the guide. A panel of tip words may come first.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Input.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

class GuideLayer : public engine::ColorLayer {
public:
    using Words = std::vector<std::string>;

    static void showGuideWithImageFileAndPosition(engine::Node* parent, const std::string& imageFile, engine::Vec2 pos);
    static void showGuideWithMaskNodeWithTipWords(engine::Node* parent, engine::Node* maskNode, const Words& tipWords);
    // The words are the column "value" of a table.
    static void showGuideWithMaskNodeWithTipConfig(engine::Node* parent, engine::Node* maskNode,
                                                   const std::string& configFile);
    // These two cut the hole in the shape of a node that is on screen.
    static void showGuideOnNodeWithTipWords(engine::Node* parent, engine::Node* node, const Words& tipWords);
    static void showGuideOnNodeWithTipConfig(engine::Node* parent, engine::Node* node, const std::string& configFile);

    static GuideLayer* createWithGuideNode(engine::Node* parent, engine::Node* guideNode, std::function<void()> done,
                                           const Words& tipWords);
    bool init();
    virtual bool initWithGuideNode(engine::Node* parent, engine::Node* node, std::function<void()> done,
                                   const Words& words);

    virtual bool touchBegin(engine::Touch* touch);
    virtual void touchMove(engine::Touch*) {}
    virtual void touchEnd(engine::Touch* touch);
    virtual void touchCancel(engine::Touch*) {}

    void showHandClickAnimation();
    void loadTipModelAndWords();
    void loadNextTipWords();
    void onSkipButtonClicked(engine::Widget* sender, engine::TouchPhase type);
    bool tipTouchBegin(engine::Touch* touch) const { return !isOnSkipButton(*touch); }
    void tipTouchMove(engine::Touch*) {}
    void tipTouchEnd(engine::Touch* touch);
    void tipTouchCancel(engine::Touch*) {}

protected:
    void onTransitionFinished() override;

private:
    bool isOnSkipButton(const engine::Touch& touch) const;
    void finishTipWords();

    engine::Rect guideRect;
    engine::Ref<engine::Node> guideNode;
    engine::Weak<engine::Node> guideParent;
    std::function<void()> doneCallback;
    engine::Weak<engine::Node> hand;
    engine::Weak<engine::Node> tipPanel;
    engine::Weak<engine::Timeline> tipTimeline;
    std::size_t tipIndex = 0;
    Words tipWords;
    engine::Weak<engine::TouchListener> touchListener;
};
