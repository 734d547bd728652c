/*
 * Builds the make-up screen and takes the player through it from entry to exit. The bar, the grid
 * panel, the sponge table and the counter come first, through initGridAndAdapter and initUi; the
 * shelf and the listeners follow, since they use those parts. From then on the screen answers
 * events: a page turn sets the zoom and the sponge table, and early touches cancel the hint hand.
 * On leaving, the painted face and the lashes are stored in GameData as two pictures.
 */
#include "scene/MakeUpScene.h"

#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/core/Messages.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Layer.h"

using namespace engine;
using SceneType = SceneEnter::SceneType;

namespace {

constexpr Size kPictureSize{512, 512};
constexpr float kPictureScale = 0.185f;
constexpr int kRemoverZ = 49;

// The shelf starts past its last page and rolls back to the first, to show all there is.
constexpr int kOpeningPage = 11;
constexpr float kOpeningSeconds = 2;
// Just after the roll of kOpeningSeconds has ended: 2.1 against 2 seconds. showPrompt reads where
// the first tool stands, so a shorter delay would aim the hand at a shelf still moving.
constexpr float kPromptDelay = 2.1f;
constexpr const char* kPromptName = "prompt";

constexpr Vec2 kPreviewDrop{0, -320};
constexpr float kPreviewSeconds = 0.25f;

}  // namespace

