/*
 * Shows a white splash whose logo carries an action sequence that ends by calling a delegate. The
 * delegate is stored before the logo is added, and both the short sequence and the longer one with
 * the second logo reach it through handOver.
 */
#include "app/DefaultScene.h"

#include "component/helper/NodeHelper.h"
#include "depends/rklibrary/NoBannerNode.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

Scene* DefaultScene::sceneWithDelegate(Delegate delegate) {
    Scene* scene = Scene::create();
    scene->addChild(createWithDelegate(std::move(delegate)));
    return scene;
}

DefaultScene* DefaultScene::createWithDelegate(Delegate delegate) {
    return createWith<DefaultScene>(&DefaultScene::initWithDelegate, std::move(delegate));
}

DefaultScene::DefaultScene() {
    RKAudioUtil::getInstance()->preloadEffect("sound/voice/VO_001.mp3");
}

DefaultScene::~DefaultScene() {
    // The children go first, so that the sweep below finds the textures that they alone were
    // using.
    removeAllChildren();
    TextureCache::instance().removeUnused();
}

bool DefaultScene::initWithDelegate(Delegate function) {
    setDelegate(std::move(function));
    addChild(NodeHelper::getInstance()->createLayerColor({visibleSize().center(), visibleSize()}, kWhite));
    // The delegate is called about 1.95 seconds into the action: 1.2 of fade, then 0.75 of
    // standing still.
    addLogo("bg/logo.png", {}, sequence(fadeIn(1.2f), delay(0.75f), handOver()));
    addChild(NoBannerNode::create());
    return true;
}

void DefaultScene::gifLastFrameCallBack(Node* gif) {
    RKAudioUtil::getInstance()->stopBackGroundMusic();
    const ActionRef jingle = call([] { RKAudioUtil::getInstance()->playEffect("sound/default/titlesound.mp3"); });
    // The hand-over comes just before this and may have replaced the scene, so the intro is held
    // weakly and may be gone.
    const ActionRef removeIntro = call([intro = Weak(gif)] {
        if (intro) intro->removeFromParent();
    });
    addLogo("bg/default/tarno_logo.png", {0, -250},
            sequence(delay(1), jingle, fadeIn(2), delay(2), handOver(), removeIntro));
}

// The hand-over rides on the logo's action, and must come even when the picture is missing.
void DefaultScene::addLogo(const std::string& path, Vec2 offset, const ActionRef& appearance) {
    Sprite* logo = Sprite::create();
    logo->setImage(path);
    logo->setPosition(visibleSize().center() + offset);
    // It starts invisible, which also hides it during a delay that comes before the fade.
    logo->setOpacity(0);
    addChild(logo);
    logo->run(appearance);
}

ActionRef DefaultScene::handOver() {
    return call([this] {
        if (delegate) delegate();
    });
}
