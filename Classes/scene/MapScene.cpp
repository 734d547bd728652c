/*
 * Shows the world map and turns a tap on one of its four places into a change of scene. The parts
 * are built on one another in a fixed order: scroll view, map picture, then invisible touch areas
 * whose tags lead back to their modules. When the transition has ended, the map scrolls according
 * to what has been visited, and music, buttons and bonus start. A tap goes from moduleClick to
 * enterModule, which locks the screen, zooms and enters the module; uiClick serves the bar.
 */
#include "scene/MapScene.h"

#include <array>
#include <cmath>

#include "app/GameNames.h"
#include "component/helper/Butterfly.h"
#include "component/helper/Pulse.h"
#include "data/FlowerConfig.h"
#include "depends/module/ModuleScene.h"
#include "depends/rklibrary/NoBannerNode.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKMGManager.h"
#include "depends/rklibrary/RKRewardManager.h"
#include "depends/rklibrary/RKSystemFunction.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/core/Messages.h"
#include "engine/gfx/PicturesAhead.h"
#include "engine/io/Store.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "scene/FlowerMotionStreakEffect.h"
#include "ui/BandNameLayer.h"

using namespace engine;

namespace {

using enum SceneEnter::SceneType;

constexpr const char* kMapFile = "animation/map/map.ExportJson";
constexpr float kMapWidth = 1180;
// With the origins in kMapModules the areas cover x -530 to -80 and 100 to 550, y -440 to -40 and
// -20 to 380. They do not overlap, so a touch belongs to one module at most.
constexpr Size kAreaSize{450, 400};
constexpr int kFirstAreaTag = 1000;
constexpr int kOverMapZ = 100;
constexpr int kCounterZ = 200;
constexpr float kTapSlop = 5;
constexpr float kScrollTime = 2;

// The order matters: an entry's index plus kFirstAreaTag is the tag of its area, and moduleClick
// finds the entry again from that.
constexpr std::array<_ClickAttriubute, 4> kMapModules{{
    {MakeUp, "make", "makeup_castle.mp3", {-530, -20}, "bg/map/makeup_name.png", {-350, 300}},
    {Spa, "spa", "spa_center.mp3", {-530, -440}, "bg/map/spa_name.png", {-350, -100}},
    {DressUp, "dress", "dress_building.mp3", {100, -20}, "bg/map/dress_name.png", {310, 300}},
    {Garden, "floriculture", "spa_center.mp3", {100, -440}, "bg/map/flower_name.png", {310, -100}},
}};

constexpr const char* kHomeButton = "btn_home";
constexpr Vec2 kHomeButtonFromTopLeft{62, -62};

// In place of a bar that cannot be built: the map is where every module is reached, so it stays, and this leads home.
UIButtonLayer* barOfTheHomeButton() {
    UIButtonLayer* bar = UIButtonLayer::create("", false);
    Button* home = Button::create("ui/public/button/btn_home.png");
    home->setName(kHomeButton);
    home->setPosition(Vec2{0, visibleSize().height} + kHomeButtonFromTopLeft);
    bar->addToUILayer(home);
    bar->setClickForBtns(home);
    return bar;
}

// Ids run from 1 to kFlowerCount inclusive, and each needs an entry in FlowerConfig, since the
// result of getInfo is used straight away.
bool isAnyFlowerThirsty() {
    for (int id = 1; id <= kFlowerCount; ++id) {
        if (FlowerConfig::getInstance()->getInfo(id)->shouldTipWater()) return true;
    }
    return false;
}

}  // namespace

Scene* MapScene::createScene() {
    Node* layer = create();
    if (!layer) return nullptr;
    Scene* scene = FlowerMotionStreakEffect::create();
    scene->addChild(layer);
    return scene;
}

MapScene::~MapScene() {
    ArmatureCache::instance().remove(kMapFile);
    releasePictures();
}

bool MapScene::init() {
    if (!CFLayer::init()) return false;
    NotificationCenter::instance().observe(this, kDailyBoundsCloseNotification,
                                           std::bind_front(&MapScene::daliyBoundsCloseNotification, this));
    initUi();
    initScrollView();
    initMap();
    initLayerEnterModule();
    scheduleUpdate();
    addChild(NoBannerNode::create());
    return true;
}

