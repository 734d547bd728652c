// The title screen: Posy in her garden under the logo, and the play button that leads to the map.
#pragma once

#include "ui/StudioLayer.h"

class HomeScene : public StudioLayer {
public:
    static engine::Scene* createScene();
    // In the background. No loading screen stands between the splash and this one.
    static void preloadPictures();
    static HomeScene* create() { return engine::create<HomeScene>(); }
    ~HomeScene() override { releasePictures(); }
    bool init();

    void update(float dt) override;
    void onButtonClick(engine::Widget* sender, engine::TouchPhase type) override;
    bool onBackKeyDown() override;
    static engine::ActionRef createButterflyAnimation();

    // The flower bed in front of her.
    virtual engine::Sprite* getTable() const { return table; }
    virtual void setTable(engine::Sprite* sprite) { table = sprite; }

protected:
    void onTransitionFinished() override;
    void onExit() override;

private:
    void addHeroine();
    void addFlowerBed();
    void addPlayButton();
    void addTouchSparkles();
    void addAdvisory();
    void flyLogoIn();
    engine::Node* addTrail(const char* nodeName, engine::Vec2 position);
    void play();

    engine::Weak<engine::Sprite> table;
    engine::Weak<engine::Button> playButton;
    int frameCount = 0;
};
