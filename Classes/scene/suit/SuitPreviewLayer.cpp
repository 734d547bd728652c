/*
 * Shows the suits in a scrolling strip and dresses a small model in the one that is tapped. init
 * loads the layout, then configModel builds the model, puts the plain look on it and fills the
 * strip. A tap goes through itemClick, which either offers a video or selects the suit, updates
 * the texts and the button, and starts loading the pictures. selectedSuit ties these steps
 * together: the late try-on checks it, and the action button wears or buys that suit.
 */
#include "scene/suit/SuitPreviewLayer.h"

#include "app/GameNames.h"
#include "app/SceneEnter.h"
#include "data/IRCManager.h"
#include "data/SuitDataCenter.h"
#include "depends/component/data/ClothesRule.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKMGManager.h"
#include "engine/core/Format.h"
#include "engine/gfx/PictureHold.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "ui/UIButtonLayer.h"

using namespace engine;

namespace {

constexpr const char* kActionButton = "btn_apparel";
constexpr const char* kPriceTag = "suit_price_sun_bg";
constexpr const char* kBuyImage = "res/assets_ld/public/button/btn_buy.png";
constexpr const char* kWearImage = "res/assets_ld/public/suit/btn_apparel_s.png";
// The index of the plain clothes among the suit pictures; suits count from 1, so it never clashes
// with one.
constexpr long kPlainLook = 0;
constexpr int kOverCardZ = 100;
constexpr float kModelY = 280;
constexpr float kModelScale = 0.4f;
constexpr Rect kStrip{40, 50, 535, 166};
constexpr float kStripGap = 20;
constexpr float kVideoDelay = 0.25f;
constexpr float kButtonRest = 0.2f;
constexpr int kMoreIconX = 23;
constexpr int kMoreIconY = 485;
constexpr int kMoreIconSide = 60;

SuitDataCenter& suits() {
    return *SuitDataCenter::getInstance();
}

const SuitInfo* suitAt(long index) {
    return suits().getSuitInfo(suits().suitIDForIndex(index));
}

template <class T>
T* findInRunningScene(const char* name) {
    return NodeHelper::findViewByName<T>(runningScene(), name);
}

}  // namespace

bool SuitPreviewLayer::init() {
    if (!initWithCSBFile("res/suit.csb") || !configModel()) return false;
    // Nothing is selected yet, as selectedSuit is still 0, so the button stays off until
    // updateSuitLayerUI runs for a tapped suit.
    findView<Button>(kActionButton)->setEnabled(false);
    findView<Sprite>("flower")->setTexture(nullptr);
    findView(kPriceTag)->hide();
    return true;
}

bool SuitPreviewLayer::configModel() {
    Node* card = findView("suit_bg");
    model = createFigure();
    if (!card || !model) return false;
    model->setPosition({card->size().width / 2, kModelY});
    model->setScale(kModelScale);
    model->play(0, "aniLoop", true);
    card->addChild(model, kOverCardZ);

    playAnimation("suit_in");
    RKAudioUtil::getInstance()->playEffect("sound/ui/bt_pop.mp3");
    setModelDefaultClothes();
    addSuitStrip(*card);
    return true;
}

void SuitPreviewLayer::addSuitStrip(Node& card) {
    grid = GridView::create(kStrip.size());
    grid->setAnchor({0, 0});
    grid->setPosition(kStrip.origin());
    grid->setDirection(GridView::Direction::Horizontal, 1);
    grid->setMarginTop(kStripGap);
    grid->setMarginLeft(kStripGap);
    grid->setMarginRight(kStripGap);
    grid->setHSpace(kStripGap);
    grid->setScrollCallback(std::bind_front(&SuitPreviewLayer::onGridViewScroll, this));
    grid->setOnItemClick(std::bind_front(&SuitPreviewLayer::itemClick, this));
    card.addChild(grid, kOverCardZ);

    adapter = createItemAdapter(grid, "content/suit/suit/icon_suit_s.png");
    changeGridData(kSuitCategory);
}

int SuitPreviewLayer::countIcons(const std::string&) const {
    return suits().getAllSuitCount();
}

Node* SuitPreviewLayer::createIcon(const std::string& folder, int number) {
    Sprite* icon = Sprite::create(formatText("%s/suit_%d.png", folder.c_str(), number));
    // The dot goes on when the icon is made, and only if its picture could be loaded.
    if (icon && !suits().didViewedAllComponent(suits().suitIDForIndex(number))) addGuidanceDotToNode(icon);
    return icon;
}

