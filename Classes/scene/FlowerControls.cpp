// What the player does for a flower: the water and sunshine buttons, the level's timer, and hurrying it along.
#include <algorithm>
#include <cinttypes>
#include <limits>

#include "data/IRCManager.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/core/Format.h"
#include "engine/core/WallClock.h"
#include "engine/io/Store.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "scene/Flower.h"
#include "ui/CoinLayer.h"

using namespace engine;

namespace {

constexpr const char* kFont = "assets_ld/SF_Wonder_Comic_Bold.ttf";
constexpr const char* kSunImage = "sun_lock.png";
// On the sunshine button of a growing flower, over its rim at the lower right.
constexpr const char* kGrowBadge = "sun_grow.png";
constexpr Vec2 kGrowBadgeFromMiddle{21, -18};
constexpr const char* kRainSound = "sound/bgm/rain.mp3";

constexpr int kProgressZ = 100;
constexpr int kButtonZ = 200;
constexpr Size kSpeedPanelSize{264, 60};
constexpr Vec2 kEmptyBarPosition{-118, 20};
constexpr float kBarTravel = 238;
constexpr float kWidestPrice = 48;
constexpr float kPanelsLeftOfMiddle = 5;
constexpr Color kPriceColor{176, 72, 28};

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerSunshine = 10;
// The last wait before the bloom cannot be hurried.
constexpr int kUnhurriedLevel = kFlowerBloomLevel - 1;

// The cloud rains from the top of the pot's box, above the plants of the earlier levels. The plant of the last level
// before the bloom stands taller, and lifts it by so much.
constexpr float kTallestPlantRise = 45;
// How far the rain is made to fall: from the cloud at its usual height to the soil. A higher cloud stretches it.
constexpr float kRainFall = 260;

Label* addPriceLabel(Node& sun, float middleY) {
    Label* label = Label::create("", kFont, 25);
    label->setTextColor(kPriceColor);
    label->setPosition({sun.size().width / 2, middleY + 2});
    sun.addChild(label);
    return label;
}

void showPrice(Label& label, int price) {
    label.setText(std::to_string(price));
    label.setScale(std::min(1.f, kWidestPrice / label.size().width));
}

std::string clockText(std::int64_t seconds) {
    return formatText("%02" PRId64 ":%02" PRId64 ":%02" PRId64, seconds / kSecondsPerHour, seconds / 60 % 60,
                      seconds % 60);
}

bool canAfford(int price) {
    return IRCManager::getInstance()->getTotalVGC() >= price;
}

}  // namespace

void Flower::initProgressUi(Size size) {
    if (level >= kFlowerBloomLevel) return;
    if (!waterButton) createControls(size);
    // A level that the table does not give is neither watered nor bought.
    waterButton->setVisible(!watered && level != kFlowerSeedLevel && info->isLevelKnown());
    sunshineButton->setVisible(!paid && info->isLevelKnown());
    showPrice(*priceLabel, info->getiUpdateSunshine());
    showPrice(*speedPriceLabel, speedPrice());
}

void Flower::createControls(Size size) {
    // A little left of the pot's middle: together the timer and the speed-up are wider than the pot, and nothing of
    // them may pass its right edge, which is the screen's for the second pot where the garden begins.
    const float panelX = size.width / 2 - kPanelsLeftOfMiddle;
    if ((progressPanel = Layout::load("flowers.csb"))) {
        progressPanel->setPosition({panelX, 40});
        progressPanel->hide();
        addChild(progressPanel, kProgressZ);
        timeText = progressPanel->find<Text>("time");
        progressBar = progressPanel->find("par_sub");
    }

    waterButton = createButton("btn_water", "water.png");
    waterButton->setPosition({0, 190});
    addChild(waterButton, kButtonZ);

    sunshineButton = createButton("btn_sunshine", kSunImage);
    sunshineButton->setPosition({0, 120});
    addChild(sunshineButton, kButtonZ);
    priceLabel = addPriceLabel(*sunshineButton, sunshineButton->size().height / 2);
    if (Sprite* badge = Sprite::create(kGrowBadge)) {
        badge->setPosition(sunshineButton->size().center() + kGrowBadgeFromMiddle);
        sunshineButton->addChild(badge);
    }

    createSpeedPanel({panelX, -15});
}

void Flower::createSpeedPanel(Vec2 position) {
    speedPanel = ColorLayer::create(kTransparent);
    speedPanel->setSize(kSpeedPanelSize);
    speedPanel->setPositionedByAnchor(true);
    speedPanel->setPosition(position);
    speedPanel->hide();
    addChild(speedPanel, kButtonZ);

    Button* button = createButton("speed_btn", "btn_speed_d.png", "btn_speed_s.png");
    button->setAnchor({});
    speedPanel->addChild(button);

    Sprite* sun = Sprite::create();
    sun->setImage(kSunImage);
    sun->setPosition(kSpeedPanelSize.vec() * Vec2{0.85f, 0.5f});
    speedPanel->addChild(sun);
    speedPriceLabel = addPriceLabel(*sun, kSpeedPanelSize.height / 2);
}

