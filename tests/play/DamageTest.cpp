#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "play/Play.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

enum class Harm { Emptied, CutInHalf, Garbled, Swapped };

// What a swapped file holds instead: a file of another kind.
constexpr const char* kOtherKind = "res/sun.csb";

// A shipped file damaged as a full disk, a broken download or a stray write leaves it.
struct Damage {
    const char* asset;
    Harm harm;
    // Where the player meets it, and the way on that must be left.
    void (*play)(Play&);
};

constexpr int kFirstAreaTag = 1000;
constexpr int kDay = 86400;

// Twice, and she is told once.
void toTheDressUpAndBack(Play& game) {
    game.enter(SceneEnter::SceneType::Map);
    for (int visit = 0; visit < 2; ++visit) {
        SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::DressUp);
        game.waitForScene("LoadingScene");
        game.waitForScene("MapScene");
    }
    EXPECT_EQ(game.javaCalls("popAlertDialog").size(), 1u);
}

void outOfTheGardenByTheBackKey(Play& game) {
    game.enter(SceneEnter::SceneType::Garden);
    game.back();
    game.waitForScene("MapScene");
}

void fromTheBareMapIntoTheSpa(Play& game) {
    // She has had today's bonus and seen no module yet: the map stands at its left end, by the spa, and would send
    // the guide's hand there.
    game.prepareSave([&](Store& save) {
        save.setBool("firstLaunch", false);
        save.setInt("key_last_get_day", static_cast<int>(game.options.clock / kDay));
    });
    game.enter(SceneEnter::SceneType::Map);
    game.wait(2);
    const auto isArea = [](const NodeInfo& node) { return node.tag >= kFirstAreaTag && node.tag < kFirstAreaTag + 4; };
    EXPECT_EQ(game.findAll(isArea).size(), 4u);
    game.tap(game.find(tagged(kFirstAreaTag + 1)));
    game.waitForScene("SpaScene");
}

class Damaging : public Play {
protected:
    Damaging() {
        setLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~Damaging() override { setLogSink({}); }

    static std::string builtBytes(const char* asset) {
        std::ifstream in(std::filesystem::path(SUNPETAL_ASSET_ROOT) / asset, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void damage(const char* asset, Harm harm) {
        std::string bytes = builtBytes(asset);
        loseAsset(asset);
        switch (harm) {
            case Harm::Emptied: bytes.clear(); break;
            case Harm::CutInHalf: bytes.resize(bytes.size() / 2); break;
            case Harm::Garbled:
                for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
                break;
            case Harm::Swapped: bytes = builtBytes(kOtherKind); break;
        }
        std::ofstream(options.assets / asset, std::ios::binary) << bytes;
    }

    std::vector<std::string> errors;
};

class Damaged : public Damaging, public testing::WithParamInterface<Damage> {};

TEST_P(Damaged, SaysWhichFileAndLeavesAWayOn) {
    damage(GetParam().asset, GetParam().harm);
    GetParam().play(*this);
    EXPECT_THAT(errors, Contains(HasSubstr(GetParam().asset)));
}

TEST_F(Damaging, TheMapsHandPassesOverAModuleThatCannotBeBuilt) {
    damage("res/dress.csb", Harm::Emptied);
    prepareSave([&](Store& save) {
        save.setBool("firstLaunch", false);
        save.setInt("key_last_get_day", static_cast<int>(options.clock / kDay));
        for (const int module : {2, 3}) save.setBool(formatText("module_%d", module), true);
    });
    const auto handPointsAt = [&](int area) {
        return shows("hand") && find("hand").box.origin() == find(tagged(kFirstAreaTag + area)).box.center();
    };
    enter(SceneType::Map);
    waitUntil([&] { return handPointsAt(2); }, 2);

    tap(find(tagged(kFirstAreaTag + 2)));
    waitForScene("LoadingScene");
    waitForScene("MapScene");
    waitUntil([&] { return handPointsAt(3); }, 2);
}

INSTANTIATE_TEST_SUITE_P(File, Damaged,
                         testing::Values(Damage{"res/dress.csb", Harm::Emptied, toTheDressUpAndBack},
                                         Damage{"animation/dress/skeleton.json", Harm::Garbled, toTheDressUpAndBack},
                                         Damage{"animation/dress/skeleton.atlas", Harm::CutInHalf, toTheDressUpAndBack},
                                         Damage{"animation/dress/skeleton.png", Harm::Swapped, toTheDressUpAndBack},
                                         Damage{"res/flowers_btn_ui.csb", Harm::Emptied, outOfTheGardenByTheBackKey},
                                         Damage{"animation/map/map.ExportJson", Harm::CutInHalf,
                                                fromTheBareMapIntoTheSpa}),
                         [](const testing::TestParamInfo<Damage>& info) {
                             std::string name = info.param.asset;
                             std::ranges::replace_if(
                                 name, [](unsigned char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
