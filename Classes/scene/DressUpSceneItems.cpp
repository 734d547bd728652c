// What a tap on one of the dress-up scene's items does, and the result of a video that was to unlock one.
#include "component/helper/Sparkle.h"
#include "data/LVManager.h"
#include "depends/module/ItemUnlocker.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "scene/DressUpScene.h"

using namespace engine;

namespace {

constexpr float kVideoDelay = 0.25f;
constexpr int kFirstUseReward = 1;
constexpr int kPraiseDraws = 35;

constexpr const char* kStars = "particle/dressup_star.plist";
constexpr const char* kBling = "particle/choose_bling.plist";

// One burst of particles: the category that sets it off, the effect's file and its position
// relative to the model.
struct SparklePlace {
    const char* category;
    const char* file;
    Vec2 onModel;
};

// A category may have several rows, as earrings do with one for each side. One without a row gets
// no sparkle.
constexpr SparklePlace kSparklePlaces[] = {
    {"hair", kStars, {10, 600}},     {"top", kStars, {15, 400}},        {"coat", kStars, {20, 588}},
    {"bottoms", kStars, {20, 300}},  {"dress", kStars, {0, 350}},       {"socks", kStars, {0, 100}},
    {"handbag", kBling, {100, 220}}, {"necklace", kBling, {15, 450}},   {"shoes", kBling, {0, 100}},
    {"headwear", kBling, {0, 620}},  {"bracelet", kBling, {-100, 300}}, {"earrings", kBling, {-55, 500}},
    {"earrings", kBling, {71, 500}},
};

}  // namespace

void DressUpScene::itemClick(GridView* sender, long index) {
    // When the tap does not go through, nothing is celebrated and the base class never puts the
    // item on.
    if (!ItemUnlocker{*grid, *adapter, *uiLayer, kVideoDelay}.tap(index, *sunshineCounter)) return;
    celebrateItem(adapter->getType());
    DressLayer::itemClick(sender, index);
}

void DressUpScene::celebrateItem(const std::string& category) {
    // `insert` reports true only for a category not yet in the set, so a second item of hair pays
    // nothing. The set's size also decides the stars in `playRatingAnimation`.
    if (dressedCategories.insert(category).second) {
        LVManager::getInstance()->commitOperating();
        sunshineCounter->addCoinWithAction(kFirstUseReward, visibleSize().center());
    }
    // The loop runs to the end without a break, so that both earring rows are used.
    for (const SparklePlace& place : kSparklePlaces) {
        if (place.category == category) addSparkle(place.file, *model, place.onModel);
    }
    speakByChance({9, 12, 11, 19, 22, 24, 25, 26, 27, 28}, kPraiseDraws);
    RKAudioUtil::getInstance()->playEffect(kButtonSound);
}

void DressUpScene::rewardCallBack(Object* data) {
    // The cast gives null for missing data or another type, and the handler then does nothing.
    if (const auto* result = dynamic_cast<const RewardData*>(data); result && unlockFromVideo(*result)) {
        // Needed whatever tab is open, whereas the item is put on only if its category is still
        // showing.
        grid->refresh();
        // In another category that index is another item.
        if (result->getName() == adapter->getType()) itemClick(grid, result->getIndex());
    }
}

// Redraws the items when the loading state of the reward video changes.
void DressUpScene::rewardLoadChangedCallBack(Object*) {
    grid->refresh();
}
