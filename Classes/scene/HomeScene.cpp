/*
 * Builds the title screen from a layout file and adds in code what the layout lacks: the heroine,
 * the flower bed, the play button, touch sparkles and the advisory. createScene() puts the layer
 * into a scene that sprays flowers under the finger. init() only sets things up; the logo's
 * flight, the music and the greeting wait for onTransitionFinished(). From then on, update()
 * releases butterflies by frame count and onButtonClick() acts on the name of the button. play()
 * locks the screen, and onExit() unlocks it.
 */
#include "scene/HomeScene.h"

#include <array>

#include "app/SceneEnter.h"
#include "component/helper/Butterfly.h"
#include "component/helper/Pulse.h"
#include "component/helper/Sparkle.h"
#include "depends/rklibrary/NoBannerNode.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKMGManager.h"
#include "depends/rklibrary/RKSystemFunction.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Store.h"
#include "engine/rig/Skeleton.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "scene/FlowerMotionStreakEffect.h"

using namespace engine;

namespace {

constexpr const char* kBackground = "bg/home.jpg";
constexpr const char* kFlowerBed = "ui/home/bg_2.png";
// All of them, so that building the scene decodes none.
constexpr std::array kPictures{kBackground,
                               kFlowerBed,
                               "animation/home/posy0.png",
                               "animation/home/posy1.png",
                               "ui/home/emblem.png",
                               "ui/home/garland.png",
                               "ui/home/wordmark.png",
                               "ui/home/privacy.png",
                               "ui/home/skip.png",
                               "ui/home/btn_play_d.png",
                               "ui/home/btn_play_s.png",
                               "ui/public/button/btn_more.png",
                               "ui/public/butterfly/1.png",
                               "particle/glint.png",
                               "particle/petal.png",
                               "particle/star.png"};
// The health advice that games in China show: avoid bad and pirated games, beware of fraud, and
// play in moderation.
constexpr const char* kAdvisory =
    "抵制不良游戏,拒绝盗版游戏。注意自我保护,谨防受骗上当。适度游戏益脑,沉迷游戏伤身。合理安排时间,享受健康生活。";
constexpr Color kAdvisoryColor{122, 44, 92};
// Ten more than the height of the advisory's text box, which is 60.
constexpr float kAdvisoryStripHeight = 70;
// The top of her head, as a share of the screen's height: clear of the logo whatever the screen's shape.
constexpr float kHeroineTop = 0.68f;

// These orders count only among the children of one parent. A trail at 110 is a child of the node
// it follows, so the number does not lift it over the advisory at 100.
constexpr int kSparkleZ = 51;
constexpr int kAdvisoryZ = 100;
constexpr int kTrailZ = 110;

// Shared by the play button, which calls it after a delay, and the skip button, which calls it at
// once.
void enterMap() {
    SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Map);
}

}  // namespace

// The layer is made first, so that a layout which fails to load gives null before any scene is
// built around it.
Scene* HomeScene::createScene() {
    Node* layer = create();
    if (!layer) return nullptr;
    Scene* scene = FlowerMotionStreakEffect::create();
    scene->addChild(layer);
    return scene;
}

void HomeScene::preloadPictures() {
    TextureCache::instance().loadInTurn({kPictures.begin(), kPictures.end()});
}

bool HomeScene::init() {
    // Without the layout there is no screen at all, whereas a heroine whose files are missing is
    // just left out.
    if (!initWithCSBFile("res/home_Chinese.csb")) return false;
    // Gives VO_002 to VO_008. The two zeros are fixed in the pattern, so it suits single digits
    // only: 10 would give VO_0010. The first line, VO_001, is not among them;
    // onTransitionFinished() plays it.
    for (int line = 2; line <= 8; ++line)
        RKAudioUtil::getInstance()->preloadEffect(formatText("sound/voice/VO_00%d.mp3", line));
    setBackground(kBackground);
    addSparkle("particle/home_petals.plist", *backgroundLayer, {visibleSize().width / 2, visibleSize().height});
    playAnimation("default");
    addHeroine();
    addFlowerBed();
    addPlayButton();
    addTouchSparkles();
    addAdvisory();
    scheduleUpdate();
    addChild(NoBannerNode::create());
    return true;
}

// She is no part of the layout, which is drawn over the play button.
void HomeScene::addHeroine() {
    Skeleton* heroine = Skeleton::create("animation/home/posy.json", "animation/home/posy.atlas");
    if (!heroine) return;
    // On a screen 1000 high, 0.68 puts the skeleton's origin at 680.
    heroine->setPosition(visibleSize().vec() * Vec2(0.5f, kHeroineTop));
    heroine->play(0, "idle", true);
    addToContentLayer(heroine);
}

void HomeScene::addFlowerBed() {
    // The member is a weak reference, so it is the UI layer that keeps the sprite alive once it
    // has been added.
    setTable(Sprite::create(kFlowerBed));
    // The height is measured from the real bottom edge of the screen and the 320 across from the
    // design size, so the bed keeps to the edge on taller screens.
    RKVisibleRect::setPosition(table, 320, -200, BorderType::Design, BorderType::Bottom);
    addToUILayer(table);
}

