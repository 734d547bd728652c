// The world map, from which the four modules are entered. MapScene.cpp has the map itself, MapSceneArrival.cpp the
// daily bonus, greeting and guide that meet the player, and MapSceneVideo.cpp the suns that a video earns.
#pragma once

#include <string>

#include "app/SceneEnter.h"
#include "engine/rig/Armature.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/ScrollView.h"
#include "ui/CoinLayer.h"
#include "ui/DailyBoundsLayer.h"
#include "ui/UIButtonLayer.h"

// One place on the map. Its points are in the armature's space, whose origin is the middle of the map.
struct _ClickAttriubute {
    SceneEnter::SceneType sceneType;
    const char* animationName;
    const char* soundFile;
    engine::Vec2 areaOrigin;
    const char* namePlate;
    engine::Vec2 platePosition;
};

class MapScene : public StudioLayer {
public:
    static engine::Scene* createScene();
    static MapScene* create() { return engine::create<MapScene>(); }
    ~MapScene() override;
    bool init();

    void update(float dt) override;
    bool onBackKeyDown() override;
    void moduleClick(NodeHelper::_EventParams params);
    void uiClick(engine::Widget* sender, engine::TouchPhase touchType);
    static engine::ActionRef createButterflyAnimation();

    void showDailyBoundsLayer(DailyShowType type);
    void daliyBoundsCloseNotification(engine::Object*);
    // The world's origin when there is no such bone.
    engine::Vec2 getWorldVec2ByBone(const char* boneName) const;

    void videoButtonEnter();
    void videoButtonExit();
    void rewardCallBack(engine::Object* data);
    void rewardLoadChangedCallBack(engine::Object*);
    void showVideoReward();
    void collectSun();
    // One sun has reached the counter; the last pays.
    void collectSunFun();

protected:
    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;

private:
    static constexpr const char* kGuideTimer = "key_show_guide";
    // What the record of pictures ahead knows the guide by.
    static constexpr const char* kGuideName = "guide";
    static constexpr int kBarZ = 110;

    void initUi();
    void initScrollView();
    void initMap();
    void initLayerEnterModule();
    void addWateringTip();
    void scrollToNextModule();
    void slideButtonsIn();
    void enterModule(const _ClickAttriubute& module);
    void zoomInOn(const _ClickAttriubute& module);

    void greet();
    void showGuide(const char* picture, const char* boneName);

    engine::Button* videoButton() const;
    void playVideo();
    void offerVideoIfReady();
    void sendSuns(engine::Node* suns);

    static inline bool isFirstGreeting = true;

    engine::Weak<UIButtonLayer> buttonLayer;
    engine::Weak<CoinLayer> coinLayer;
    engine::Weak<engine::Node> sunTarget;
    engine::Weak<engine::ScrollView> scrollView;
    engine::Weak<engine::Armature> mapArmature;
    // The armature, or a bare node in its place when it cannot be read: the places and plates stand on it.
    engine::Weak<engine::Node> mapGround;
    // The touch on a place is no tap for it: it has moved, or it began while the suns of a video were settling.
    bool isTouchMoved = false;
    // From the landing of a video's last sun until a moment after, while she is still tapping at suns.
    bool areSunsSettling = false;
    int frameCount = 0;
    engine::Weak<engine::Node> sunPanel;
    int arrivedSunCount = 0;
    engine::Weak<engine::ColorLayer> sunOverlay;
};
