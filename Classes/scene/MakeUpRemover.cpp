/*
 * A small table at the left edge that carries the sponge for taking make-up off. addSponge()
 * builds the tool and must come before prepareForPage(), which uses its logic to set what the
 * sponge works on for a page of the shelf. The table slides in and out independently of that.
 */
#include "scene/MakeUpRemover.h"

#include "component/effect/GameLogics.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/scene/Actions.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.15f;
constexpr Vec2 kSpongePlace{65.02f, 140.91f};
constexpr Vec2 kSpongeGrip{0.64f, 0.36f};

// Zero lies at the left edge, and negative distances lie beyond it.
Vec2 placeAt(float distanceFromEdge) {
    return RKVisibleRect::getPosition(distanceFromEdge, 250, BorderType::Left, BorderType::Design);
}

}  // namespace

MakeUpRemover::MakeUpRemover() {
    setImage("content/public/table_sub.png");
    setAnchor({0, 0.5f});
    setPosition(placeAt(0));
}

void MakeUpRemover::addSponge(Object* model) {
    ToolManager* manager = ToolManager::getInstance();
    remover = Tool::create("content/makeup/lip/lip_b.png", "content/makeup/facial_cleanser_sponge_d.png",
                           "content/makeup/facial_cleanser_sponge_s.png");
    remover->setDefaultState(manager->addDefaultEffect("DefaultShadow_6"));
    remover->setBeforeState(manager->addBeforeEffect("none"));
    remover->setUsingState(manager->addUsingEffect("UsingShadow_3"));
    remover->setAfterState(manager->addAfterEffect("AfterShadow_4"));
    remover->setClickState(manager->addClickEffect("ClickShadow_2"));
    // prepareForPage() fetches this logic by its type, so the name here and the type there must
    // match.
    remover->setLogicCode(manager->addLogic("Logic_11_Remover"));
    remover->setDragPoint(kSpongeGrip);
    // The same point as for dragging, so the sponge works where it is held.
    remover->setResponsePoint(kSpongeGrip);

    ToolBean bean;
    bean.target = model;
    bean.brushPath = "content/brush/solid_brush_48.png";
    bean.soundLoop = "sound/tool/cotton_use.mp3";
    bean.soundClick = "sound/tool/select_1.mp3";
    remover->setLogicData(bean);

    remover->setPosition(kSpongePlace);
    addChild(remover);
    manager->registerTool(remover);
}

void MakeUpRemover::prepareForPage(const ToolPageControl& shelf, int page) {
    auto* logic = remover->getLogic<Logic_11_Remover>();
    // Emptied first, or the bones of the page before would still be worked on.
    logic->scribbleNodes.clear();
    logic->scribbleBoneNames.clear();
    for (Tool* tool : shelf.getTools(page)) logic->scribbleBoneNames.push_back(tool->getToolBean().boneName);
    // Page 1 alone is set to paint; on the others the sponge erases.
    logic->setPaintType(page == 1 ? SmearNode::PaintType::PAINT : SmearNode::PaintType::ERASE);
}

void MakeUpRemover::showRemoverTable() {
    if (std::exchange(slidIn, true)) return;
    // Stops a slide out that is still running, whose last step would hide the table again.
    stopAllActions();
    show();
    run(moveTo(kSlideSeconds, placeAt(0)));
}

void MakeUpRemover::hideRemoverTable() {
    if (!std::exchange(slidIn, false)) return;
    stopAllActions();
    // Hidden only after the slide, so that the table is seen leaving.
    run(sequence(moveTo(kSlideSeconds, placeAt(-size().width)), hideSelf()));
}
