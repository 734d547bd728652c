// The flower garden: ten pots along five screens of lawn, behind a foreground that scrolls faster than they do.
// It owns the dialog in which a seed is bought, and the help shown on the first visit.
#pragma once

#include "depends/module/ModuleScene.h"
#include "engine/gfx/PictureHold.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Timeline.h"
#include "scene/Flower.h"
#include "scene/FlowerMotionStreakEffect.h"
#include "ui/UIButtonLayer.h"

class FloricultureScene : public FlowerMotionStreakEffect, private FlowerDelegate {
public:
    // What the record of pictures ahead knows the scene by.
    static constexpr const char* kName = "garden";

    static FloricultureScene* create() { return engine::create<FloricultureScene>(); }
    static engine::Scene* createScene() { return create(); }
    bool init();

    void flowerDidUpgrade(Flower* flower, int level) override;
    void onFlowerClicked(Flower* flower) override;

    // They hear every touch, and leave it to whatever lies below.
    virtual bool onFloTouchBegan(engine::Touch*) { return true; }
    virtual void onFloTouchMoved(engine::Touch*) {}
    virtual void onFloTouchEnded(engine::Touch*) {}

    void showUIDialog(const FlowerNormalInfo* info);
    void dissmissUIDialog();
    void uiClick(engine::Widget* sender, engine::TouchPhase type);
    void initGuideLayer(float dt);
    void butterUpdate(float dt);
    static engine::ActionRef createButterflyAnimation();

    void update(float dt) override;

protected:
    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;

private:
    void initFrontScene();
    void initBacScene();
    void regiterTouchEvent();
    void initUIDialog();
    void showPreview(int flowerId);
    void hideDialog();
    void buySelectedFlower(int price);

    engine::Ref<engine::ScrollPane> scrollView;
    engine::Ref<engine::Layer> frontLayer;
    engine::Ref<engine::Node> dialog;
    engine::Ref<engine::Timeline> dialogTimeline;
    engine::Weak<Flower> selectedFlower;  // Only while its dialog is open.
    engine::Ref<UIButtonLayer> buttonBar;
    VisitTimer visitTimer{"FloricultureID"};
    // Decoded ahead for the collage, which a tap opens without a loading screen.
    engine::PictureHold collagePictures;
    int frameCount = 0;
};