Scene* MakeUpScene::createScene() {
    Node* layer = create();
    if (!layer) return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

// Only initUi sets buttonBar, on the way through initWithNoFile, so the second test catches a bar
// that could not be built. Later code counts on the bar being there.
bool MakeUpScene::init() {
    if (!initWithNoFile() || !buttonBar) return false;
    setBackground("bg/makeup_bg.png");
    initShelf();
    listen();
    markModuleVisited(SceneType::MakeUp);
    return true;
}

// Has to run before replaceModel, pageChange and itemClick, which all count on closeUp holding a
// value.
void MakeUpScene::initModel() {
    model = closeUp.emplace().getModel();
    addToContentLayer(model);
}

void MakeUpScene::initSaveBoneNames(BoneNames& names) {
    // Drawn twice, the glitter still shows on the small figure.
    names = {"eye_shadow_1",       "bling_eye_shadow_1", "face_painting_1", "lip_1",
             "bling_eye_shadow_1", "bling_eyelash_1",    "blusher_1"};
    setMakeUpSizeAndScale(kPictureSize, kPictureScale);
}

void MakeUpScene::initSaveBoneNamesEyelash(BoneNames& names) {
    names = {"eyelash_1"};
    setMakeUpSizeAndScale(kPictureSize, kPictureScale);
}

void MakeUpScene::initUi() {
    const auto onTap = [this](Widget* sender, TouchPhase) { uiClick(sender); };
    if ((buttonBar = addButtonBar(*this, onTap, {backgroundLayer, contentLayer}))) {
        buttonBar->setPreviewActionCallBack([this](bool opened) { previewChanged(opened); });
        // uiClick knows the button by its new name, btn_next, so the renaming matters for more
        // than looks.
        if (auto* next = buttonBar->findView<Button>("btn_done")) {
            next->setImages("ui/public/button/btn_next.png");
            next->setName("btn_next");
        }
    }

    gridPopup = makeRef<MakeUpGridPanel>();
    addToUILayer(gridPopup);
    removerTable = makeRef<MakeUpRemover>();
    addToContentLayer(removerTable, kRemoverZ);
    counter = addSunshineCounter(*this);
    rewards->setCounter(counter);
}

void MakeUpScene::initShelf() {
    claimToolManager();
    toolShelf = loadTools("content/makeup/MakeUpConfig.csv", kShelfHeight, kShelfMargin);
    shelfTable = standShelfOnTable();
    toolShelf->setPage(kOpeningPage);
    paintFirstLashes();
    removerTable->addSponge(model);
}

void MakeUpScene::listen() {
    CustomEvents::instance().listen<LogicData>(this, kLogicDoneEvent, [this](LogicData* data) { logicDone(data); });
    NotificationCenter& notifications = NotificationCenter::instance();
    notifications.observe(this, kRewardStateNotification, [this](Object*) { rewardLoadChangedCallBack(); });
    notifications.observe(this, kRewardPlayedNotification, [this](Object* payload) {
        if (const auto* result = dynamic_cast<RewardData*>(payload)) rewardCallBack(*result);
    });
}

void MakeUpScene::onEnter() {
    MakeUpLayer::onEnter();
    RKAudioUtil::getInstance()->playBackGroundMusic("sound/bg/Spring Flowers.mp3");
    visit.startAndAnnounce();
}

void MakeUpScene::onTransitionFinished() {
    if (std::exchange(firstEntry, false)) {
        buttonBar->playEnterAction();
        toolShelf->scrollToPage(kEyePage, kOpeningSeconds, {});
        removerTable->hideRemoverTable();
        scheduleOnce(kPromptName, kPromptDelay, [this] { showPrompt(); });
    }
    speak("sound/voice/VO_006.mp3");
}

void MakeUpScene::onExit() {
    // Taken on every way out, the map included, and before the base class leaves the scene.
    GameData::getInstance()->setMakeUpSprite(saveMakeUpSprite(0, 0));
    GameData::getInstance()->setMakeUpSpriteEyelash(saveMakeUpSpriteEyelash(0, 0));
    visit.stop();
    MakeUpLayer::onExit();
}

void MakeUpScene::pageChange(long page) {
    MakeUpLayer::pageChange(page);
    removePrompt();
    updateNextButton(buttonBar, page == kHeadwearPage);
    closeUp->setZoomedOut(page >= kHairPage);
    removerTable->prepareForPage(*toolShelf, static_cast<int>(page));
    if (page == kEyePage || page == kHairPage || page == kHeadwearPage) {
        removerTable->hideRemoverTable();
    } else {
        removerTable->showRemoverTable();
    }
}

void MakeUpScene::uiClick(Widget* sender) {
    removePrompt();
    if (sender->name() == "btn_map") SceneEnter::getInstance()->enterScene(SceneType::Map);
    // While turnToNextPage gives true the button only turns pages; false ends the module and opens
    // dress-up.
    if (sender->name() == "btn_next" && !turnToNextPage()) finishModule(GameData::MType::MakeUp, SceneType::DressUp);
}

bool MakeUpScene::onBackKeyDown() {
    SceneEnter::getInstance()->enterScene(SceneType::Map);
    return false;
}

void MakeUpScene::previewChanged(bool opened) {
    // A relative move: 320 down on opening and 320 up on closing, so a table at y 100 goes to -220
    // and back. Two calls with the same value would leave it displaced.
    shelfTable->run(moveBy(kPreviewSeconds, opened ? kPreviewDrop : -kPreviewDrop));
    if (opened) {
        removerTable->hideRemoverTable();
        hideGrid();
    } else if (const int page = toolShelf->getCurPageIndex(); page != kEyePage && page < kHeadwearPage) {
        removerTable->showRemoverTable();
    }
}

void MakeUpScene::showPrompt() {
    static bool firstVisit = true;
    const Tool* firstTool = toolShelf->getTool(kEyePage, 1);
    // The static flag allows one prompt per run of the app, however often the scene is built. The
    // exchange comes first in the test, so a missing tool uses up that chance as well.
    if (!std::exchange(firstVisit, false) || !firstTool) return;
    Node* hand = NodeHelper::getInstance()->loadRunCSBAction("res/hand.csb", "hand_standby", true);
    if (!hand) return;
    hand->setName(kPromptName);
    hand->setPosition(firstTool->worldBox().center());
    addToUILayer(hand);
}

// A player who is quicker than the prompt does not get it at all.
void MakeUpScene::removePrompt() {
    // Before the delay is over only the timer exists, afterwards only the hand; the shared name
    // kPromptName finds either one.
    unschedule(kPromptName);
    if (Node* hand = uiLayer->childByName(kPromptName)) hand->removeFromParent();
}
