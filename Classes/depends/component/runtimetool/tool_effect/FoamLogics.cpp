/*
 * Draws the picture of one bone off screen, keeps a mask of its visible pixels and grows a bubble
 * where a move starts on one of them. `dataRefresh` has to come first, since an empty mask answers
 * false for every point. `touchMove` then goes through the virtual `createBubbles` to `addBubble`,
 * which puts the sprite under `node` and into `logicResults`. That list serves both the limit and
 * the fading away, while `canCreate` and a timer hold back the full-size bubbles.
 */
#include "depends/component/runtimetool/tool_effect/FoamLogics.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/gfx/Renderer.h"
#include "engine/rig/Skin.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kSeedScale = 0.1f;
constexpr float kSlowGrowSeconds = 0.3f;
constexpr float kQuickGrowSeconds = 0.1f;
constexpr float kPauseSeconds = 0.02f;
constexpr float kFadeSeconds = 0.3f;
constexpr int kBehindToolsZ = -1;
constexpr std::size_t kBubbleLimit = 151;

// One of 0.5, 0.6, ... 1.4.
float randomBubbleScale() {
    return static_cast<float>(lrand48() % 10) / 10 + 0.5f;
}

// Drawn, since a display may be scaled or cut from a sheet. The target goes as soon as it has been read.
Image renderPixels(const Sprite& display, Vec2 scale) {
    // The conversion to whole pixels cuts off fractions: 50.9 becomes 50.
    const glm::ivec2 size(display.size().vec() * scale);
    Sprite* copy = Sprite::create(display.frame());
    const Ref<RenderTarget> sheet = copy ? RenderTarget::create(size.x, size.y) : nullptr;
    // Reached without a frame copy as well as without a target. The empty image becomes a mask in
    // which no point shows.
    if (!sheet) return {};
    // With its anchor in the corner, the copy fills the target from the origin. An anchor in the
    // middle would leave most of the picture outside.
    copy->setAnchor({0, 0});
    copy->setScale(scale);
    Renderer& renderer = Renderer::instance();
    renderer.pushTarget(*sheet, sheet->texture()->size());
    copy->visit();
    renderer.popTarget();
    return renderer.read(*sheet);
}

}  // namespace

AlphaMask::AlphaMask(const Image& picture) : m_width(picture.width()), m_height(picture.height()) {
    m_bits.reserve(picture.pixels().size());
    // Any alpha above 0 counts, so a nearly transparent edge takes bubbles too.
    for (const Color pixel : picture.pixels()) m_bits.push_back(pixel.a != 0);
}

void Logic_3::dataRefresh() {
    OperateLogic::dataRefresh();
    // Emptied before the early returns, so a missing armature or a wrong bone name leaves no mask
    // from the previous bean.
    shows = {};
    if (!armature()) return;
    const Bone* bone = findBone(bean().boneName);
    if (expect(bone, "操作逻辑的中的骨骼名称有误")) readPixels(*bone);
}

void Logic_3::readPixels(const Bone& bone) {
    const Sprite* display = reads == Reads::SkinOnly ? bone.display<Skin>() : bone.display<Sprite>();
    if (!display) return;
    const Vec2 scale = reads == Reads::AnySpriteAtBoneScale ? bone.restScale() : Vec2(1, 1);
    boneRect = displayRect(bone);
    // The area grows by the same scale as the drawn picture, so that one unit in it stays one
    // pixel of the mask.
    boneRect.width *= scale.x;
    boneRect.height *= scale.y;
    shows = AlphaMask(renderPixels(*display, scale));
}

bool Logic_3::isInRect(Vec2 point) const {
    if (!boneRect.contains(point)) return false;
    const int column = static_cast<int>(point.x - boneRect.x);
    // Points count upwards and rows downwards. In a picture 100 high, a point 30 above the lower
    // edge falls in row 70.
    const int row = static_cast<int>(shows.height() - (point.y - boneRect.y));
    return shows.at(column, row);
}

void Logic_3::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    // Bubbles that another tool has rinsed away no longer count towards a limit.
    std::erase_if(logicResults, [](const Node* bubble) { return !bubble->parent(); });
}

void Logic_3::touchMove(Vec2 prev, Vec2 cur) {
    OperateLogic::touchMove(prev, cur);
    if (canCreate && isInRect(prev)) createBubbles(prev);
}

void Logic_3::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    report(kLogicDoneEvent);
}

void Logic_3::clearResults() {
    fadeResultsAway(kFadeSeconds);
}

void Logic_3::createBubbles(Vec2 point) {
    // Pauses only after a bubble has really been made, so a picture that fails to load does not
    // start the timer.
    if (addBubble(point, 0, kSlowGrowSeconds, 1)) pauseBubbles();
}

bool Logic_3::addLooseBubble(Vec2 point) {
    return addBubble(point, kBehindToolsZ, kQuickGrowSeconds, randomBubbleScale());
}

bool Logic_3::addBubble(Vec2 point, int z, float seconds, float scale) {
    Sprite* bubble = Sprite::create(bean().targetPath);
    if (!bubble || !node) return false;
    bubble->setPosition(point);
    // Starts at a tenth of its size, from which the action below lets it grow.
    bubble->setScale(kSeedScale);
    bubble->run(scaleTo(seconds, scale));
    node->addChild(bubble, z);
    logicResults.emplace_back(bubble);
    return true;
}

void Logic_3::pauseBubbles() {
    canCreate = false;
    // With 0.02 seconds between them, at most about 50 of these bubbles come in a second.
    Scheduler::instance().scheduleOnce(this, "pause", kPauseSeconds, [this] { canCreateBubbles(); });
}

void Logic_1_ext::createBubbles(Vec2 point) {
    // The 151st bubble is still made. After that nothing comes until a new touch has dropped
    // rinsed bubbles from the list, or the results are cleared.
    if (logicResults.size() < kBubbleLimit) addLooseBubble(point);
}
