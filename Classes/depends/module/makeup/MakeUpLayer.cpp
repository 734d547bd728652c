/*
 * Leads a tool from the hand to paint or clothes on the model, and from there to finished
 * pictures. Using or tapping a tool makes it the grid tool, whose category fills the grid; a
 * tapped item then goes to that tool's make-up logic, or is put on the model's bones if it has
 * none. The painted bones can be drawn together into one picture or taken one by one. For the
 * joint picture, the size must have been set beforehand.
 */
#include "depends/module/makeup/MakeUpLayer.h"

#include <bit>

#include "data/IRCManager.h"
#include "depends/component/data/ClothesRule.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "depends/component/runtimetool/tool_effect/SmearLogics.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"

using namespace engine;

namespace {

void addMipmaps(Texture& texture) {
    // 512 by 256 passes and 500 by 256 does not; a side of 0 fails too. The casts are there
    // because `has_single_bit` accepts only unsigned types.
    const bool powersOfTwo = std::has_single_bit(static_cast<unsigned>(texture.width())) &&
                             std::has_single_bit(static_cast<unsigned>(texture.height()));
    if (expect(powersOfTwo, "Mipmap texture only works in POT textures")) texture.generateMipmaps();
}

}  // namespace

bool MakeUpLayer::initModelAndGrid() {
    initModel();
    replaceModel();
    initSaveBoneNames(makeUpBoneNames);
    initSaveBoneNamesEyelash(eyelashBoneNames);
    initGridAndAdapter();
    return true;
}

void MakeUpLayer::onEnter() {
    ToolLayer::onEnter();
    // This is the callback for taps, which the base class leaves unset. It is weak for the same
    // reason as the others: the manager keeps it after the layer has gone.
    ToolManager::getInstance()->setToolClickCallback([self = Weak<MakeUpLayer>(this)](Tool* tool) {
        if (self) self->toolClick(tool);
    });
}

void MakeUpLayer::pageChange(long) {
    // The grid tool belongs to the page being left. With it cleared, a late tap on an item does
    // nothing.
    gridTool = nullptr;
    hideGrid();
}

void MakeUpLayer::toolBegin(Tool* tool) {
    ToolLayer::toolBegin(tool);
    // The base has handed back a forbidden tool by now, but that does not end this function, so
    // permission is asked again before the grid opens. For the tool whose items are already
    // offered nothing is reloaded.
    if (tool && tool != gridTool && touchTool(tool)) offerItemsOf(*tool);
}

void MakeUpLayer::toolClick(Tool* tool) {
    if (!tool) return;
    if (tool != gridTool) {
        offerItemsOf(*tool);
        return;
    }
    // A second tap on the same tool closes its grid. Forgetting the tool makes a third tap open it
    // again.
    hideGrid();
    gridTool = nullptr;
}

void MakeUpLayer::offerItemsOf(Tool& tool) {
    // Some tools keep a picture of their own in that column, and none of them has items to offer.
    if (categoryOf(tool).empty() || getIconData(categoryOf(tool)).empty()) {
        hideGrid();
        return;
    }
    // Set before the grid appears, because `itemClick` ignores taps while there is no grid tool
    // and takes the category from it.
    gridTool = &tool;
    changeGridData(categoryOf(tool));
    showGrid();
}

void MakeUpLayer::itemClick(GridView*, long index) {
    if (!gridTool) return;
    const std::string& category = categoryOf(*gridTool);
    // Anything but a free item is turned away here, so a subclass has to unlock it before passing
    // the tap on.
    if (IRCManager::getInstance()->isFree(category, static_cast<int>(index)) != ItemLockKind::Free) return;

    if (auto* logic = gridTool->getLogic<Logic_MakeUp>()) {
        // The logic must know the new index before the click effects run, since they are what
        // applies the choice.
        logic->updateIndex(index);
        const ToolManager* manager = ToolManager::getInstance();
        manager->executeEffect(gridTool, gridTool->getClickState(), manager->getClickNames(), true);
    } else {
        changeClothes(category, index);
    }
    adapter->setChoose(index);
}