void SuitPreviewLayer::addGuidanceDotToNode(Node* node) {
    // Checking the tag first lets this be called on every tap without piling up dots.
    if (!node->childByTag(kNewDotTag)) UIButtonLayer::addNewDot(*node, kOverCardZ, kNewDotTag);
}

void SuitPreviewLayer::onGridViewScroll(GridView::ScrollState, float offset) {
    // The arrows leave a tolerance of one gap at each end. An offset of -30 shows the back arrow,
    // one of -10 does not. With a largest offset of -600, the next arrow goes once the strip
    // reaches -580.
    findView("suit_back")->setVisible(offset < -kStripGap);
    findView("suit_next")->setVisible(offset > grid->getMaxOffset() + kStripGap);
}

ItemUnlocker SuitPreviewLayer::unlocker() const {
    return {*grid, *adapter, *uiLayer, kVideoDelay};
}

void SuitPreviewLayer::itemClick(GridView*, long index) {
    // The grid counts items from 1 and the adapter from 0, so the first suit is item 0.
    Node& cell = *adapter->getItem(index - 1);
    adapter->setLastSelected(index);
    const bool locked = cell.childByTag(kLockBadgeTag);
    // An offered video takes up the whole tap: the suit is neither selected nor tried on. A suit
    // with a plain lock goes on below and can be tried on.
    if (!locked && cell.childByTag(kVideoBadgeTag)) return unlocker().offerVideo(index);

    const std::string suitId = suits().suitIDForIndex(index);
    // Locked or priced suits are not marked as viewed, so trying one on leaves its dot as it was.
    if (!locked && !cell.childByTag(kPriceBadgeTag)) suits().viewSuitAllComponent(suitId);
    updateNewBadges(cell, suitId);

    // Must be set before tryOn, whose callback dresses the model only if its suit is still the
    // selected one.
    selectedSuit = index;
    updateSuitLayerUI(index);
    tryOn(index);
    adapter->setChoose(index);
    RKAudioUtil::getInstance()->playEffect(kButtonSound);
}

void SuitPreviewLayer::updateNewBadges(Node& cell, const std::string& suitId) {
    // The cell's dot depends on this suit alone, while the tip on the bar's button depends on all
    // gift suits together.
    if (suits().didViewedAllComponent(suitId))
        cell.removeChildByTag(kNewDotTag);
    else
        addGuidanceDotToNode(&cell);

    auto* bar = findInRunningScene<UIButtonLayer>(kUIButtonLayerName);
    // The running scene may have no button bar; then only the cell is updated.
    if (!bar) return;
    if (suits().didViewedAllGiftSuitComponent())
        bar->removeNewTips("btn_suit");
    else
        bar->addNewTips("btn_suit");
}

// The suit's pictures are decoded away from the frame, and she changes once all of them are ready. A suit tapped in
// the meantime takes the place of the one on its way.
void SuitPreviewLayer::tryOn(long index) {
    suitOnItsWay =
        PictureHold(clothes::picturesOf(*model, getSuitRootPath(), suits().getAllSuitComponentNames(), index),
                    kHalvings, [this, index] {
                        // If suit 3 becomes ready after suit 5 was tapped, the indexes differ and
                        // nothing is put on.
                        if (selectedSuit == index) putOn(index);
                    });
}

// Of a gift suit she wears only the pieces that have been given so far.
void SuitPreviewLayer::putOn(long index) {
    // Starting from the plain clothes clears the previous suit, so a gift piece not yet given
    // shows as plain and not as a leftover.
    setModelDefaultClothes();
    const bool isGift = suitAt(index)->itemObtainType() == SuitInfo::OBTAIN_GIFT;
    for (const std::string& component : suits().getAllSuitComponentNames()) {
        if (!isGift || suits().isComponentPresented(suits().suitIDForIndex(index), component))
            changeSuitComponent(component, index);
    }
}

void SuitPreviewLayer::setModelDefaultClothes() {
    // The first call comes from configModel, before any suit can be tapped; later calls find the
    // pictures already held.
    if (!plainLook) {
        plainLook = PictureHold::now(
            clothes::picturesOf(*model, getSuitRootPath(), suits().getAllSuitComponentNames(), kPlainLook), kHalvings);
    }
    for (const std::string& component : suits().getAllSuitComponentNames()) changeSuitComponent(component, kPlainLook);
}