void MapScene::initUi() {
    buttonLayer = createButtonBar("res/map_btn_ui.csb", kHomeButton);
    if (!buttonLayer) buttonLayer = barOfTheHomeButton();
    buttonLayer->setDelegate(std::bind_front(&MapScene::uiClick, this));
    buttonLayer->playUIAction("default", false);
    addToUILayer(buttonLayer, kBarZ, kMapButtonBarTag);

    coinLayer = CoinLayer::create("res/sun.csb");
    addToUILayer(coinLayer, kCounterZ);
}

void MapScene::initScrollView() {
    scrollView = ScrollView::create(visibleSize(), ScrollDirection::Horizontal);
    scrollView->setContentSize({kMapWidth, visibleSize().height});
    scrollView->setScrollBarEnabled(false);
    scrollView->setAnchor({0.5f, 0.4f});
    RKVisibleRect::setPosition(scrollView, 0, 0, BorderType::Left, BorderType::Bottom);
    addToContentLayer(scrollView);
}

void MapScene::initMap() {
    ArmatureCache::instance().remove(kMapFile);
    ArmatureCache::instance().add(kMapFile);
    mapArmature = Armature::create("map");
    if (mapArmature) mapArmature->play("map");
    // Without its picture the map still has its places, its plates and its tip, where the picture would be.
    Node* map = mapArmature ? mapArmature.get() : Node::create();
    // The places count from here: with the middle at x 590, the make-up area's origin of -530
    // comes to 60 in the scrolled content.
    map->setPosition({kMapWidth / 2, visibleSize().height / 2});
    scrollView->content()->addChild(map);
    // Set before addWateringTip and initLayerEnterModule, which hang their nodes on it.
    mapGround = map;

    for (const _ClickAttriubute& module : kMapModules) {
        Sprite* plate = Sprite::create(module.namePlate);
        // A missing plate costs only the name; the place can still be tapped, as its area is made
        // separately.
        if (!plate) continue;
        plate->setPosition(module.platePosition);
        map->addChild(plate, kOverMapZ);
    }
    if (isAnyFlowerThirsty()) addWateringTip();
}

void MapScene::addWateringTip() {
    Sprite* tip = Sprite::create("ui/public/tipWatering.png");
    if (!tip) return;
    tip->setPosition({420, -300});
    tip->setAnchor({0.83f, 0});
    tip->run(pulse());
    mapGround->addChild(tip, kOverMapZ);
}

void MapScene::initLayerEnterModule() {
    int tag = kFirstAreaTag;
    for (const _ClickAttriubute& module : kMapModules) {
        ColorLayer* area = ColorLayer::create({255, 160, 0, 0});
        area->setSize(kAreaSize);
        area->setPosition(module.areaOrigin);
        mapGround->addChild(area, kOverMapZ, tag++);
        NodeHelper::getInstance()->addNodeEvent(area, std::bind_front(&MapScene::moduleClick, this), false);
    }
}

void MapScene::onEnter() {
    StudioLayer::onEnter();
    scrollView->scrollToRight();
}

void MapScene::onTransitionFinished() {
    StudioLayer::onTransitionFinished();
    NotificationCenter& notifications = NotificationCenter::instance();
    notifications.observe(this, kRewardPlayedNotification, std::bind_front(&MapScene::rewardCallBack, this));
    notifications.observe(this, kRewardStateNotification, std::bind_front(&MapScene::rewardLoadChangedCallBack, this));
    scrollToNextModule();
    slideButtonsIn();
    RKAudioUtil::getInstance()->playBackGroundMusic(kMapMusic);
    showDailyBoundsLayer(DailyShowType::Automatic);
    offerVideoIfReady();
    keepPicturesOf(BandNameLayer::kLayout);
    keepPictures(PicturesAhead::instance().of(kGuideName));
}

void MapScene::scrollToNextModule() {
    // Make-up and spa lie on the left, dress-up and garden on the right. With the garden alone
    // unvisited no branch applies, and the map stays at the right end, where onEnter put it. Once
    // all four are visited it glides left over two seconds.
    if (!wasModuleVisited(Spa) || !wasModuleVisited(MakeUp)) {
        scrollView->scrollToLeft();
    } else if (!wasModuleVisited(DressUp)) {
        scrollView->scrollToRight();
    } else if (wasModuleVisited(Garden)) {
        scrollView->scrollToLeft(kScrollTime);
    }
}

