// The spa: ten pages of tools that wash and dry her hair and care for her face, and then the way on to the make-up.
// The tools' logics do the painting and rinsing; the scene adds how she reacts (SpaSceneReactions.cpp).
#pragma once

#include <optional>

#include "depends/module/ModuleScene.h"
#include "depends/module/spa/SpaLayer.h"
#include "engine/gfx/PictureHold.h"
#include "engine/scene/Action.h"
#include "scene/ToolLocks.h"
#include "scene/ToolRewards.h"

class SpaScene : public SpaLayer {
public:
    static SpaScene* create() { return engine::create<SpaScene>(); }
    static engine::Scene* createScene();
    ~SpaScene() override;
    bool init();

    bool onBackKeyDown() override;
    void pageChange(long page) override;

    void toolAdded(Tool* tool) override;
    bool touchTool(Tool* tool) override { return !ToolLocks::isLocked(tool); }
    void toolCanNotUse(Tool* tool) override;
    void toolBegin(Tool* tool) override;
    void toolMove(Tool* tool) override;
    void toolEnd(Tool* tool) override;

private:
    // The scene knows its tools by where the table puts them.
    static constexpr ShelfPlace kShampoo{1, 1};
    static constexpr ShelfPlace kShower{1, 2};
    static constexpr ShelfPlace kConditioner{2, 1};
    static constexpr ShelfPlace kConditionerRinse{2, 2};
    static constexpr ShelfPlace kDryer{3, 1};
    static constexpr ShelfPlace kTowel{3, 2};
    static constexpr ShelfPlace kFaceFoam{4, 1};
    static constexpr ShelfPlace kFaceRinse{4, 2};
    static constexpr ShelfPlace kFaceBrush{6, 2};
    static constexpr ShelfPlace kEyeMasks{8, 1};
    static constexpr ShelfPlace kEyeRoller{9, 1};
    static constexpr ShelfPlace kTweezers{9, 2};
    static constexpr ShelfPlace kCream{10, 1};
    static constexpr int kLastPage = 10;

    static constexpr char kWaterAnimation[] = "key_water_run";
    static constexpr char kBlowAnimation[] = "key_direr_hair";
    static constexpr char kTweezersAnimation[] = "key_tweezers";
    static constexpr float kFadeInSeconds = 0.3f;
    static constexpr float kFadeOutSeconds = 0.5f;

    static std::string picturePath(const std::string& name);
    static void addAnimationToCache(const std::string& key, const std::vector<std::string>& files, float frameDelay,
                                    unsigned loops, bool restoresPicture);
    static engine::ActionRef getAnimateByKey(const std::string& key);

    Tool* toolAt(ShelfPlace place) const { return toolShelf->getTool(place.page, place.position); }
    // The pads on the eye-mask plate that exist.
    std::vector<engine::Node*> eyePads() const;

    void initModel() override;
    void replaceModel() override;
    void preHideModel() override;
    void initShelf();
    void initEyeMaskPlate();
    void initUi();
    static void initAnimation();
    // The water's and the hair dryer's, which only the hair's pages run.
    static void addHairAnimations();
    void keepHairAnimationsFor(long page);

    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;

    void uiClick(engine::Widget* sender, engine::TouchPhase type);
    void goOn();
    void rewardCallBack(engine::Object* data);
    void rewardLoadChangedCallBack() { locks.refresh(); }

    // Her reactions
    void logicDone(const LogicData& data) override;
    void followPage(long page);
    void wearHair(const std::string& boneName);
    void wetHair(float fadeOutSeconds, float fadeInSeconds);
    void dryHair();
    void handFoamOver(ShelfPlace foam, ShelfPlace rinse) const;
    void setEyesClosed(bool closed) { changeBoneSkin("eye_1", picturePath(closed ? "eye_2" : "eye_1")); }
    void updateEyeMasks();
    void resetEyeMask();
    void sparkle(const std::string& file) const;
    void runBoneAction(const std::string& boneName, const engine::ActionRef& action);
    void stopBoneAllAction(const std::string& boneName);

    bool firstEntry = true;
    bool eyeMasksOn = false;
    long shownPage = 1;
    // The frames of the hair's animations, while she is on the hair's pages.
    std::optional<engine::PictureHold> hairFramesHeld;
    engine::Ref<UIButtonLayer> buttonBar;
    VisitTimer visit{"SPAID"};
    ToolLocks locks;
    engine::Ref<ToolRewards> rewards = engine::makeRef<ToolRewards>();
};
