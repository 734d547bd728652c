#include "playtest/PicturesRecord.h"

#include <gmock/gmock.h>

#include <optional>

#include "engine/gfx/TextureCache.h"
#include "engine/io/Json.h"
#include "engine/scene/Node.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The garden builds each flower, and a bloomed flower builds its spirit: what the inner build loads counts for the
// outer one too, and the outer one goes on being recorded once the inner one is over.
TEST(PicturesRecordTest, BuildsWithinBuildsCountForBothAndLoadsOutsideABuildForNone) {
    Stage stage({64, 64});
    for (const char* path : {"a.png", "b.png", "c.png", "d.png"}) stage.writePicture(path, {4, 4});
    TextureCache& cache = TextureCache::instance();
    const Ref<Texture> cached = cache.load("a.png");
    const PicturesRecord record;
    PicturesAhead& ahead = PicturesAhead::instance();
    ahead.build("outer", [&] {
        cache.load("a.png");
        ahead.build("inner", [&] {
            cache.load("b.png");
            return static_cast<Node*>(nullptr);
        });
        cache.load("c.png");
        return static_cast<Node*>(nullptr);
    });
    cache.load("d.png");

    const Json loaded = Json::parse(record.loadedJson());
    EXPECT_EQ(loaded.at("outer"), Json({"a.png", "b.png", "c.png"}));
    EXPECT_EQ(loaded.at("inner"), Json({"b.png"}));
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_THAT(record.decoded().at("outer"), ElementsAre("b.png", "c.png"));
    EXPECT_THAT(record.decoded().at("inner"), ElementsAre("b.png"));
}

// A build after the record has gone must not reach it.
TEST(PicturesRecordTest, BuildsAreNotHeardOnceItHasGone) {
    Stage stage({64, 64});
    stage.writePicture("a.png", {4, 4});
    std::optional<PicturesRecord> record(std::in_place);
    record.reset();
    const Texture* built =
        PicturesAhead::instance().build("after", [] { return TextureCache::instance().load("a.png"); });
    EXPECT_EQ(built, TextureCache::instance().find("a.png"));
    EXPECT_NE(built, nullptr);
}

}  // namespace
