/*
 * Runs the spa apart from her reactions: it builds the model, the tool shelf and the buttons,
 * holds the hair's animation frames while they are of use, and sends her on to the map or the
 * make-up. The shelf is set up before the eye-mask plate, which is looked up on it, and a missing
 * button bar makes the set-up fail. A page turn first lets her react to the page being left, then
 * keeps or frees the hair's frames, and records the new page last. Taps on the bar and the results
 * of videos arrive through callbacks registered during set-up.
 */
#include "scene/SpaScene.h"

#include <algorithm>
#include <array>
#include <climits>

#include "component/effect/LogicEyeMask.h"
#include "data/IRCManager.h"
#include "depends/component/runtimetool/tool_effect/SmearLogics.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/core/Format.h"
#include "engine/core/Messages.h"
#include "engine/gfx/PictureHold.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAnimation.h"

using namespace engine;

namespace {

constexpr char kArmatureFile[] = "animation/spa/spa.ExportJson";
constexpr Vec2 kModelPosition{332, 450};
constexpr float kSweepSeconds = 2;
constexpr int kPimples = 5;
constexpr int kWaterFrames = 6;
constexpr float kHairFrameDelay = 0.15f;
// The bones that show the first frame of each of the hair's animations as their own picture.
constexpr std::array<const char*, 2> kHairAnimationBones{"water_run_1", "wet_hair_1"};
constexpr unsigned kForEver = UINT_MAX;
// Her hair above her brows, on the design canvas, where the foam and the conditioner go. Both come up from the shelf
// over the hair on her shoulders, and start work only here.
constexpr Rect kCrown{40, 560, 560, 340};

struct BonePicture {
    const char* bone;
    const char* picture;
    bool hidden;
};

// Read twice: replaceModel puts each picture on its bone, and preHideModel hides the rows marked
// true. A hidden part therefore has its picture ready for the tool that will show it. The two eye
// masks, like the two brows, share one picture.
constexpr BonePicture kStartingLook[] = {
    {"towel_on_hair", "towel_on_hair", true},
    {"conditioner", "conditioner", true},
    {"eye_mask_1", "eye_mask", true},
    {"eye_mask_2", "eye_mask", true},
    {"water_run_1", "water_run_1", true},
    {"dry_hair", "dry_hair", true},
    {"wet_hair_1", "wet_hair_1", true},
    {"mess_hair", "mess_hair", false},
    {"brow_1", "brow", false},
    {"brow_2", "brow", false},
    {"eye_1", "eye_1", false},
    {"water_drop", "water_drop", true},
    {"facial_scrub", "facial_scrub", true},
    {"facial_mask", "facial_mask", true},
    {"dark_circles", "dark_circles", false},
    {"cream", "cream", true},
    {"facial_dullness", "facial_dullness", false},
};

std::string picturePathOf(const std::string& name) {
    return "content/spa/tp/" + name + ".png";
}

std::vector<std::string> waterFrames() {
    std::vector<std::string> water;
    for (int n = 1; n <= kWaterFrames; ++n) water.push_back(picturePathOf(formatText("water_run_%d", n)));
    return water;
}

std::vector<std::string> blowFrames() {
    return {picturePathOf("wet_hair_1"), picturePathOf("wet_hair_2")};
}

// Eight paths, six of water and then two of wet hair, so that a single hold covers the frames of
// both animations.
std::vector<std::string> hairFrames() {
    std::vector<std::string> frames = waterFrames();
    std::ranges::move(blowFrames(), std::back_inserter(frames));
    return frames;
}

void leaveForMap() {
    SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Map);
}

void addPlatePicture(Node* plate, const std::string& path, Vec2 position, int z) {
    Sprite* picture = Sprite::create(path);
    if (!picture) return;
    picture->setPosition(position);
    plate->addChild(picture, z);
}

}  // namespace

std::string SpaScene::picturePath(const std::string& name) {
    return picturePathOf(name);
}

