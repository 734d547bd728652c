// Strokes as a child makes them, slow and quick, on the pencils of the make-up and on the spa's conditioner:
// what the canvas holds afterwards, read pixel by pixel.
#include <gmock/gmock.h>

#include "Play.h"
#include "depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "depends/component/smearnode/SmearBone.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/rig/Armature.h"

using namespace engine;

namespace {

class SoftStrokes : public Play {
protected:
    void start(SceneType scene) {
        enter(scene);
        wait(2.2f);
    }
    ToolPageControl& shelf() const { return *node<ToolPageControl>(); }
    Armature& model() const { return *node<Armature>(); }
    Image canvasOf(const std::string& bone) const { return model().bone(bone)->display<SmearBone>()->toImage(); }
    void turnTo(int page) {
        while (shelf().getCurPageIndex() < page) tap("btn_next");
        wait(0.6f);
    }

    // Lifts the tool off the shelf and answers where its tip is from the finger.
    Vec2 pickUp(Tool* tool) {
        const Vec2 grip = tool->worldBox().center();
        const Vec2 lifted = grip + Vec2(0, 40);
        down(grip);
        slide(grip, lifted, 3);
        wait(0.35f);
        move(lifted);
        return tool->getReponsePos() - lifted;
    }
    void letGo() {
        up({320, 200});
        wait(1.4f);
    }
    // The tip goes along the points, a move of at most `pace` points each frame.
    void trace(Vec2 tip, const std::vector<Vec2>& path, float pace) {
        move(path.front() - tip);
        for (std::size_t i = 1; i < path.size(); ++i) {
            const int moves = std::max(1, static_cast<int>(std::ceil(glm::distance(path[i - 1], path[i]) / pace)));
            slide(path[i - 1] - tip, path[i] - tip, moves);
        }
    }
    void rub(Tool* tool, const Rect& area, int passes) {
        const Vec2 tip = pickUp(tool);
        for (int pass = 0; pass < passes; ++pass) scribble({area.origin() - tip, area.size()}, 30);
        letGo();
    }

    // Where a picture shown on a bone lies in the world, pixel by pixel.
    Vec2 toWorld(const std::string& bone, const Image& picture, int x, int y) const {
        const Vec2 local = Vec2(x - picture.width() / 2.f, picture.height() / 2.f - y);
        return model().toWorld(model().bone(bone)->position() + local);
    }
};

// The middle of a line drawn in a picture, from left to right: the most opaque pixel of every eighth column.
std::vector<std::pair<int, int>> middleOf(const Image& picture, int fromX, int toX) {
    std::vector<std::pair<int, int>> middle;
    for (int x = fromX; x < toX; x += 8) {
        int best = 0;
        for (int y = 0; y < picture.height(); ++y) best = picture.at(x, y).a > picture.at(x, best).a ? y : best;
        if (picture.at(x, best).a > 200) middle.emplace_back(x, best);
    }
    return middle;
}

}  // namespace

TEST_F(SoftStrokes, APencilLeavesAWholeEvenLineAtAChildsPaceAndInAFlick) {
    const struct {
        int page;
        const char* bone;
        const char* picture;
    } pencils[] = {
        {1, "brow_1", "content/makeup/brow/1.png"},
        {4, "bling_eyelash_1", "content/makeup/bling_eyelash/plain.png"},
    };
    start(SceneType::MakeUp);
    for (const auto& pencil : pencils) {
        SCOPED_TRACE(pencil.bone);
        turnTo(pencil.page);
        const Image picture = Image::load(pencil.picture).value();
        // The left line at a child's pace, the right one in a flick of a few moves.
        const auto left = middleOf(picture, 0, picture.width() / 2);
        const auto right = middleOf(picture, picture.width() / 2, picture.width());
        ASSERT_GT(left.size(), 8u);
        ASSERT_GT(right.size(), 8u);
        const Vec2 tip = pickUp(shelf().getTool(pencil.page, 1 + (pencil.page == 1)));
        for (const auto& [line, pace] : {std::pair{left, 6.f}, {right, 70.f}}) {
            std::vector<Vec2> path;
            for (const auto& [x, y] : line) path.push_back(toWorld(pencil.bone, picture, x, y));
            trace(tip, path, pace);
        }
        letGo();

        const Image painted = canvasOf(pencil.bone);
        for (const auto& line : {left, right}) {
            // The line's ends are where the stroke began and ended, and fade.
            for (std::size_t i = 1; i + 1 < line.size(); ++i) {
                const auto [x, y] = line[i];
                EXPECT_GE(painted.at(x, y).a, picture.at(x, y).a * 0.9) << "at " << x << ", " << y;
            }
        }
    }
}