void SuitPreviewLayer::changeSuitComponent(const std::string& component, long index) {
    outfitRule.wear(*model, getSuitRootPath(), component, index, true);
}

void SuitPreviewLayer::updateSuitLayerUI(long index) {
    const SuitInfo& suit = *suitAt(index);
    const bool owned = suits().isSuitPresented(suits().suitIDForIndex(index));
    // Only an unowned suit that is sold for sunshine shows a price. A gift suit not yet owned has
    // the buy image too, but its button is disabled.
    const bool forSale = !owned && suit.itemObtainType() == SuitInfo::OBTAIN_SUNSHINE;

    auto* button = findView<Button>(kActionButton);
    button->setImages(owned ? kWearImage : kBuyImage);
    button->setEnabled(owned || forSale);
    findView(kPriceTag)->setVisible(forSale);
    // Prices are stored as negative numbers, so "-300" reads as 300. The text is set even when the
    // price tag is hidden.
    findView<Text>("suit_sun_price")->setText(std::to_string(-leadingInt(suit.getData("coin"))));

    findView<Text>("name_content")->setText(suit.getName());
    findView<Text>("approach_content")->setText(suit.getObtainWay());
    findView<Sprite>("flower")->setImage("content/suit/suit/flower/" + suit.getApproachIconFile());
    updateSuitComponentIcon(index);
}

void SuitPreviewLayer::updateSuitComponentIcon(long index) {
    for (const std::string& component : suits().getAllSuitComponentNames()) {
        auto* widget = findView<Widget>("element_" + component);
        // A component without an icon in the layout is skipped.
        if (!widget) continue;
        const bool owned = suits().isComponentPresented(suits().suitIDForIndex(index), component);
        widget->setEnabled(owned);
        // This runs again for each selected suit, so the old mark goes first; otherwise marks
        // would pile up or stay on pieces that are not owned.
        widget->removeChildByTag(kOwnedMarkTag);
        if (Sprite* mark = owned ? Sprite::create("ui/public/clear.png") : nullptr) {
            mark->setAnchor({1, 0});
            mark->setPosition({widget->size().width, 0});
            widget->addChild(mark, 0, kOwnedMarkTag);
        }
    }
}

void SuitPreviewLayer::onButtonClick(Widget* sender, TouchPhase type) {
    if (type != TouchPhase::Ended) return;
    // Stops a second tap from acting at once. The action button gets its touch back after
    // kButtonRest; the close button needs none, since the dialog goes away.
    sender->setTouchEnabled(false);
    if (sender->name() == kActionButton) {
        RKAudioUtil::getInstance()->playEffect(kButtonSound);
        // Scheduled before wearOrBuy, which may close the dialog and take this button with it.
        sender->scheduleOnce("EnableButton", kButtonRest, [sender] { sender->setTouchEnabled(true); });
        wearOrBuy();
    } else if (sender->name() == "btn_cloes") {
        RKAudioUtil::getInstance()->playEffect("sound/ui/close.mp3");
        close();
    }
}

void SuitPreviewLayer::wearOrBuy() {
    const SuitInfo* suit = suitAt(selectedSuit);
    if (!suit) return;
    // Ownership is asked for again at the tap and not read off the button's image.
    if (IRCManager::getInstance()->isFree(kSuitCategory, static_cast<int>(selectedSuit)) == ItemLockKind::Free) {
        SceneEnter::getInstance()->enterDressUpSceneWithSuitIndex(selectedSuit);
        close();
    } else if (suit->itemObtainType() == SuitInfo::OBTAIN_SUNSHINE &&
               unlocker().buy(selectedSuit, catchCurrentCoinLayer(), kAnchorCenter)) {
        // The dialog stays open after buying, and this refresh lets the button and the marks
        // follow the new ownership.
        updateSuitLayerUI(selectedSuit);
    }
}

CoinLayer* SuitPreviewLayer::catchCurrentCoinLayer() {
    return findInRunningScene<CoinLayer>(CoinLayerCommonName);
}

void SuitPreviewLayer::close() {
    // Removal may release the last reference to this layer, so what follows uses constants and no
    // members.
    removeFromParent();
    RKMGManager::getInstance()->showMoreIconDorva(kMoreIconX, kMoreIconY, kMoreIconSide, kMoreIconSide);
}