Scene* SpaScene::createScene() {
    Node* layer = create();
    if (!layer) return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

// The water's and the dryer's animations may be gone from the cache already, if she was past the
// hair's pages when she left.
SpaScene::~SpaScene() {
    ArmatureCache::instance().remove(kArmatureFile);
    for (const char* key : {kWaterAnimation, kBlowAnimation, kTweezersAnimation})
        AnimationCache::instance().remove(key);
}

bool SpaScene::init() {
    if (!initWithNoFile()) return false;
    setBackground("bg/spa_bg.png");
    initShelf();
    initEyeMaskPlate();
    initUi();
    if (!buttonBar) return false;
    // Held before initAnimation builds its animations from the same files. A filled hairFramesHeld
    // also tells keepHairAnimationsFor that the hair's animations are in place.
    hairFramesHeld = PictureHold::now(hairFrames());
    initAnimation();

    NotificationCenter& notifications = NotificationCenter::instance();
    notifications.observe(this, kRewardPlayedNotification, [this](Object* data) { rewardCallBack(data); });
    notifications.observe(this, kRewardStateNotification, [this](Object*) { rewardLoadChangedCallBack(); });
    markModuleVisited(SceneEnter::SceneType::Spa);
    return true;
}

void SpaScene::initModel() {
    // Removed first, so that the model is built from a fresh load of the file and not from an
    // entry left in the cache.
    ArmatureCache::instance().remove(kArmatureFile);
    ArmatureCache::instance().add(kArmatureFile);
    model = Armature::create("spa");
    if (!model) return;
    RKVisibleRect::setPosition(model, kModelPosition);
    addToContentLayer(model, -1);
    NodeHelper::getInstance()->setBonesBlendFuncAlpha(model);
}

void SpaScene::replaceModel() {
    for (const BonePicture& part : kStartingLook) changeBoneSkin(part.bone, picturePath(part.picture));
    for (int n = 1; n <= kPimples; ++n) {
        changeBoneSkin(formatText("pimple_%d", n), picturePath("pimple"));
        changeBoneSkin(formatText("acnemask_marks_%d", n), picturePath("pimple_marks"));
    }
}

void SpaScene::preHideModel() {
    for (const BonePicture& part : kStartingLook) {
        if (part.hidden) hideBone(part.bone);
    }
}

void SpaScene::initShelf() {
    claimToolManager();
    toolShelf = loadTools("content/spa/SpaConfig.csv", kShelfHeight, kShelfMargin);
    standShelfOnTable();
    // The shelf waits at page 10, so that onTransitionFinished can sweep it back to page 1 and
    // show her the tools on the way.
    toolShelf->setPage(kLastPage);

    Tool* conditioner = toolAt(kConditioner);
    if (auto* logic = conditioner ? conditioner->getLogic<Logic_1>() : nullptr) {
        logic->getData()->targetPath = picturePath("conditioner");
    }
    // The corner is converted from the design canvas to the screen, while the size stays as it is.
    // On the canvas the area runs from x 40 to 600 and from y 560 to 900.
    const Rect crown{RKVisibleRect::getPosition(kCrown.x, kCrown.y), kCrown.size()};
    for (const ShelfPlace place : {kShampoo, kConditioner}) {
        if (Tool* tool = toolAt(place)) tool->setWorkArea(crown);
    }
}

// plate_d lies at z -1, behind plate_2 at 0. Both hang on the tool's normal sprite, while the pads
// are children of the tool itself.
void SpaScene::initEyeMaskPlate() {
    const Tool* tool = toolAt(kEyeMasks);
    if (!tool) return;
    const Vec2 centre = tool->size().center();
    addPlatePicture(tool->getNormalSprite(), "content/spa/eye_mask_on_plate/plate_2.png", centre, 0);
    addPlatePicture(tool->getNormalSprite(), "content/spa/eye_mask_on_plate/plate_d.png", {centre.x, 120}, -1);
    for (Node* pad : eyePads()) {
        pad->setScale(0.9f);
        pad->run(moveBy(0, {0, 10}));
    }
}

// Holds two, one or no pads. A missing plate gives an empty list, so callers can loop over it
// without checks of their own.
std::vector<Node*> SpaScene::eyePads() const {
    std::vector<Node*> pads;
    const Tool* plate = toolAt(kEyeMasks);
    for (const char* name : {kLeftEyeMaskName, kRightEyeMaskName}) {
        if (Node* pad = plate ? plate->childByName(name) : nullptr) pads.push_back(pad);
    }
    return pads;
}

void SpaScene::initUi() {
    buttonBar = addButtonBar(*this, [this](Widget* sender, TouchPhase type) { uiClick(sender, type); });
    // init sees the null bar and returns false, so the scene is not created.
    if (!buttonBar) return;
    rewards->setCounter(addSunshineCounter(*this));
}

void SpaScene::initAnimation() {
    addHairAnimations();
    // Two frames of 0.2 seconds, played twice, make one snap of 0.8 seconds.
    addAnimationToCache(kTweezersAnimation, {"content/spa/tweezers_u1.png", "content/spa/tweezers_u2.png"}, 0.2f, 2,
                        false);
}

void SpaScene::addAnimationToCache(const std::string& key, const std::vector<std::string>& files, float frameDelay,
                                   unsigned loops, bool restoresPicture) {
    FrameAnimation animation{{}, frameDelay, loops, restoresPicture};
    for (const std::string& file : files) animation.addFrame(file);
    AnimationCache::instance().add(key, std::move(animation));
}

void SpaScene::addHairAnimations() {
    // One round of the water takes 6 x 0.15 = 0.9 seconds, and one of the dryer 0.3. They have no
    // end of their own: toolEnd has to stop them.
    addAnimationToCache(kWaterAnimation, waterFrames(), kHairFrameDelay, kForEver, false);
    addAnimationToCache(kBlowAnimation, blowFrames(), kHairFrameDelay, kForEver, false);
}

// An unknown key gives an empty animation and not a null one. This matters on the way back to the
// hair's pages, where a tool may be picked up before the frames are ready.
ActionRef SpaScene::getAnimateByKey(const std::string& key) {
    const FrameAnimation* animation = AnimationCache::instance().find(key);
    return animate(animation ? *animation : FrameAnimation());
}

void SpaScene::onEnter() {
    SpaLayer::onEnter();
    RKAudioUtil::getInstance()->playBackGroundMusic("sound/bg/Spring Flowers.mp3");
    visit.start();
}

void SpaScene::onTransitionFinished() {
    // The sweep and the bar's entrance belong to the first showing alone; the greeting is spoken
    // after every transition.
    if (std::exchange(firstEntry, false)) {
        toolShelf->scrollToPage(1, kSweepSeconds, {});
        buttonBar->playEnterAction();
    }
    speak("sound/voice/VO_005.mp3");
}

void SpaScene::onExit() {
    SpaLayer::onExit();
    visit.stop();
}

bool SpaScene::onBackKeyDown() {
    leaveForMap();
    return false;
}

void SpaScene::pageChange(long page) {
    SpaLayer::pageChange(page);
    updateNextButton(buttonBar, page == kLastPage);
    followPage(page);
    keepHairAnimationsFor(page);
    // Must stay last: followPage needs the page she is leaving. On a turn from 3 to 4 it has to
    // see shownPage 3 and page 4.
    shownPage = page;
}

// Only the hair's pages have tools that run the water and the hair dryer. Their frames are given back once she has
// left those pages, and held again, decoded away from the main thread, as soon as the towel's page is shown again: a
// page before the shower's and the watering can's, and the dryer's own.
void SpaScene::keepHairAnimationsFor(long page) {
    // Pages 1 to 3 are the hair's. A turn from 2 to 3 changes nothing, 3 to 4 gives the frames
    // back, and 4 to 3 holds them again.
    const bool onHairPages = page <= kTowel.page;
    if (onHairPages == hairFramesHeld.has_value()) return;
    if (onHairPages) {
        // The hold counts as present from here on, but the animations return to the cache only
        // when its callback runs. The callback uses a static method, so it needs no scene.
        hairFramesHeld.emplace(hairFrames(), 0, [] { addHairAnimations(); });
        return;
    }
    for (const char* key : {kWaterAnimation, kBlowAnimation}) AnimationCache::instance().remove(key);
    // Each bone shows its own picture again, and lets go of the frame that its animation stopped on.
    for (const char* bone : kHairAnimationBones) changeBoneSkin(bone, picturePath(bone));
    // Last, when neither the cached animations nor the bones need the frames any more.
    hairFramesHeld.reset();
}

void SpaScene::uiClick(Widget* sender, TouchPhase type) {
    if (type != TouchPhase::Ended) return;
    if (sender->name() == "btn_next") {
        goOn();
    } else if (sender->name() == "btn_map") {
        RKAudioUtil::getInstance()->playEffect("sound/ui/done.mp3");
        leaveForMap();
    }
}

void SpaScene::goOn() {
    // True means that a page was turned. Otherwise she is done here, and the screen is locked
    // before the module is finished, so that another tap cannot finish it again.
    if (turnToNextPage()) return;
    NodeHelper::getInstance()->lockScreen();
    finishModule(GameData::MType::Spa, SceneEnter::SceneType::MakeUp);
}

// A tool can name an item category under "coin", under "sort", or under both, and each is looked
// at on its own. A category that opens for a video gets a badge; one that opens for sunshine makes
// the tool a reward tool if its amount is at least 1.
void SpaScene::toolAdded(Tool* tool) {
    const IRCManager* items = IRCManager::getInstance();
    for (const char* key : {"coin", "sort"}) {
        const std::string category = tool->getConfigData(key);
        if (category.empty()) continue;
        const ItemLockKind kind = items->isFree(category, 0);
        if (kind == ItemLockKind::Video) locks.addVideoBadge(tool, category);
        if (kind == ItemLockKind::Sunshine && items->getVGC(category, 0) >= 1) rewards->makeRewardTool(tool);
    }
}

void SpaScene::toolCanNotUse(Tool* tool) {
    ToolLocks::offerVideo(tool, tool->getConfigData("reward"), DuringVideo::MusicPlays);
}

void SpaScene::rewardCallBack(Object* data) {
    // The cast gives null for missing data or data of another type, and the message is then
    // ignored.
    if (const auto* result = dynamic_cast<RewardData*>(data)) locks.redeem(*result);
}