void MapScene::slideButtonsIn() {
    buttonLayer->playEnterAction();
    buttonLayer->setLastFrameDelegate([this] {
        buttonLayer->playUIAction("btn_getfree_standby", true);
        // Cleared so that later animations on the bar do not start the standby again. It stands
        // last because dropping the delegate may destroy the lambda that is running.
        buttonLayer->setLastFrameDelegate({});
    });
}

void MapScene::onExit() {
    RKAudioUtil::getInstance()->stopAllEffect();
    StudioLayer::onExit();
}

void MapScene::update(float) {
    butterfly::releaseOnFrame(++frameCount, scrollView->content(), butterfly::kAcrossMap);
}

ActionRef MapScene::createButterflyAnimation() {
    return butterfly::wingBeat();
}

// isTouchMoved spoils the whole gesture: it is set afresh when a touch begins and after that can
// only turn true. The slop is measured for each move event and axis, so a step of (6, 0) ends the
// tap and (5, 5) does not. areSunsSettling is asked again at the end, as the suns may land during
// the touch.
void MapScene::moduleClick(NodeHelper::_EventParams params) {
    if (params.isTouchBegan()) {
        isTouchMoved = areSunsSettling;
    } else if (params.isTouchMoved()) {
        const Vec2 step = params.touch->delta();
        isTouchMoved = isTouchMoved || std::abs(step.x) > kTapSlop || std::abs(step.y) > kTapSlop;
    } else if (!isTouchMoved && !areSunsSettling && params.isTouchEndedInSide()) {
        // Tag 1002 gives index 2, dress-up; at() throws for a tag outside the table.
        enterModule(kMapModules.at(params.ref->tag() - kFirstAreaTag));
    }
}

void MapScene::enterModule(const _ClickAttriubute& module) {
    // The lock holds for the 2.5 seconds of the sequence, so that no second place is chosen
    // meanwhile; leave lifts it once the new scene has been asked for.
    NodeHelper::getInstance()->lockScreen();
    unschedule(kGuideTimer);  // She has chosen already.
    const auto leave = [module] {
        SceneEnter::getInstance()->enterScene(module.sceneType, SceneEnter::AdsType::FromMap);
        NodeHelper::getInstance()->unlockScreen();
        Store::instance().flush();
    };
    // Half a second passes before the zoom starts, then kScrollTime gives the two-second scroll,
    // its longest movement, time to end before the scene changes.
    run(sequence(delay(0.5f), call([this, module] { zoomInOn(module); }), delay(kScrollTime), call(leave)));
    RKAudioUtil::getInstance()->playEffect("sound/bgm/title_button2.mp3");
    RKMGManager::getInstance()->hideMoreIconDorva();
}

void MapScene::zoomInOn(const _ClickAttriubute& module) {
    // Make-up's centre is (-305, 180), so the view only scrolls left; spa's is (-305, -240), and
    // the view also moves up by 80.
    const Vec2 centre = module.areaOrigin + kAreaSize.center();
    scrollView->run(scaleTo(0.5f, 1.25f));
    if (centre.y < 0) scrollView->run(moveBy(1.5f, {0, 80}));
    centre.x < 0 ? scrollView->scrollToLeft(kScrollTime) : scrollView->scrollToRight(kScrollTime);
    if (mapArmature) mapArmature->play(module.animationName);
}

void MapScene::uiClick(Widget* sender, TouchPhase touchType) {
    if (touchType != TouchPhase::Ended) return;
    unschedule(kGuideTimer);  // The guide would come down on whatever the button opens.
    const std::string& name = sender->name();
    if (name == "btn_daily") {
        showDailyBoundsLayer(DailyShowType::Button);
        buttonLayer->removeNewTips("btn_daily");
    } else if (name == "btn_more") {
        RKMGManager::getInstance()->showMoreGameDorva();
    } else if (name == "btn_reward") {
        playVideo();
    } else if (name == "btn_convert") {
        RKAudioUtil::getInstance()->playEffect("sound/bgm/button2.mp3");
        BandNameLayer::showInNode(this, {});
    }
}

// The same key on the make-up screen leads to this map; here it asks about quitting.
bool MapScene::onBackKeyDown() {
    RKSystemFunction().askToQuit();
    return true;
}
