// The dress-up scene's heroine: her outfit, her make-up, and how she reacts to something new.
#include "data/SuitDataCenter.h"
#include "depends/component/data/ClothesRule.h"
#include "depends/module/ItemUnlocker.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/core/Format.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/scene/Actions.h"
#include "scene/DressUpScene.h"

using namespace engine;

namespace {

constexpr const char* kIdle = "aniLoop";
constexpr Vec2 kModelHome{320, 70};
constexpr float kModelScale = 1.1f;
constexpr float kStepAsideTime = 1;

// Empty for none.
std::string reactionTo(const std::string& category) {
    NodeHelper* helper = NodeHelper::getInstance();
    if (category == "shoes") return {};
    if (category == "hair") return helper->randomI(0, 1) == 0 ? "aniHairloop" : "";
    if (category == "dress" || category == "top" || category == "bottoms")
        return formatText("aniDress0%d", helper->randomI(1, 2));
    return kIdle;
}

void showOnSlot(Skeleton& model, const char* slotName, Texture* picture) {
    if (Slot* slot = model.slot(slotName); slot && picture) clothes::putOn(*slot, picture);
}

// The make-up comes upside down from its render texture, and a copy through another one turns it upright. She goes
// on wearing the copy after the screen has gone, and it covers little of its canvas.
Texture* upright(Sprite* makeUp) {
    const Sprite* copy = NodeHelper::getInstance()->getScaleSprite(makeUp, 1);
    Texture* picture = copy ? copy->texture() : nullptr;
    if (picture) picture->leaveOutMargins();
    return picture;
}

}  // namespace

void DressUpScene::initModel() {
    GameData* data = GameData::getInstance();
    if (!data->getDressModel()) data->setDressModel(createFigure());
    model = data->getDressModel();
    if (!model) return;

    // She is kept between visits, and may still carry the last one's sparkles.
    model->removeFromParent();
    model->removeAllChildren();
    model->setScale(kModelScale);
    model->setSkin(std::to_string(data->getModeId()));
    RKVisibleRect::setPosition(model, kModelHome);
    model->run(moveBy(0.1f, {-kRoomForTray, 0}));
    addToContentLayer(model);
    model->play(0, kIdle, true);
}

void DressUpScene::replaceModel() {
    if (!model) return;
    const GameData* data = GameData::getInstance();
    for (const char* category : {"headwear", "bottoms", "dress"}) setSlotsAlpha(*model, category, 0);
    data->changedByIndexData(model.get(), rootOf);
    putOnSecondShoe(*model, getDressRootPath(), data->getIndexByType("shoes"));
    if (data->getMakeUpSprite()) showMakeUp();
}

void DressUpScene::showMakeUp() {
    const GameData* data = GameData::getInstance();
    showOnSlot(*model, "make_up1", upright(data->getMakeUpSpriteEyelash()));
    showOnSlot(*model, "make_up2", upright(data->getMakeUpSprite()));
    const long eyeIndex = std::max(data->getIndexByType("eye"), 1L);
    showOnSlot(*model, "eye", TextureCache::instance().load(formatText("content/makeup/eye/%ld.png", eyeIndex)));
}

// She is kept for the next visit, which dresses her again as she was. Meanwhile what she wears is given back, unless a
// newer visit has taken her already.
void DressUpScene::undressWhileAway() {
    if (!model || model->parent() != contentLayer) return;
    std::vector<Ref<Texture>> worn;
    for (Slot& slot : model->slots()) {
        if (Texture* texture = slot.attachment().texture()) worn.emplace_back(texture);
        slot.attachment().setTexture(nullptr);
    }
    TextureCache::instance().removeIfUnused(worn);
}

std::vector<std::string> DressUpScene::picturesWorn() {
    const GameData* data = GameData::getInstance();
    Skeleton* model = data->getDressModel();
    if (!model) return {};
    std::vector<std::string> pictures;
    for (const auto& [type, index] : data->getCurModelIndexMap()) {
        for (std::string& path : clothes::picturesOf(*model, rootOf(type), {type}, index)) {
            if (fileExists(path)) pictures.push_back(std::move(path));
        }
    }
    if (data->getMakeUpSprite())
        pictures.push_back(formatText("content/makeup/eye/%ld.png", std::max(data->getIndexByType("eye"), 1L)));
    return pictures;
}

void DressUpScene::moveModel(float dx) {
    model->run(moveBy(kStepAsideTime, {dx, 0}));
}

void DressUpScene::changeClothesWithSpine(const std::string& category, long index, bool hideMissing) {
    changeSuitComponent(category, index, rootOf(category), hideMissing);
}

void DressUpScene::changeSuitComponent(const std::string& category, long index, const std::string& root,
                                       bool hideMissing) {
    if (const std::string reaction = reactionTo(category); !reaction.empty()) {
        model->queue(0, reaction, false);
        model->queue(0, kIdle, true);
    }
    // A foot is never left bare for want of a picture.
    const bool hides = hideMissing && category != "shoes";
    for (const auto& [type, worn] : outfitRule.wear(*model, root, category, index, hides))
        GameData::getInstance()->insertIndexData(type, worn);
}

void DressUpScene::doChangeSuitAction(long index) {
    if (index == kNoSuit) return;
    for (const std::string& component : SuitDataCenter::getInstance()->getAllSuitComponentNames())
        changeSuitComponent(component, index, kSuitRoot, true);
    chooseWornItem(*adapter);
}
