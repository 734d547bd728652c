/*
 * Checks the life of nodes on and off the stage: placement, drawing order, entering and leaving,
 * scene changes and touches. Nodes and scenes built as diarists, and the listeners made by listen,
 * append short marks to one shared string, so a whole order of events is compared as text. Reading
 * the diary also empties it, which is why tests call read before the part they care about.
 */
#include <gmock/gmock.h>

#include "engine/scene/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Fade.h"
#include "engine/scene/Input.h"
#include "support/Stage.h"

namespace engine {
namespace {

// Writes its comings and goings into a shared diary.
template <class Base>
struct Diarist : Base {
    Diarist(std::string name, std::string& book) : diary(book) { this->setName(std::move(name)); }
    ~Diarist() override { note("~"); }
    void onEnter() override { note("+"); }
    // Two marks mean that this object is itself the running scene, one that it is a child or that
    // another scene, such as a fade, is running.
    void onTransitionFinished() override { note(runningScene() == static_cast<Node*>(this) ? "!!" : "!"); }
    void onExit() override { note("-"); }
    void note(const char* what) { diary += what + this->name() + " "; }

    std::string& diary;
};

struct SceneTree : testing::Test {
    // Leaves the diary empty, so each reading covers only what happened since the last one.
    std::string read() { return std::exchange(diary, {}); }
    Node* node(const char* name) { return make<Diarist<Node>>(name, diary); }
    Scene* scene(const char* name) { return make<Diarist<Scene>>(name, diary); }

    TouchListener* listen(Node* owner, bool swallows = false) {
        TouchListener* listener = owner->addTouchListener();
        const auto noting = [=, this](const char* what) {
            // Copies what it needs, because the handler is called long after listen has returned.
            // The owner is held as a bare pointer and must still exist when a touch arrives.
            return [=, this](Touch*) { diary += what + owner->name() + " "; };
        };
        // Answering true claims the touch, without which the later end or cancel would not be
        // expected here.
        listener->onBegan = [began = noting("v")](Touch* touch) { return began(touch), true; };
        listener->onEnded = noting("^");
        listener->onCancelled = noting("x");
        listener->swallows = swallows;
        return listener;
    }