void HomeScene::addPlayButton() {
    playButton = Button::create("ui/home/btn_play_d.png", "ui/home/btn_play_s.png");
    // onButtonClick() recognises the button by this name, so the two must change together.
    playButton->setName("btn_play");
    playButton->setTouchHandler(std::bind_front(&HomeScene::onButtonClick, this));
    playButton->run(pulse(1.15f));
    RKVisibleRect::setPosition(playButton, 320, 250);
    addToUILayer(playButton);
}

void HomeScene::addTouchSparkles() {
    backgroundLayer->addTouchListener()->onBegan = [this](Touch* touch) {
        addSparkle("particle/home_click.plist", *contentLayer, touch->location(), kSparkleZ);
        return true;
    };
}

void HomeScene::addAdvisory() {
    Label* label = Label::create(kAdvisory, "fonts/minijiantikatong.TTF", 23);
    label->setBox({620, 60});
    label->setTextColor(kAdvisoryColor);
    RKVisibleRect::setPosition(label, 327, 0, BorderType::Design, BorderType::Bottom);
    addToUILayer(label, kAdvisoryZ);

    ColorLayer* strip = ColorLayer::create({255, 255, 255, 100});
    strip->setSize({visibleSize().width, kAdvisoryStripHeight});
    // One below the text, so that the translucent white lies behind the letters and not over them.
    addToUILayer(strip, kAdvisoryZ - 1);
}

void HomeScene::onTransitionFinished() {
    StudioLayer::onTransitionFinished();
    flyLogoIn();
    RKAudioUtil* audio = RKAudioUtil::getInstance();
    audio->playBackGroundMusic("sound/bg/Piano beauty.mp3");
    // Effects have to be stopped before the greeting starts, or this call would cut it off too.
    audio->stopAllEffect();
    audio->playEffect("sound/voice/VO_001.mp3");
}

// Plays the logo's entry once with a particle trail on two of its parts, then goes over to the
// standby loop. A layout without a timeline leaves the logo where it is.
void HomeScene::flyLogoIn() {
    if (!actionTimeline) return;
    playAnimation("logo_in");
    // Weak, because a trail may be gone before the last frame comes, and null where addTrail()
    // found no node or no particle file.
    const std::array<Weak<Node>, 2> trails{addTrail("Sprite_8", {50, 30}), addTrail("butterfly", {150, 30})};
    actionTimeline->setLastFrameCallback([this, trails] {
        for (Node* trail : trails) {
            if (trail) trail->removeFromParent();
        }
        // Cleared before the standby animation starts, because that one loops and its last frame
        // must not run this again.
        actionTimeline->setLastFrameCallback({});
        playAnimation("logo_standby", true);
    });
}

// The trail becomes a child of the node it follows, so it moves along with it and the position is
// an offset within that node.
Node* HomeScene::addTrail(const char* nodeName, Vec2 position) {
    Node* flier = findView(nodeName);
    ParticleSystem* trail = flier ? ParticleSystem::create("particle/tail.plist") : nullptr;
    if (!trail) return nullptr;
    trail->setPosition(position);
    flier->addChild(trail, kTrailZ);
    return trail;
}

void HomeScene::onExit() {
    // Undoes the lock that play() takes, which has to last until this scene has gone.
    NodeHelper::getInstance()->unlockScreen();
    RKAudioUtil::getInstance()->stopAllEffect();
    StudioLayer::onExit();
}

void HomeScene::update(float) {
    // Counts frames and ignores the elapsed time, so the pace of the butterflies follows the frame
    // rate. The first call passes 1, not 0.
    butterfly::releaseOnFrame(++frameCount, uiLayer, butterfly::kAcrossScreen);
}

ActionRef HomeScene::createButterflyAnimation() {
    return butterfly::wingBeat();
}

void HomeScene::onButtonClick(Widget* sender, TouchPhase type) {
    // Acts on release only, so that one tap, which also reports its other phases, counts once.
    if (type != TouchPhase::Ended) return;
    RKAudioUtil* audio = RKAudioUtil::getInstance();
    const std::string& name = sender->name();
    if (name == "btn_play") {
        play();
    } else if (name == "btn_skip") {
        audio->playEffect(kButtonSound);
        audio->stopBackGroundMusic();
        // Skipping goes to the map directly, without the lock and the half second that play() puts
        // before it.
        enterMap();
    } else if (name == "btn_privacy") {
        RKSystemFunction().showPrivacy();
        audio->playEffect("sound/bgm/button2.mp3");
    } else if (name == "btn_more") {
        logDebug("showMoreGameDorva--->");
        RKMGManager::getInstance()->showMoreGameDorva();
    }
}

void HomeScene::play() {
    // Locked for the half second before the map comes, so that a second tap cannot queue another
    // entry.
    NodeHelper::getInstance()->lockScreen();
    RKMGManager::getInstance()->hideMoreIconDorva();
    RKAudioUtil::getInstance()->playEffect("sound/bgm/title_button.mp3");
    run(sequence(delay(0.5f), call(enterMap)));
    Store::instance().setBool("FIRST_INSTALL", false);
    // Written out at once, so that the flag lasts even if the app is closed before the map
    // appears.
    Store::instance().flush();
}

bool HomeScene::onBackKeyDown() {
    RKSystemFunction().askToQuit();
    return true;
}
