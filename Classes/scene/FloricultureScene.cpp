/*
 * Builds the garden from a scrolling lawn with its pots, a faster foreground, a button bar and one
 * reusable dialog for buying seeds. Each pot gets the scene as its delegate: a tap on an unpaid
 * seed arrives in onFlowerClicked, which remembers the pot and opens the dialog. The price travels
 * in the tag of the buy button, through uiClick and buySelectedFlower, back to the remembered pot.
 * Closing the dialog forgets that pot at once, while hideDialog clears up when the closing
 * animation has ended. The layers are built in init, before updates start; the opening scroll,
 * voice, music and first help wait for onTransitionFinished.
 */
#include "scene/FloricultureScene.h"

#include "app/SceneEnter.h"
#include "component/helper/Butterfly.h"
#include "component/helper/NodeHelper.h"
#include "data/SuitDataCenter.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/core/Format.h"
#include "engine/gfx/PictureHold.h"
#include "engine/gfx/PicturesAhead.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "scene/PhotoLayer.h"
#include "scene/garden/FlowerPot.h"
#include "scene/garden/GardenPopup.h"
#include "ui/CoinLayer.h"

using namespace engine;

namespace {

// Holds true, or nothing yet, until the first visit has been counted.
constexpr const char* kFirstVisitKey = "key_is_first_init_floriculture";
constexpr const char* kUnlockLayout = "res/flowers_buy.csb";
constexpr const char* kHelpLayout = "res/flowers_help_popup.csb";
constexpr const char* kCloseSound = "sound/bgm/close.mp3";

constexpr int kScreensWide = 5;
constexpr float kForegroundSpeed = 1.4f;

constexpr int kFrontZ = 10;
// The butterflies fly in the garden, over its lawn and foreground and under all that is laid over it: the bar and the
// counter, the dialogs that those open inside themselves, and the garden's own dialogs above them.
constexpr int kButterflyZ = kFrontZ + 1;
constexpr int kBarZ = 15;
constexpr int kHelpZ = 20;
constexpr int kDialogZ = 100;
constexpr int kPreviewTag = 100011;

// Lays the pictures <prefix>1 and <prefix>2 side by side in turn, from one left of the first screen up to `last`.
void addTiles(Node& parent, const char* prefix, int last, float anchorY, float y) {
    for (int i = -1; i <= last; ++i) {
        // The pictures alternate: i = -1, 0, 1, 2 gives 2, 1, 2, 1. Without abs, -1 would ask for
        // a picture numbered 0.
        Sprite* tile = Sprite::create(formatText("content/floriculture/bg/%s%d.png", prefix, std::abs(i) % 2 + 1));
        if (!tile) continue;
        tile->setAnchor({0.5f, anchorY});
        // Tile 0 is centred on the first screen, and the others stand whole tile widths away from
        // it, so the pictures should be equally wide to meet without gaps.
        tile->setPosition({visibleSize().width / 2 + i * tile->size().width, y});
        parent.addChild(tile);
    }
}

}  // namespace

bool FloricultureScene::init() {
    if (!FlowerMotionStreakEffect::init()) return false;
    initFrontScene();
    // The bar is the one part whose absence makes init fail. A missing unlock dialog is tolerated,
    // and showUIDialog then does nothing.
    if (!buttonBar) return false;
    initBacScene();
    regiterTouchEvent();
    initUIDialog();
    // Updates start last, because update reads both the scroll pane and the foreground.
    scheduleUpdate();
    return true;
}

void FloricultureScene::initFrontScene() {
    frontLayer = Layer::create();
    frontLayer->setSize({kScreensWide * visibleSize().width, visibleSize().height});
    addChild(frontLayer, kFrontZ);
    addTiles(*frontLayer, "bgf_", kScreensWide, 0, -80);

    if (!(buttonBar = createButtonBar("res/flowers_btn_ui.csb", "btn_map"))) return;
    buttonBar->setDelegate(std::bind_front(&FloricultureScene::uiClick, this));
    buttonBar->playUIAction("default", false);
    addChild(buttonBar, kBarZ);
    addChild(CoinLayer::create("res/sun.csb"), kBarZ, Flower::kCounterTag);
}

