/*
 * Owns the make-up model and changes how it is shown. The constructor loads the armature, and
 * putOnStartingLook() then dresses it, adds the towel and hides the bones that have nothing on
 * them yet. After that, setZoomedOut() switches between the close and the far view, and
 * pointOutItem() marks a new choice. The two share headwearChosen: a choice sets it, and the next
 * zoom out reads it.
 */
#include "scene/MakeUpCloseUp.h"

#include <array>

#include "component/helper/NodeHelper.h"
#include "component/helper/Sparkle.h"
#include "depends/component/data/GameData.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"

using namespace engine;

namespace {

constexpr const char* kArmatureFile = "animation/makeup/makeup.ExportJson";
constexpr Vec2 kPlace{275, 280};
constexpr float kCloseScale = 1.15f;
constexpr float kFarScale = 0.85f;
constexpr Vec2 kFarRise{0, 50};
constexpr float kZoomSeconds = 0.25f;

constexpr int kTowelZ = 99;
constexpr int kSparkleZ = 100;
constexpr int kGlimpseZ = 101;
constexpr const char* kChosenSparkle = "particle/choose_bling.plist";

// For each model, from 1.
constexpr std::array kEyeColours{1, 4, 3, 6, 5};

// These get a default picture too, but stay visible from the start.
constexpr std::array kBareBones{"face", "eyelash_1", "body_1", "dress"};
// These show only once the player has painted or chosen something for them.
constexpr std::array kHiddenBones{
    "lip_1",      "blusher_1",       "hair_1",       "earrings_1",         "headwear_1",
    "necklace_1", "face_painting_1", "eye_shadow_1", "bling_eye_shadow_1", "bling_eyelash_1"};

// A bone's default picture has its name, without the number of the part.
void putOnDefault(Armature* model, const std::string& root, const std::string& boneName) {
    // "eyelash_1" gives "eyelash". A name without the number, such as "dress", stays whole,
    // because rfind() then returns npos and substr() takes everything.
    const std::string name = boneName.substr(0, boneName.rfind("_1"));
    NodeHelper::getInstance()->changeBoneSkin(model, boneName, root + "/defaultDecorates/" + name + ".png");
}

}  // namespace

MakeUpCloseUp::MakeUpCloseUp() {
    // Any copy still in the cache is dropped first, so that this model starts from freshly loaded
    // data.
    ArmatureCache::instance().remove(kArmatureFile);
    ArmatureCache::instance().add(kArmatureFile);
    model = Armature::create("makeup");
    // An empty armature stands in when the file fails to load, so the model is not null and the
    // calls below need no check.
    if (!model) model = makeRef<Armature>(std::make_shared<ArmatureData>());
    model->setScale(kCloseScale);
    RKVisibleRect::setPosition(model, kPlace);
    NodeHelper::getInstance()->setBonesBlendFuncAlpha(model);
}

MakeUpCloseUp::~MakeUpCloseUp() {
    ArmatureCache::instance().remove(kArmatureFile);
}

void MakeUpCloseUp::putOnStartingLook(const std::string& root) {
    for (const char* name : kBareBones) putOnDefault(model, root, name);
    for (const char* name : kHiddenBones) putOnDefault(model, root, name);

    towel->setImage("content/spa/tp/towel_on_hair.png");
    towel->setScale({1.1f, 1});
    towel->setPosition({45, 420});
    // As a child of the model, the towel moves and scales with her when she zooms.
    model->addChild(towel, kTowelZ);

    putOnEyes(root);
    GameData::getInstance()->changedByIndexData(model.get(), [&](const std::string&) { return root; });

    // Hiding comes last, so that these bones end up hidden whatever the changes of picture above
    // did to their display. A bone that is missing is logged and passed over.
    for (const char* name : kHiddenBones) {
        if (Bone* bone = model->bone(name)) {
            bone->showDisplay(Bone::kNoDisplay);
        } else {
            logError("The make-up model has no bone %s", name);
        }
    }
}

void MakeUpCloseUp::putOnEyes(const std::string& root) {
    const int id = GameData::getInstance()->getModeId();
    // Ids start from 1 and the array from 0: model 2 reads entry 1, which is 4, and gets
    // eye/4.png. An id out of range keeps the eyes she has.
    if (id < 1 || id > std::ssize(kEyeColours)) {
        logError("Model %d has no eye colour", id);
        return;
    }
    NodeHelper::getInstance()->changeBoneSkin(model, "eye_1",
                                              formatText("%s/eye/%d.png", root.c_str(), kEyeColours[id - 1]));
}

// The canvases map touches by where she first stood, so a zoom ends exactly in its place even if it cuts one short.
void MakeUpCloseUp::setZoomedOut(bool out) {
    // Stores the new state and compares the old one with it, so a repeated call does nothing and
    // does not restart the zoom.
    if (std::exchange(zoomedOut, out) == out) return;
    setShown("hair_1", out);
    // Hair comes back with every zoom out, but headwear only if some has been chosen; otherwise
    // its default picture would appear.
    setShown("headwear_1", out && headwearChosen);
    towel->setVisible(!out);

    const Vec2 close = RKVisibleRect::getPosition(kPlace.x, kPlace.y);
    model->stopAllActions();
    model->run(spawn(moveTo(kZoomSeconds, out ? close + kFarRise : close),
                     scaleTo(kZoomSeconds, out ? kFarScale : kCloseScale)));
}

void MakeUpCloseUp::setShown(const std::string& boneName, bool shown) {
    if (shown) {
        NodeHelper::getInstance()->showBone(model, boneName);
    } else {
        NodeHelper::getInstance()->hideBone(model, boneName);
    }
}

// Positions are in the model's own space, so the marks stay on her face at either zoom. A category
// not named here gets no mark.
void MakeUpCloseUp::pointOutItem(const std::string& category, long index) {
    if (category == "earrings") {
        addSparkle(kChosenSparkle, *model, {-170, 150}, kSparkleZ);
        addSparkle(kChosenSparkle, *model, {240, 150}, kSparkleZ);
    } else if (category == "necklace") {
        addSparkle(kChosenSparkle, *model, {30, -10}, kSparkleZ);
    } else if (category == "headwear") {
        // No sparkle here: the choice is only remembered, for setZoomedOut().
        headwearChosen = true;
    } else if (category == "face_painting") {
        Sprite* glimpse = Sprite::create(formatText("content/makeup/face_painting/%ld.png", index));
        if (!glimpse) return;
        glimpse->setPosition({38, 222});
        glimpse->setOpacity(100);
        // Blinks twice within a second and then removes itself, so nothing has to keep track of
        // it.
        glimpse->run(sequence(blink(1, 2), removeSelf()));
        model->addChild(glimpse, kGlimpseZ);
    }
}