TEST_F(SoftStrokes, ConditionerLiesOnlyOnHerHairAndRinsesAwayToTheLastPixel) {
    start(SceneType::Spa);
    turnTo(2);
    // Her hair above the table, and the crown where the cream goes.
    const Rect hair{Vec2(40, 300) + RKVisibleRect::getDesignOffset(), Size(560, 580)};
    rub(shelf().getTool(2, 1), {hair.origin() + Vec2(30, 320), {500, 240}}, 1);

    const Image wet = Image::load("content/spa/tp/wet_hair_1.png").value();
    const Image cream = canvasOf("conditioner");
    ASSERT_EQ(cream.width(), wet.width());
    ASSERT_EQ(cream.height(), wet.height());
    int painted = 0, offHair = 0;
    for (int y = 0; y < cream.height(); ++y) {
        for (int x = 0; x < cream.width(); ++x) {
            painted += cream.at(x, y).a > 128;
            offHair += cream.at(x, y).a > 8 && wet.at(x, y).a == 0;
        }
    }
    EXPECT_GT(painted, 60'000);
    EXPECT_EQ(offHair, 0);

    rub(shelf().getTool(2, 2), hair, 4);
    const Image rinsed = canvasOf("conditioner");
    EXPECT_EQ(std::ranges::count_if(rinsed.pixels(), [](Color pixel) { return pixel.a > 0; }), 0);
}

// A dab from the outer edge of an eyelid or a cheek towards its middle, stopping half way, as a child dabs.
// Beyond where it stopped the powder thins out over many pixels, as the picture's own edge does, and is not cut off.
TEST_F(SoftStrokes, APowderDabFadesOutWhereItStops) {
    const struct {
        int page;
        const char* bone;
        const char* picture;
        // On the picture's middle row, where the powder lies: its outer edge, and where the dab stops.
        int from, to;
    } powders[] = {
        {2, "eye_shadow_1", "content/makeup/eye_shadow/1.png", 30, 45},
        {5, "blusher_1", "content/makeup/blusher/1.png", 45, 60},
    };
    start(SceneType::MakeUp);
    for (const auto& powder : powders) {
        SCOPED_TRACE(powder.bone);
        turnTo(powder.page);
        const Image picture = Image::load(powder.picture).value();
        int row = 0;
        for (int y = 0; y < picture.height(); ++y)
            row = picture.at(powder.from, y).a > picture.at(powder.from, row).a ? y : row;

        // In from the side, off the canvas, and then along the row at a child's pace.
        const Vec2 tip = pickUp(shelf().getTool(powder.page, 1));
        const Vec2 outside = toWorld(powder.bone, picture, -80, row);
        trace(tip, {Vec2(outside.x, tip.y + 300), outside, toWorld(powder.bone, picture, powder.to, row)}, 6);
        letGo();

        // How much of the picture lies on the canvas, pixel by pixel along the row from where the dab stopped.
        const Image painted = canvasOf(powder.bone);
        int full = -1, gone = -1;
        for (int x = powder.to; x < picture.width() && gone < 0; ++x) {
            ASSERT_GT(picture.at(x, row).a, 40) << "the powder goes on to " << x;
            const float share = static_cast<float>(painted.at(x, row).a) / picture.at(x, row).a;
            if (full < 0 && share < 0.9f) full = x;
            if (share < 0.1f) gone = x;
        }
        EXPECT_GE(full, powder.to + 10) << "the dab covers where it went";
        EXPECT_GE(gone - full, 20) << "from " << full << " to " << gone;
    }
}
