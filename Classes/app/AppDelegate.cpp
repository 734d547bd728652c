#include "app/AppDelegate.h"

#include <memory>
#include <utility>

#include "app/DefaultScene.h"
#include "app/GamePlatform.h"
#include "component/helper/NodeHelper.h"
#include "data/HomeDecoManager.h"
#include "data/IRCManager.h"
#include "depends/component/data/GameData.h"
#include "depends/rklibrary/RKAdsManager.h"
#include "depends/rklibrary/RKSystemFunction.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/core/Messages.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFolder.h"
#include "engine/platform/LibraryHook.h"
#include "engine/platform/SystemLog.h"
#include "engine/scene/Director.h"
#include "scene/HomeScene.h"

using namespace engine;

namespace {

constexpr const char* kCannotSaveText = "The game cannot be saved just now, but you can keep playing.";
constexpr const char* kCannotReadText = "Your saved progress could not be read, but you can keep playing from here.";
// Into the splash: its logo has faded in, and its pictures have been loaded.
constexpr float kTitleBuildTime = 1.4f;

}  // namespace

void nativeStartUp(JNIEnv*) {
    systemLog(LogPriority::Debug, "main", "%s", __func__);
    immortal<AppDelegate>();
}

SurfaceFormat AppDelegate::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::onLaunch() {
    if (Window::instance().viewName().empty()) Window::instance().setViewName("TEZA0002");
    RKVisibleRect::setupVisibleRect(640, 960);
    addSearchPath("content/");
    addSearchPath("res/");
    // Also for what went wrong while the saves were opened, before the launch.
    setSaveFailureHandler([](SaveFailure failure) {
        RKSystemFunction().popAlertDialog(failure == SaveFailure::CannotWrite ? kCannotSaveText : kCannotReadText, "");
    });

    IRCManager::getInstance()->initConfig("configs/TEZA0004_IRC.csv");
    GameData::getInstance()->initConfig("configs/DefaultClothes.csv");
    GamePlatform::setPlatform(GamePlatform::Platform::AndroidStore);
    HomeDecoManager::getInstance()->initData();
    RKAdsManager::getInstance()->setDebugMode(true);
    NodeHelper::getInstance()->setDebugEnable(false);

    Director::instance().setFrameInterval(1.0f / 60);
    // The title is built while the logo stands still, so that neither building it nor showing it makes a long frame.
    const auto title = std::make_shared<Ref<Scene>>();
    Scene* splash = DefaultScene::sceneWithDelegate([title] {
        const Ref<Scene> built = std::exchange(*title, nullptr);
        Director::instance().replaceScene(built ? built.get() : HomeScene::createScene());
    });
    // Not at once, or it would hold up the first frame.
    splash->scheduleOnce("preload", 0.1f, HomeScene::preloadPictures);
    splash->scheduleOnce("build the title", kTitleBuildTime, [title] { *title = HomeScene::createScene(); });
    Director::instance().replaceScene(splash);
    return true;
}

void AppDelegate::onBackground() {
    Director::instance().setAnimating(false);
}

void AppDelegate::onForeground() {
    Director::instance().setAnimating(true);
    const auto data = makeRef<AdsNotificationData>();
    data->setAdsType(kAdsRewarded);
    NotificationCenter::instance().post(kAdsNotification, data);
}
