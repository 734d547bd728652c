// One pot of the garden. Its seed is bought and planted; every later level wants water, sunshine and time.
// At the last level the plant becomes a flower spirit, who offers her suit and answers to taps.
#pragma once

#include <cstdint>
#include <memory>

#include "data/FlowerConfig.h"
#include "engine/gfx/PictureHold.h"
#include "engine/rig/Skeleton.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class Flower;

class FlowerDelegate {
public:
    virtual void flowerDidUpgrade(Flower* flower, int level) = 0;
    // A seed that has not been paid for was tapped.
    virtual void onFlowerClicked(Flower* flower) = 0;

protected:
    ~FlowerDelegate() = default;
};

class Flower : public engine::Layer {
public:
    // Of the sunshine counter, among the children of the scene that the pot stands in.
    static constexpr int kCounterTag = 123007;
    static constexpr const char* kSpendSound = "sound/bgm/Common_sun.mp3";
    // What the record of pictures ahead knows the flower spirit's arrival by.
    static constexpr const char* kBlossomName = "blossom";

    // The delegate must outlive the pot.
    static Flower* create(int flowerId, FlowerDelegate* owner) {
        return engine::create<Flower>(flowerId, engine::Size{260, 500}, owner);
    }
    bool init(int flowerId, engine::Size size, FlowerDelegate* owner);

    virtual FlowerDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(FlowerDelegate* owner) { delegate = owner; }
    const FlowerNormalInfo& getNormalInfo() const { return *normalInfo; }

    // Both build what the level needs, or refresh it. The first answers the pot, or the spirit.
    engine::Skeleton* initSpine();
    void initProgressUi(engine::Size size);

    void update(float dt) override;
    void upgrade();
    // Starts the level's timer, and shows how far it has run.
    void updateProgress();
    // Negative once the time is over.
    std::int64_t getLeftUpgradeTime() const { return info->getLeftUpgradeTime(); }

    // Pays for the current level, unless it is paid for or the balance is short.
    void payForLevel(int price);
    // Changes the balance, and floats the change over the pot.
    void updateCoinUI(int delta);
    void onUIButtonClick(engine::Widget* sender);
    void showGetSuiDialog();

    void registerTouchEvent();
    void unRegisterTouchEvent();
    void scheduleAnimationFlag(float /*dt*/) { tapCount = 0; }

private:
    engine::Node& garden();
    void showPot();
    void showSpirit();
    void putSpiritOn();
    void replacePotBySpirit();
    void inviteToPlant();
    bool isInTapArea(engine::Vec2 point) const;
    void onSeedTapped();
    void onSpiritTapped();
    // Decodes what the next level shows while she waits for it, so that it comes without a pause.
    void prepareNextLevel();

    void createControls(engine::Size size);
    void createSpeedPanel(engine::Vec2 position);
    engine::Button* createButton(const std::string& name, const std::string& image, const std::string& pressed = {});
    int speedPrice() const;
    void water();
    void speedUp();
    void floatChange(int delta);

    int id = -1;
    int level = -1;
    // Planting waters the seed for this visit only, so this can be ahead of the saved record.
    bool watered = false;
    bool paid = false;
    int tapCount = 0;
    std::unique_ptr<FlowerInfo> info;
    std::unique_ptr<FlowerNormalInfo> normalInfo;
    FlowerDelegate* delegate = nullptr;

    engine::Ref<engine::Skeleton> pot;
    engine::Ref<engine::Skeleton> model;
    engine::Weak<engine::TouchListener> tapListener;
    engine::PictureHold nextLevelPictures;

    engine::Ref<engine::Button> waterButton;
    engine::Ref<engine::Button> sunshineButton;
    engine::Ref<engine::Label> priceLabel;
    engine::Ref<engine::Node> progressPanel;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Node> progressBar;
    engine::Ref<engine::ColorLayer> speedPanel;
    engine::Ref<engine::Label> speedPriceLabel;
};