Button* Flower::createButton(const std::string& name, const std::string& image, const std::string& pressed) {
    Button* button = Button::create(image, pressed);
    button->setName(name);
    button->setTouchHandler([this](Widget* sender, TouchPhase phase) {
        if (phase == TouchPhase::Ended) onUIButtonClick(sender);
    });
    return button;
}

void Flower::updateProgress() {
    // A timer that would start in the future, since the clock has been set back, starts again now.
    const std::int64_t now = wallClockSeconds();
    if (info->getActivationTime() < 1 || info->getActivationTime() > now) info->updateActivationTime(now);
    if (level < kUnhurriedLevel) speedPanel->show();
    showPrice(*speedPriceLabel, speedPrice());
    if (!progressBar || !timeText) return;

    const std::int64_t left = std::max<std::int64_t>(getLeftUpgradeTime(), 0);
    const float grown = left < info->getUpdateTime() ? 1 - static_cast<float>(left) / info->getUpdateTime() : 0;
    progressPanel->show();
    progressBar->setPosition(kEmptyBarPosition + Vec2{grown * kBarTravel, 0});
    timeText->setText(clockText(left));
}

int Flower::speedPrice() const {
    const std::int64_t price = getLeftUpgradeTime() / kSecondsPerSunshine;
    return static_cast<int>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<int>::max()));
}

void Flower::onUIButtonClick(Widget* sender) {
    if (sender->name() == "btn_sunshine") {
        RKAudioUtil::getInstance()->playEffect(kSpendSound);
        payForLevel(info->getiUpdateSunshine());
    } else if (sender->name() == "btn_water") {
        water();
    } else if (sender->name() == "speed_btn") {
        speedUp();
    }
}

void Flower::payForLevel(int price) {
    if (paid || !info->isLevelKnown() || !canAfford(price)) return;
    paid = true;
    {
        const Store::Batch withThePrice;
        info->updatesunshineStatus(true);
        updateCoinUI(-price);
    }
    inviteToPlant();
}

void Flower::water() {
    waterButton->hide();
    const float rise = level == kUnhurriedLevel ? kTallestPlantRise : 0;
    const float height = size().height + rise;
    Sprite* cloud = Sprite::create();
    cloud->setImage("cloud.png");
    cloud->setPosition({-800, height});
    addChild(cloud);

    const Ref<ParticleSystem> rain = ParticleSystem::create("rain.plist");
    const auto startRain = [cloud, rain, rise] {
        RKAudioUtil::getInstance()->playEffect(kRainSound);
        if (!rain) return;
        rain->setPosition({176, 10});
        rain->setScale({1, (kRainFall + rise) / kRainFall});
        cloud->addChild(rain, -1);
    };
    const auto stopRain = [this, rain] {
        RKAudioUtil::getInstance()->stopEffectByPath(kRainSound);
        if (rain) rain->stopEmitting();
        watered = true;
        info->updateWaterStatus(true);
    };
    cloud->run(sequence(moveTo(0.6f, {size().width / 2, height}), call(startRain), delay(1.5f), call(stopRain),
                        fadeOut(0.8f), removeSelf()));
}

void Flower::speedUp() {
    const int price = speedPrice();
    if (!canAfford(price)) return;
    RKAudioUtil::getInstance()->playEffect(kSpendSound);
    const Store::Batch withThePrice;
    info->updateActivationTime(info->getActivationTime() - kSecondsPerHour);
    updateCoinUI(-price);
}

void Flower::updateCoinUI(int delta) {
    if (sunshineButton) sunshineButton->hide();
    IRCManager::getInstance()->addVGC(delta);
    if (auto* counter = dynamic_cast<CoinLayer*>(garden().childByTag(kCounterTag))) counter->updateUI();
    floatChange(delta);
}

void Flower::floatChange(int delta) {
    Label* label = Label::create(std::to_string(delta), kFont, 40);
    label->setOutline(kPriceColor, 4);
    label->setPosition(size().center());
    label->run(sequence(fadeOut(2), removeSelf()));
    addChild(label, kButtonZ);

    Sprite* sun = Sprite::create(kSunImage);
    if (!sun) return;
    sun->setScale(0.6f);
    sun->setAnchor({0, 0.5f});
    sun->setPosition({label->size().width + 2, label->size().height / 2 - 2});
    sun->run(fadeOut(1.9f));
    label->addChild(sun);
}