void FloricultureScene::initBacScene() {
    const Size screen = visibleSize();
    scrollView = ScrollPane::create(screen, ScrollDirection::Horizontal);
    scrollView->setContentSize({kScreensWide * screen.width + 100, screen.height});
    // The view starts far along the garden, so that the scroll to the left in onTransitionFinished
    // sweeps across it.
    scrollView->setOffset({-kScreensWide * screen.width + 500, 0});
    addChild(scrollView);

    addTiles(*scrollView->content(), "bg_", kScreensWide - 1, 0.5f, screen.height / 2);
    for (int i = 0; i < kFlowerCount; ++i) {
        Flower* flower = Flower::create(i + 1, this);
        // Pots stand half a screen apart, and every second one is 120 higher: i = 0 is at x 60, y
        // 200, and i = 1 at half a screen plus 60, y 320. Their ids start at 1, not 0.
        flower->setPosition({screen.width / 2 * i + 60, i % 2 * 120 + 200});
        scrollView->content()->addChild(flower);
    }
}

void FloricultureScene::regiterTouchEvent() {
    Layer* touchLayer = Layer::create();
    addChild(touchLayer, kDialogZ);
    TouchListener* listener = touchLayer->addTouchListener();
    // Pointers to virtual methods are resolved when called, so the overrides of a derived scene
    // are the ones that run.
    listener->onBegan = std::bind_front(&FloricultureScene::onFloTouchBegan, this);
    listener->onMoved = std::bind_front(&FloricultureScene::onFloTouchMoved, this);
    listener->onEnded = std::bind_front(&FloricultureScene::onFloTouchEnded, this);
}

void FloricultureScene::onEnter() {
    FlowerMotionStreakEffect::onEnter();
    visitTimer.startAndAnnounce();
}

void FloricultureScene::onTransitionFinished() {
    FlowerMotionStreakEffect::onTransitionFinished();
    scrollView->scrollToLeft(1.5f);

    Store& store = Store::instance();
    // A missing key reads as true. The flag is saved before the help is scheduled, so the help
    // opens by itself on one visit; after that btn_help opens it.
    if (store.readBool(kFirstVisitKey, true)) {
        store.setBool(kFirstVisitKey, false);
        store.flush();
        scheduleOnce("help", 1, [this] { initGuideLayer(0); });
    }
    buttonBar->playEnterAction();
    schedule("butterflies", 0, std::bind_front(&FloricultureScene::butterUpdate, this));
    speak("sound/voice/VO_008.mp3");
    RKAudioUtil::getInstance()->playBackGroundMusic("sound/bg/Piano beauty.mp3");
    // Must use the same name as the build call in uiClick, or the pictures held here would not be
    // the ones that the collage needs.
    collagePictures = PictureHold(PicturesAhead::instance().of(PhotoLayer::kName));
    markModuleVisited(SceneEnter::SceneType::Garden);
}

void FloricultureScene::onExit() {
    visitTimer.stop();
    FlowerMotionStreakEffect::onExit();
}

void FloricultureScene::update(float) {
    // The foreground follows the lawn by its offset: at -500 it stands at -700. Being computed
    // afresh each time, it cannot drift away from the lawn.
    frontLayer->setPositionX(scrollView->offset().x * kForegroundSpeed);
}

void FloricultureScene::butterUpdate(float) {
    butterfly::releaseOnFrame(++frameCount, this, butterfly::kAcrossGarden, kButterflyZ);
}

ActionRef FloricultureScene::createButterflyAnimation() {
    return butterfly::wingBeat();
}

// Serves the bar and the seed dialog alike, telling the buttons apart by name. Acting on the Ended
// phase alone keeps one tap from counting several times.
void FloricultureScene::uiClick(Widget* sender, TouchPhase type) {
    if (type != TouchPhase::Ended) return;
    const std::string& name = sender->name();
    if (name == "btn_next") {
        NodeHelper::getInstance()->lockScreen();
        Director::instance().replaceScene(PicturesAhead::instance().build(PhotoLayer::kName, PhotoLayer::createScene));
    } else if (name == "btn_map") {
        SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Map);
    } else if (name == "btn_help") {
        initGuideLayer(0);
        RKAudioUtil::getInstance()->playEffect("sound/bgm/button.mp3");
    } else if (name == "btn_cloes") {
        dissmissUIDialog();
    } else if (name == "btn_buy_sun") {
        // The tag was set to the price by showUIDialog.
        buySelectedFlower(sender->tag());
    }
}

void FloricultureScene::flowerDidUpgrade(Flower*, int level) {
    // Pots report every level they reach, but the bar changes only when one blooms, since that is
    // when a suit is offered.
    if (level != kFlowerBloomLevel) return;
    if (SuitDataCenter::getInstance()->didViewedAllGiftSuitComponent())
        buttonBar->removeNewTips("btn_suit");
    else
        buttonBar->addNewTips("btn_suit");
}