    // Declared before the stage and so destroyed after it: nodes that die with the stage still
    // write here.
    std::string diary;
    Stage stage{Size{64, 64}};
};

TEST_F(SceneTree, ALayerIsPlacedByItsCornerButScalesAboutItsAnchor) {
    Layer* layer = stage.add(Layer::create());
    layer->setPosition({10, 0});
    layer->setScale(0.5f);
    // The corner stands at 10, the anchor at 10 + 32 = 42, and half the scaled width of 32 to its
    // left gives 26. Placed by its anchor instead, the layer starts at 10 - 16 = -6.
    EXPECT_EQ(layer->worldBox(), Rect(26, 16, 32, 32));
    layer->setPositionedByAnchor(true);
    EXPECT_EQ(layer->worldBox(), Rect(-6, -16, 32, 32));
    EXPECT_EQ(layer->toLocal({10, 0}), Vec2(32, 32));
}

TEST_F(SceneTree, DrawsByZThenArrivalAndCascadesOnlyWhenAsked) {
    constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
    ColorLayer* parent = stage.add(ColorLayer::create(kRed));
    ColorLayer *green = ColorLayer::create(kGreen), *blue = ColorLayer::create(kBlue);
    parent->addChild(green, -1);
    EXPECT_EQ(stage.pixel({5, 5}), kRed);
    parent->addChild(blue, 1);
    // Green was added first but reaches this level last, so it is drawn over blue. The parent's
    // opacity of 0 does not touch it until cascading is switched on.
    green->setZ(1);
    parent->setOpacity(0);
    EXPECT_EQ(stage.pixel({5, 5}), kGreen);
    parent->setCascadesTint(true);
    EXPECT_EQ(stage.pixel({5, 5}), kBlack);
}

TEST_F(SceneTree, EntersParentFirstAndOnlyOnce) {
    const Ref<Node> parent = node("parent");
    parent->addChild(node("child"));
    parent->addChild(nullptr);
    stage.add(parent.get());
    // Already on stage, so this must write nothing, and neither may the second exit below.
    parent->enter();
    EXPECT_EQ(read(), "+parent +child !child !parent ");
    parent->removeFromParent();
    parent->exit();
    EXPECT_EQ(read(), "-child -parent ");
}

TEST_F(SceneTree, OffStageActionsAndTimersWaitAndCleanUpEndsThem) {
    const Ref<Node> loose = Node::create();
    int fired = 0;
    loose->run(repeatForever(call([&] { ++fired; })));
    loose->schedule("tick", 0, [&](float) { fired += 10; });
    stage.step(3);
    EXPECT_EQ(fired, 0);
    loose->enter();
    stage.step();
    loose->cleanUp();
    stage.step();
    // One frame on stage gives 1 from the action and 10 from the timer. An endless repeat of an
    // instant action fires once a frame instead of looping forever.
    EXPECT_EQ(fired, 11);
}

TEST_F(SceneTree, AFadeHandsOverInOrderAndDeliversNoInput) {
    Scene* first = scene("old");
    listen(first);
    stage.show(first);
    stage.down({1, 1});
    read();

    Scene* next = scene("new");
    listen(next);
    next->addChild(ColorLayer::create(kWhite));
    Fade* fade = Fade::create(1, next, {255, 0, 0});
    fade->addChild(node("rider"));
    // Replaced before a frame has run, so this scene never takes the stage and only the fade
    // counts.
    Director::instance().replaceScene(Scene::create());
    Director::instance().replaceScene(fade);
    stage.step(31);
    // The finger still down is cancelled when the fade starts, and the new scene enters around the
    // middle, under full colour. The old one has not left yet.
    EXPECT_EQ(read(), "xold +rider !rider +new ");
    EXPECT_EQ(runningScene(), fade);
    EXPECT_EQ(stage.pixel({5, 5}), (Color{255, 0, 0}));

    stage.tap(Vec2{1, 1});
    stage.step(27);
    EXPECT_EQ(read(), "");
    stage.step();
    // The old scene goes first, then the fade with its child, and only then is the new scene told,
    // as the running one.
    EXPECT_EQ(read(), "-old ~old -rider ~rider !!new ");
    stage.tap(Vec2{1, 1});
    EXPECT_EQ(read(), "vnew ^new ");
}

TEST_F(SceneTree, AChangeDuringAFadeLeavesNoSceneOnStage) {
    stage.show(scene("a"));
    stage.show(Fade::create(1, scene("b")));
    read();
    stage.show(scene("c"));
    // The fade is brought to its end before c enters, so b still gets its finish and its exit in
    // the right order.
    EXPECT_EQ(read(), "-a ~a !!b -b ~b +c !!c ");
}

TEST_F(SceneTree, ASceneUnderAPushedOneCarriesOnAfterThePop) {
    Node* walker = stage.add(Node::create());
    walker->run(moveBy(1, {60, 0}));
    Director::instance().pushScene(Scene::create());
    stage.step(90);
    // The walker covers one unit a frame. It gets a single frame before the push takes hold and
    // stands still for the other 89.
    EXPECT_NEAR(walker->position().x, 1, 1e-3);
    Director::instance().popScene();
    stage.step(60);
    EXPECT_EQ(walker->position().x, 60);
    // Removes the last scene, which ends the game.
    Director::instance().popScene();
    EXPECT_TRUE(Director::instance().isEnding());
}

TEST_F(SceneTree, TouchesGoFromTheTopDownUntilSwallowed) {
    Node *bottom = stage.add(node("bottom")), *parent = stage.add(node("parent"));
    Node *under = node("under"), *over = node("over");
    parent->addChild(over);
    parent->addChild(under, -1);
    over->hide();
    for (Node* each : {bottom, parent, over}) listen(each);
    TouchListener* late = listen(under);
    // Sets the flag and claims the touch in one go, so swallowing is decided while the touch is
    // being handed out. It replaces the noting handler, hence no "vunder" below.
    late->onBegan = [late](Touch*) { return late->swallows = true; };
    read();
    stage.tap(Vec2{1, 1});
    // Hiding a node does not silence its listener. Bottom gets nothing, because under swallowed
    // the touch before its turn came.
    EXPECT_EQ(read(), "vover vparent ^over ^parent ^under ");
}

TEST_F(SceneTree, AHandlerMayRemoveNodesAndKeepTheTouch) {
    Node *low = stage.add(Node::create()), *high = stage.add(Node::create());
    listen(low);
    Ref<Touch> kept;
    listen(high)->onBegan = [&](Touch* touch) {
        kept = touch;
        // Removes the node whose handler is running as well as the one next in line; neither may
        // hear of this touch again, yet the kept touch still follows the finger.
        stage.scene()->removeAllChildren();
        return true;
    };
    const auto listeners = Input::instance().listenerCount();
    stage.drag({1, 1}, {9, 9});
    EXPECT_EQ(read(), "");
    EXPECT_EQ(kept->location(), Vec2(9, 9));
    EXPECT_EQ(Input::instance().listenerCount(), listeners - 2);
}

}  // namespace
}  // namespace engine
