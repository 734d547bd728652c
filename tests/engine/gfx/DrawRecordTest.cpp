/*
 * Follows the renderer's record of the pipeline states and programs it has drawn with: how it is
 * filled, saved as JSON, loaded, split by frame and replayed. The fixture draws one small scene
 * that needs several kinds of state, and the tests compare the record before and after further
 * drawing. The mask test goes below that and reads the GL state back itself.
 */
#include "engine/gfx/DrawRecord.h"

#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include <set>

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
        // The canvas was drawn when its sprite was visited; the nodes added to the stage are drawn
        // only here.
        stage.screenshot();
    }

    Stage stage{{200, 200}};
    // A reference to the live record, which grows with later drawing; a test that needs an earlier
    // state has to copy it.
    const DrawRecord& drawn = Renderer::instance().drawn();
};

TEST_F(DrawRecordTest, TheRendererNotesEachKindOnceAndAReadRecordKnowsThemAll) {
    drawThreeKinds();
    const std::size_t kinds = drawn.states().size();
    const auto isMasked = [](const PipelineState& state) { return state.maskDepth > 0; };
    // Without these three the comparisons below could pass on a record that lacks the kinds they
    // are about.
    ASSERT_TRUE(std::ranges::any_of(drawn.states(), &PipelineState::onTarget));
    ASSERT_TRUE(std::ranges::any_of(drawn.states(), [](const auto& state) { return state.invertsMask; }));
    ASSERT_TRUE(std::ranges::any_of(drawn.states(), isMasked));
    // The same scene again brings no new kind, so the size must stay.
    stage.screenshot();
    EXPECT_EQ(drawn.states().size(), kinds);

    stage.writeFile("draws.txt", drawn.toJson());
    DrawRecord read = DrawRecord::load("draws.txt");
    EXPECT_EQ(read.states(), drawn.states());
    EXPECT_EQ(read.programs(), drawn.programs());
    for (const PipelineState& state : drawn.states()) {
        // A state names its program by index into the list of the record it came from.
        EXPECT_TRUE(read.contains(drawn.programs()[state.program], state));
    }

    // splitAt changes the record it is called on: that one keeps the states before the given frame
    // and the rest are returned. A frame beyond all leaves everything in place, and frame 0 moves
    // everything out. The copy lets both ends be tried.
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
    // The filter makes this a state not drawn before, so noting it would show as one more kind.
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
    // The same picture in an ordinary frame does add a kind, which shows that the frame aside had
    // something to note. The count of draw calls starts afresh with the frame.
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
    // Compared exactly, so GL state that the replay changed without the renderer knowing shows up
    // wherever it alters this scene.
    EXPECT_TRUE(std::ranges::equal(stage.screenshot().pixels(), before.pixels()));
}

// The driver compiles its code for the whole state of the stencil and of the colour channels, so a way of masking that
// kept some of what was bound before would miss what the replay made for it.
TEST_F(DrawRecordTest, AWayOfMaskingSetsTheSameStateWhateverWasBoundBefore) {
    // The three arguments of bindMask, in order.
    struct Way {
        std::size_t depth;
        bool shapes;
        bool inverted;
    };
    const std::vector<Way> ways{{1, true, false}, {1, true, true},   {1, false, false},
                                {2, true, true},  {2, false, false}, {3, false, false}};
    // Gathers the stencil state and the colour mask in one vector, so that whole states can be
    // compared and put in a set.
    const auto boundState = [] {
        std::vector<GLint> values;
        for (const GLenum name : {GL_STENCIL_FUNC, GL_STENCIL_REF, GL_STENCIL_VALUE_MASK, GL_STENCIL_WRITEMASK,
                                  GL_STENCIL_FAIL, GL_STENCIL_PASS_DEPTH_FAIL, GL_STENCIL_PASS_DEPTH_PASS,
                                  GL_STENCIL_BACK_FUNC, GL_STENCIL_BACK_VALUE_MASK, GL_STENCIL_BACK_WRITEMASK}) {
            // The slot is added first and its address taken afterwards, so a reallocation cannot
            // leave GL writing to old memory.
            values.push_back(0);
            glGetIntegerv(name, &values.back());
        }
        std::array<GLboolean, 4> channels{};
        glGetBooleanv(GL_COLOR_WRITEMASK, channels.data());
        values.insert(values.end(), channels.begin(), channels.end());
        return values;
    };
    for (const Way& way : ways) {
        // Each way is bound after all six, itself included. The set drops equal states, so a size
        // of one means that what came before left no trace.
        std::set<std::vector<GLint>> bound;
        for (const Way& before : ways) {
            bindMask(before.depth, before.shapes, before.inverted);
            bindMask(way.depth, way.shapes, way.inverted);
            bound.insert(boundState());
        }
        EXPECT_EQ(bound.size(), 1u) << "depth " << way.depth << (way.shapes ? ", shaping" : ", drawn through");
    }
    // As a context starts.
    bindMask(0, false, false);
    glStencilMask(0xff);
    glStencilFunc(GL_ALWAYS, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

TEST_F(DrawRecordTest, AMalformedRecordIsEmptyAfterOneLogLine) {
    const std::string program = R"({"vertex": "v", "fragment": "f"})";
    // Complete in itself, so that the text using it can fail only because program 0 is not in the
    // empty list.
    const std::string draw =
        R"("blend": [1, 3], "target": false, "mask": [0, false, false], "textures": [], "frame": 1)";
    // In turn: not an object, a program index out of range, a blend factor out of range, a mask
    // too deep, and a draw with fields left out.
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
    // The log is not cleared between the texts, so five errors stand for one from each.
    EXPECT_EQ(stage.errors().size(), 5u);
    EXPECT_THAT(stage.errors().front(), HasSubstr("draws.txt"));
}

}  // namespace