std::string MakeUpLayer::getIconPath(const std::string& category) const {
    return getMakeUpRootPath() + "/" + category + "/icon";
}

void MakeUpLayer::changeGridData(const std::string& category) {
    if (showIcons(adapter, category)) adapter->defaultChoose();
}

// The item's pictures are decoded away from the frame, and she puts them on once they are ready. An item chosen in
// the meantime takes the place of the one on its way.
void MakeUpLayer::changeClothes(const std::string& category, long index) {
    if (!model) {
        logError("没有初始化MakeUp界面的模特...");
        return;
    }
    // Assigning a new hold replaces the one before. The category and index are captured by value,
    // because the function may run after this call has returned.
    itemOnItsWay = PictureHold(clothes::picturesOf(*model, getMakeUpRootPath(), {category}, index), 0,
                               [this, category, index] { putOn(category, index); });
}

void MakeUpLayer::putOn(const std::string& category, long index) {
    if (!model) return;
    int number = 0;
    for (Bone* part : clothes::partsOf(*model, category)) {
        // Parts are numbered from 1 in the order of the list. If an item has pictures 1 and 3
        // only, the second part keeps what it shows; if picture 1 is missing, the first part is
        // emptied.
        if (Texture* picture = clothes::loadPicture(getMakeUpRootPath(), category, index, ++number)) {
            clothes::putOn(*part, picture);
        } else if (number == 1) {
            clothes::takeOff(*part);
        }
    }
    // Comes after the loop, when the new pictures are in use on the bones and the ones they
    // replaced can be dropped from the cache.
    TextureCache::instance().removeUnused();
}

void MakeUpLayer::setMakeUpSizeAndScale(Size size, float scale) {
    makeUpSize = size;
    makeUpScale = scale;
}

Sprite* MakeUpLayer::flatten(const BoneNames& names, Vec2 offset) const {
    RenderTexture* picture =
        RenderTexture::create(static_cast<int>(makeUpSize.width), static_cast<int>(makeUpSize.height));
    if (!picture) return nullptr;

    // Half the width is added so that the model's origin falls in the middle: with a width of 512
    // and no offset, x = 0 is drawn at 256.
    const DrawState shifted{Affine::translation(offset + Vec2(makeUpSize.width / 2, 0))};
    picture->beginWithClear();
    for (const std::string& name : names) {
        const Bone* bone = model ? model->bone(name) : nullptr;
        // Bones are drawn in the order of the list, so later names cover earlier ones. A missing
        // bone, or one that shows nothing, is passed over.
        if (Node* display = bone ? bone->display() : nullptr) display->visit(shifted);
    }
    picture->end();
    addMipmaps(*picture->texture());
    return Sprite::create(picture->texture());
}

Sprite* MakeUpLayer::getMakeUpSprite(const std::string& boneName) const {
    if (!model) logError("makeup model 未初始化...");
    const Bone* bone = model ? model->bone(boneName) : nullptr;
    const auto* canvas = bone ? bone->display<SmearBone>() : nullptr;
    // The answer is a sprite without a texture rather than null, so that callers can use it
    // unchecked.
    if (!canvas) return Sprite::create();
    Sprite* sprite = Sprite::create(canvas->texture());
    // The canvas texture is stored upside down, and the flip sets it upright.
    sprite->setFlippedY(true);
    return sprite;
}

void MakeUpLayer::saveMakeUpInMap(std::map<std::string, Ref<Sprite>>& pictures, bool mipmap) const {
    pictures.clear();
    for (const std::string& name : makeUpBoneNames) {
        Sprite* sprite = getMakeUpSprite(name);
        // A bone without a canvas gives a sprite without a texture, which has nothing to make
        // mipmaps for. It still gets its entry in the map.
        if (mipmap && sprite->texture()) addMipmaps(*sprite->texture());
        // The keys are bone names, the form in which `DressLayer::changeMakeUps` takes its
        // sprites.
        pictures[name] = sprite;
    }
}
