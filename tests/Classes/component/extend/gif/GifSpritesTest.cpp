/*
 * Plays a three-frame GIF on a small stage through both sprite kinds and reads screen pixels,
 * callback counts and live textures to see where playback stands. The typed tests run the same
 * body for each kind, and the plain ones cover behaviour checked on CacheGif alone. Time moves
 * only through explicit steps or direct updates, so the expected frame can be worked out from the
 * number of steps.
 */
#include "component/extend/gif/CacheGif.h"
#include "component/extend/gif/InstantGif.h"
#include "support/GifWriter.h"
#include "support/Pixels.h"
#include "support/Stage.h"

using namespace engine;

namespace {

class GifSprites : public Stage, public testing::Test {
protected:
    // Three frames of 100 ms: red, green and blue above, white below.
    GifSprites() : Stage({64, 64}) { writeFile("three.gif", encodeGif(1, 2, {{{"R", "W"}}, {{"G"}}, {{"B"}}})); }

    // The picture is 1 by 2 pixels, so at scale 32 and centred on the stage it fills the full
    // height of 64. The changing upper pixel covers heights 32 to 64, where shown() samples, and
    // the white one lies below.
    template <class Gif>
    Gif* play(int repeat) {
        Gif* gif = add(Gif::create("three.gif", repeat));
        gif->setPosition({32, 32});
        gif->setScale(32);
        return gif;
    }
    Color shown() { return pixel({32, 60}); }
};

template <class Gif>
class EitherGifSprite : public GifSprites {};
using Kinds = testing::Types<CacheGif, InstantGif>;
// The empty last argument fills the macro's variadic part, which some compilers warn about when it
// is left out.
TYPED_TEST_SUITE(EitherGifSprite, Kinds, );

TYPED_TEST(EitherGifSprite, PlaysItsRepeatsThenRestsOnTheLastFrameAndCallsBack) {
    GifBase* gif = this->template play<TypeParam>(2);
    int calls = 0;
    gif->setLastFrameCallBack([&](GifBase* sender) { calls += sender == gif; });
    EXPECT_THAT(this->pixel({32, 4}), LooksLike(kWhite));
    // One update of 1.5 s spans five passes of 300 ms, yet both repeats are still to come and no
    // callback has run, as the stages below show.
    gif->update(1.5f);

    // Steps of 16 ms.
    const std::tuple<int, Color, int> stages[] = {{6, kRed, 0}, {1, kGreen, 0}, {6, kBlue, 0},
                                                  {6, kRed, 0}, {13, kBlue, 1}, {9, kBlue, 1}};
    for (const auto& [steps, color, callsByThen] : stages) {
        this->step(steps);
        EXPECT_THAT(this->shown(), LooksLike(color));
        EXPECT_EQ(calls, callsByThen);
    }
}

TYPED_TEST(EitherGifSprite, AStillPictureNeverCallsBackAndABadFileGivesNoSprite) {
    this->writeFile("still.gif", encodeGif(1, 1, {{{"R"}}}));
    this->add(TypeParam::create("still.gif", 1))->setLastFrameCallBack([](GifBase*) { ADD_FAILURE(); });
    this->wait(0.5f);

    // Two frames on a canvas of no area give no sprite, although the file itself is well formed.
    this->writeFile("empty.gif", encodeGif(0, 0, {{{"R"}}, {{"G"}}}));
    EXPECT_EQ(TypeParam::create("empty.gif", 1), nullptr);
    EXPECT_EQ(TypeParam::create("missing.gif", 1), nullptr);
    this->step();
}

TYPED_TEST(EitherGifSprite, ASecondSpritePlaysOnWhenTheFirstGoesAndTheLastFreesTheTextures) {
    constexpr bool kShares = std::same_as<TypeParam, CacheGif>;
    this->step();
    const std::size_t before = Texture::liveCount();
    GifBase* first = this->template play<TypeParam>(0);
    GifBase* second = this->template play<TypeParam>(0);
    EXPECT_EQ(first->texture() == second->texture(), kShares);

    first->removeFromParent();
    // 26 steps are 416 ms, which is 116 ms into the second pass, so green is due. The shared kind
    // holds one texture for each of the three frames, the other kind one per sprite.
    this->step(26);
    EXPECT_EQ(Texture::liveCount(), before + (kShares ? 3 : 1));
    EXPECT_THAT(this->shown(), LooksLike(kGreen));

    second->setRepeat(1);
    // The callback removes the sprite that is calling it, so the update must survive losing its
    // own node. Ten more steps reach 576 ms, past the start of the last frame at 500.
    second->setLastFrameCallBack([&](GifBase*) { this->scene()->removeAllChildren(); });
    this->step(10);
    this->shown();
    EXPECT_EQ(Texture::liveCount(), before);
}

TEST_F(GifSprites, AStepLongerThanTheWholeAnimationPlaysOn) {
    CacheGif* gif = play<CacheGif>(0);
    // Positions within the 300 ms pass: 750 leaves 150, frame 1; 100 more gives 250, frame 2; 850
    // more gives 1100, which leaves 200, the last moment of frame 1.
    const std::pair<float, int> steps[] = {{0.75f, 1}, {0.1f, 2}, {0.85f, 1}};
    for (const auto& [seconds, frame] : steps) {
        gif->update(seconds);
        EXPECT_EQ(gif->getCurrentFrameIndex(), frame) << seconds;
    }
}

TEST_F(GifSprites, TinyFramesOnALargeScreenAreNotAllCached) {
    // Each frame holds one pixel, but cached at canvas size it takes 4096 * 4096 * 4 bytes = 64
    // MiB, so nine would take 576 MiB.
    writeFile("wide.gif", encodeGif(4096, 4096, std::vector<GifPicture>(9, {{"R"}})));
    EXPECT_EQ(CacheGif::create("wide.gif", 1), nullptr);
}

}  // namespace
