#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "data/FlowerConfig.h"
#include "data/IRCManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "play/Play.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

using SceneType = SceneEnter::SceneType;

enum class Harm { Emptied, CutInHalf, Garbled, Swapped };
constexpr const char* kHarmNames[] = {"Emptied", "CutInHalf", "Garbled", "Swapped"};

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
template <SceneType kScene>
void toTheMapInstead(Play& game) {
    game.enter(SceneType::Map);
    for (int visit = 0; visit < 2; ++visit) {
        SceneEnter::getInstance()->enterScene(kScene);
        game.waitForScene("LoadingScene");
        game.waitForScene("MapScene");
    }
    EXPECT_EQ(game.javaCalls("popAlertDialog").size(), 1u);
}

// So that no dialog opens over the map as it arrives.
void haveHadTodaysGifts(Play& game) {
    game.prepareSave([&](Store& save) {
        save.setBool("firstLaunch", false);
        save.setInt("key_last_get_day", static_cast<int>(game.options.clock / kDay));
    });
}

// The map is where every module is entered, so it stays without its bar, and still leads home.
void homeFromTheBareMap(Play& game) {
    haveHadTodaysGifts(game);
    // And the guide's hand has nowhere left to hold her.
    game.prepareSave([](Store& save) {
        for (const SceneType module : {SceneType::Spa, SceneType::MakeUp, SceneType::DressUp, SceneType::Garden})
            save.setBool(formatText("module_%d", static_cast<int>(module)), true);
    });
    game.enter(SceneType::Map);
    game.wait(1);
    game.tap("btn_home");
    game.waitForScene("HomeScene");
    EXPECT_THAT(game.javaCalls("popAlertDialog"), testing::IsEmpty());
}

void fromTheBareMapIntoTheSpa(Play& game) {
    // She has seen no module yet: the map stands at its left end, by the spa, and would send the guide's hand there.
    haveHadTodaysGifts(game);
    game.enter(SceneType::Map);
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

// Flower 10's row is lost with the second half of the table, and flower 1's is whole.
TEST_F(Damaging, AFlowerTableCutInHalfGivesNoLevelAway) {
    constexpr int kSunshine = 500;
    constexpr int kWholeRow = 1;
    constexpr int kLostRow = 10;
    constexpr int kUnwateredLostRow = 9;
    damage("content/floriculture/flower_level_data.csv", Harm::CutInHalf);
    prepareSave([&](Store& save) {
        save.setBool("key_is_first_init_floriculture", false);
        save.setInt("data_key_vgc", kSunshine);
        for (const int id : {kWholeRow, kLostRow, kUnwateredLostRow}) save.setInt(formatText("LEVEL_KEY_%d", id), 2);
        // Both were watered and paid for a day ago.
        for (const int id : {kWholeRow, kLostRow}) {
            save.setBool(formatText("WATERED_KEY_%d", id), true);
            save.setBool(formatText("SUNSHINE_KEY_%d", id), true);
            save.setString(formatText("ACTIVE_KEY_%d", id), std::to_string(options.clock - kDay));
        }
    });
    enter(SceneType::Garden);
    wait(2);

    EXPECT_EQ(FlowerInfo::storedLevel(kWholeRow), 3);
    EXPECT_EQ(FlowerInfo::storedLevel(kLostRow), 2);
    Node* unwatered = findAll(ofType("Flower")).at(kUnwateredLostRow - 1).node;
    for (const char* button : {"btn_water", "btn_sunshine"}) EXPECT_FALSE(unwatered->find(button)->isShown()) << button;
    EXPECT_EQ(IRCManager::getInstance()->getTotalVGC(), kSunshine);
    EXPECT_THAT(errors, Contains(HasSubstr("flower_level_data.csv")));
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

INSTANTIATE_TEST_SUITE_P(
    File, Damaged,
    testing::Values(Damage{"res/dress.csb", Harm::Emptied, toTheMapInstead<SceneType::DressUp>},
                    Damage{"animation/dress/skeleton.json", Harm::Garbled, toTheMapInstead<SceneType::DressUp>},
                    Damage{"animation/dress/skeleton.atlas", Harm::CutInHalf, toTheMapInstead<SceneType::DressUp>},
                    Damage{"animation/dress/skeleton.png", Harm::Swapped, toTheMapInstead<SceneType::DressUp>},
                    Damage{"animation/map/map.ExportJson", Harm::CutInHalf, fromTheBareMapIntoTheSpa},
                    // The button bars: a screen that would have no way off it by touch.
                    Damage{"res/btn_ui.csb", Harm::CutInHalf, toTheMapInstead<SceneType::Spa>},
                    Damage{"res/btn_ui.csb", Harm::Garbled, toTheMapInstead<SceneType::MakeUp>},
                    Damage{"res/btn_ui.csb", Harm::Swapped, toTheMapInstead<SceneType::DressUp>},
                    Damage{"res/flowers_btn_ui.csb", Harm::Emptied, toTheMapInstead<SceneType::Garden>},
                    Damage{"res/map_btn_ui.csb", Harm::CutInHalf, homeFromTheBareMap}),
    [](const testing::TestParamInfo<Damage>& info) {
        std::string name = info.param.asset;
        std::ranges::replace_if(
            name, [](unsigned char c) { return !std::isalnum(c); }, '_');
        return name + '_' + kHarmNames[static_cast<int>(info.param.harm)];
    });

}  // namespace