void FloricultureScene::initGuideLayer(float) {
    Node* popup = showGardenPopup(*this, kHelpZ, kHelpLayout, kHelpLayout);
    // The help needs its own handler: its close button has the same name as the one in the seed
    // dialog, and uiClick would close that dialog instead.
    NodeHelper::findViewByName(popup, "btn_cloes", [popup](Widget*, TouchPhase phase) {
        if (phase != TouchPhase::Ended) return;
        popup->removeFromParent();
        RKAudioUtil::getInstance()->playEffect(kCloseSound);
    });
}

// The dialog is loaded once and stays hidden between uses; showUIDialog fills it in anew for each
// seed.
void FloricultureScene::initUIDialog() {
    dialog = Layout::load(kUnlockLayout);
    if (!dialog) return;
    dialog->setSize(visibleSize());
    dialog->hide();
    addChild(dialog, kDialogZ);
    dialogTimeline = Timeline::runOn(dialog, kUnlockLayout);
    NodeHelper::getInstance()->setButtonsEvent(dialog, std::bind_front(&FloricultureScene::uiClick, this));
}

void FloricultureScene::onFlowerClicked(Flower* flower) {
    // Set before the dialog opens, since buySelectedFlower takes the pot from here. The reference
    // is weak and does not keep the pot alive.
    selectedFlower = flower;
    showUIDialog(&flower->getNormalInfo());
}

void FloricultureScene::showUIDialog(const FlowerNormalInfo* info) {
    if (!dialog) return;
    RKAudioUtil::getInstance()->playEffect("sound/bgm/button2.mp3");
    // Clears what an earlier showing left behind. If the dialog is still closing, its pending
    // callback would otherwise hide it again after this opening, and the old preview would stay
    // under the new one.
    hideDialog();

    const auto write = [this](const char* name, std::string words) {
        // A text that the layout lacks is skipped, and the others are still written.
        if (auto* text = dialog->find<Text>(name)) text->setText(std::move(words));
    };
    write("sun_price", std::to_string(info->getCoin()));
    write("name", info->getName());
    write("content", info->getDescription());
    if (Node* buy = dialog->find("btn_buy_sun")) buy->setTag(info->getCoin());
    if (auto* panel = dialog->find<Sprite>("flowers_bg1"))
        panel->setImage("res/assets_ld/grow flowers/flowers buy/flowers_bg2.png");
    showPreview(info->getId());

    if (dialogTimeline) dialogTimeline->play("in");
    dialog->show();
}

void FloricultureScene::showPreview(int flowerId) {
    Node* stand = dialog->find("bg_1");
    Skeleton* preview = flowerPot::create(flowerId);
    if (!stand || !preview) return;
    // Shows the last level before the bloom, the most grown state that a pot has.
    flowerPot::showLevel(*preview, flowerId, kFlowerBloomLevel - 1);
    preview->setScale(0.65f);
    preview->setPosition({85, 40});
    // The tag is how hideDialog finds the preview again.
    stand->addChild(preview, kDialogZ, kPreviewTag);
}

void FloricultureScene::buySelectedFlower(int price) {
    // Nothing is selected once closing has begun, so a second tap on the buy button spends
    // nothing.
    if (!selectedFlower) return;
    RKAudioUtil::getInstance()->playEffect(Flower::kSpendSound);
    selectedFlower->payForLevel(price);
    // Closes the dialog whatever payForLevel decided; that method leaves the balance alone if it
    // is too short.
    dissmissUIDialog();
}

void FloricultureScene::dissmissUIDialog() {
    // Its buttons can still be tapped while it closes; without a selection they buy nothing.
    selectedFlower = nullptr;
    // Without a timeline there is no last frame to wait for, so the dialog goes at once.
    if (!dialogTimeline) return hideDialog();
    // A further tap while it closes must not start the animation and its sound over again.
    if (dialogTimeline->current() == "out") return;
    RKAudioUtil::getInstance()->playEffect(kCloseSound);
    dialogTimeline->play("out");
    dialogTimeline->setLastFrameCallback([this] { hideDialog(); });
}

// Ends every showing, and also runs before a new one. It removes the preview and the callback, so
// both have to be set again each time the dialog is used.
void FloricultureScene::hideDialog() {
    if (!dialog) return;
    dialog->hide();
    if (Node* stand = dialog->find("bg_1")) stand->removeChildByTag(kPreviewTag);
    if (dialogTimeline) dialogTimeline->setLastFrameCallback({});
}
