#include "engine/gfx/DrawRecord.h"

#include <gmock/gmock.h>

#include "engine/gfx/Program.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"
#include "support/Pixels.h"
#include "support/Stage.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class DrawRecordTest : public testing::Test {
protected:
    // A picture on the screen, one in a render texture and one through an inverted mask.
    void drawThreeKinds() {
        const Ref<Texture> texture = Texture::fromImage(quarters(8));
        Sprite* plain = stage.add(Sprite::create(texture));
        plain->setPosition({20, 20});
        const Ref<RenderTexture> canvas = RenderTexture::create(16, 16);
        canvas->begin();
        Sprite::create(texture)->visit();
        canvas->end();
        Sprite* stencil = Sprite::create(texture);
        ClippingNode* clipping = stage.add(ClippingNode::create(stencil));
        clipping->setInverted(true);
        clipping->addChild(Sprite::create(texture));
        clipping->setPosition({60, 60});
        stage.screenshot();
    }

    Stage stage{{200, 200}};
    const DrawRecord& drawn = Renderer::instance().drawn();
};

TEST_F(DrawRecordTest, TheRendererNotesEachKindOnceAndAReadRecordKnowsThemAll) {
    drawThreeKinds();
    const std::size_t kinds = drawn.states().size();
    const auto isMasked = [](const PipelineState& state) { return state.maskDepth > 0; };
    ASSERT_TRUE(std::ranges::any_of(drawn.states(), &PipelineState::onTarget));
    ASSERT_TRUE(std::ranges::any_of(drawn.states(), [](const auto& state) { return state.invertsMask; }));
    ASSERT_TRUE(std::ranges::any_of(drawn.states(), isMasked));
    stage.screenshot();
    EXPECT_EQ(drawn.states().size(), kinds);

    stage.writeFile("draws.txt", drawn.toJson());
    DrawRecord read = DrawRecord::load("draws.txt");
    EXPECT_EQ(read.states(), drawn.states());
    EXPECT_EQ(read.programs(), drawn.programs());
    for (const PipelineState& state : drawn.states()) {
        EXPECT_TRUE(read.contains(drawn.programs()[state.program], state));
    }

    DrawRecord earlier = read;
    EXPECT_EQ(earlier.splitAt(1 << 30).states().size(), 0u);
    EXPECT_EQ(earlier.states(), drawn.states());
    EXPECT_EQ(read.splitAt(0).states(), drawn.states());
    EXPECT_TRUE(read.states().empty());
}

TEST_F(DrawRecordTest, AFrameAsideIsNeitherNotedNorCounted) {
    drawThreeKinds();
    const std::vector<PipelineState> kinds = drawn.states();
    Renderer& renderer = Renderer::instance();
    const int calls = renderer.drawCalls();
    const Ref<Texture> texture = Texture::fromImage(quarters(8));
    texture->setFilter(Filter::Nearest);
    const auto drawPicture = [&] {
        renderer.drawPicture({texture}, {texture->rect(), texture->rect()}, {}, kWhite);
        renderer.endFrame();
    };
    renderer.beginFrameAside(visibleSize());
    drawPicture();
    EXPECT_EQ(drawn.states(), kinds);
    EXPECT_EQ(renderer.drawCalls(), calls);
    renderer.beginFrame(visibleSize());
    drawPicture();
    EXPECT_EQ(drawn.states().size(), kinds.size() + 1);
    EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(DrawRecordTest, AReplayMakesNoGlErrorAndLeavesTheRendererDrawingAsBefore) {
    drawThreeKinds();
    const Image before = stage.screenshot();
    drawn.replay();
    drawn.replay(1, 2);
    // With the game's programs, which it must leave as they were.
    drawn.replay(
        0, 1, [](const ProgramSources& sources) { return Program::build(sources.vertex, sources.fragment)->glName(); });
    EXPECT_EQ(takeGlError(), 0u);
    EXPECT_TRUE(std::ranges::equal(stage.screenshot().pixels(), before.pixels()));
}

TEST_F(DrawRecordTest, AMalformedRecordIsEmptyAfterOneLogLine) {
    const std::string program = R"({"vertex": "v", "fragment": "f"})";
    const std::string draw =
        R"("blend": [1, 3], "target": false, "mask": [0, false, false], "textures": [], "frame": 1)";
    for (const std::string& text : std::vector<std::string>{
             "[]",
             R"({"programs": [], "draws": [{"program": 0, )" + draw + "}]}",
             R"({"programs": [)" + program + R"(], "draws": [{"program": 0, "blend": [1, 9], "target": false,
                 "mask": [0, false, false], "textures": [], "frame": 1}]})",
             R"({"programs": [)" + program + R"(], "draws": [{"program": 0, "blend": [1, 3], "target": false,
                 "mask": [9, false, false], "textures": [], "frame": 1}]})",
             R"({"programs": [)" + program + R"(], "draws": [{"program": 0, "blend": [1, 3]}]})",
         }) {
        SCOPED_TRACE(text);
        stage.writeFile("draws.txt", text);
        EXPECT_TRUE(DrawRecord::load("draws.txt").states().empty());
    }
    EXPECT_EQ(stage.errors().size(), 5u);
    EXPECT_THAT(stage.errors().front(), HasSubstr("draws.txt"));
}

}  // namespace
