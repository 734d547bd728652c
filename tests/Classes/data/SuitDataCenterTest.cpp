/*
 * Checks how suits come to be owned, as daily gifts, for sunshine or through a flower in bloom,
 * and how gift progress is kept in a property list with a copy beside it. The tests call launch()
 * to start a fresh SuitDataCenter on whatever is on disk, act on it, then launch again to see what
 * was saved. The later tests replace the progress file with broken ones and follow which file is
 * used, which is set aside and what is logged.
 */
#include "data/SuitDataCenter.h"

#include <gmock/gmock.h>

#include "data/IRCManager.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SaveFolder.h"
#include "engine/io/Store.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

class SuitDataCenterTest : public testing::Test {
protected:
    SuitDataCenterTest() {
        // Suits A and B are gifts, with an obtain type of 0 or none at all; sun is bought for 40
        // sunshine and bloom needs flower 7, written as 07. The type of odd matches none of these
        // ways, so it is neither a gift nor owned.
        sandbox.writeFile(
            "configs/suitInfo.csv",
            "id,sort,type,coin,obtainType,associateFlowerID\r\n"
            "A,suit,0,0,0,\r\nB,suit,0,0,,\r\nsun,suit,2,-40,2,\r\nbloom,suit,0,0,3,07\r\nodd,suit,0,0,1,\r\n");
    }

    // Stands for a restart of the game. The IRCManager is shared by the whole process, so it has
    // to be cleared along with the store, or items from the last run would answer. Call it before
    // claim() or owned(), as suits is empty until then.
    void launch() {
        sandbox.reloadStore();
        IRCManager::getInstance()->clearDatas();
        suits.emplace();
    }

    void claim(int times) {
        for (int count = 0; count < times; ++count) suits->flushCurrentGiftSuitStatus();
    }

    // An x for each component that is owned.
    std::string owned(const std::string& id) const {
        // The marks follow the order of getAllSuitComponentNames(), in which dress is the last of
        // eight.
        std::string marks;
        for (const auto& name : suits->getAllSuitComponentNames())
            marks += suits->isComponentPresented(id, name) ? 'x' : '.';
        return marks;
    }

    // Has to come before progressFile, whose path is taken when that member is initialized.
    Sandbox sandbox;
    std::optional<SuitDataCenter> suits;
    const std::string progressFile = writablePath() + "GiftSuitPersistenceFileName.plist";
};

TEST_F(SuitDataCenterTest, SuitsAreOwnedBySunshineOrByAFlowerInBloom) {
    launch();
    EXPECT_EQ(suits->getGiftSuitCount(), 2);
    EXPECT_EQ(suits->suitIDForIndex(3), "sun");
    // Indices start at 1, and an unknown id gives one more than the number of suits, here 5 + 1.
    EXPECT_EQ(suits->indexForSuitID("none"), 6);
    // Level 7 is one short of bloom, so the suit stays locked until the 8 set below.
    Store::instance().setInt("LEVEL_KEY_7", 7);
    for (const char* id : {"A", "sun", "bloom", "odd", "none"}) EXPECT_FALSE(suits->isSuitPresented(id)) << id;

    Store::instance().setInt("LEVEL_KEY_7", 8);
    IRCManager::getInstance()->purchase("suit", suits->indexForSuitID("sun"));
    launch();
    EXPECT_EQ(owned("sun"), "xxxxxxxx");
    EXPECT_EQ(owned("bloom"), "xxxxxxxx");
}

TEST_F(SuitDataCenterTest, GiftsComeOneComponentAClaimAcrossLaunches) {
    for (const std::string id : {"A", "B"}) {
        // Seven claims hand out eight components, because the last claim gives two: six marks
        // become eight. B starts only after A is complete.
        for (const char* expected :
             {"x.......", "xx......", "xxx.....", "xxxx....", "xxxxx...", "xxxxxx..", "xxxxxxxx"}) {
            // Launching before each claim means that the next component can be known only from
            // what was saved.
            launch();
            EXPECT_FALSE(suits->isSuitPresented(id) || suits->isAllSuitPresented());
            EXPECT_EQ(suits->flushCurrentGiftSuitStatus(), id);
            EXPECT_EQ(owned(id), expected);
        }
    }
    EXPECT_TRUE(suits->isAllSuitPresented());
    // With nothing left to give, a claim returns an empty id and the current component has no
    // name.
    EXPECT_EQ(suits->flushCurrentGiftSuitStatus(), "");
    EXPECT_EQ(suits->getCurrentGiftSuitComponentName(), "");
}

TEST_F(SuitDataCenterTest, AComponentGivenOutOfOrderSetsOnlyItsOwnFlag) {
    launch();
    // A component given by name goes to the gift suit in turn, here A. The name cloak belongs to
    // no component and must change nothing.
    suits->presentGiftSuitComponentWithName("dress");
    suits->presentGiftSuitComponentWithName("cloak");
    suits->presentGiftSuitWithID("B");
    launch();
    EXPECT_EQ(owned("A"), ".......x");
    EXPECT_FALSE(suits->isComponentPresented("A", "cloak"));
    EXPECT_TRUE(suits->isSuitPresented("B"));
    // A keeps its turn although its last component is owned and B is complete, since seven of its
    // components are still to come.
    EXPECT_EQ(suits->flushCurrentGiftSuitStatus(), "A");
}

TEST_F(SuitDataCenterTest, WhatIsNewlyOwnedIsUnviewedUntilLookedAt) {
    launch();
    // The rows build on each other: three claims, then four more, complete A in 3 + 4 = 7. The
    // last gain goes through the IRCManager alone, so the suits have to notice a purchase that
    // they were not told about.
    const std::pair<const char*, std::function<void()>> gains[] = {
        {"A", [this] { claim(3); }}, {"A", [this] { claim(4); }}, {"sun", [] {
                                                                       IRCManager::getInstance()->purchase("suit", 3);
                                                                   }}};
    for (const auto& [id, gain] : gains) {
        EXPECT_TRUE(suits->didViewedAllGiftSuitComponent());
        gain();
        EXPECT_FALSE(suits->didViewedAllGiftSuitComponent());
        suits->viewSuitAllComponent(id);
        // The relaunch shows that having looked at the suit was saved as well.
        launch();
        EXPECT_TRUE(suits->didViewedAllComponent(id));
    }
}

TEST_F(SuitDataCenterTest, AMalformedProgressFileIsSetAsideForItsLastGoodCopyOrTheGiftsStartAgain) {
    const std::string copyFile = progressFile + ".copy";
    // B has no component list, which stands for nothing given yet.
    const Json twoGiven = Json::parse(R"([{"KEY_SUIT_ID": "A", "KEY_SUIT_COMPONENT_DATA": [true, true]},
                                          {"KEY_SUIT_ID": "B"}])");
    enum class Copy { Good, Missing, Damaged };
    // The texts are cut short, empty, or well formed with a root that is not an array; they are to
    // be treated alike.
    for (const char* text : {"<plist><array><dict>", "", "<plist><dict/></plist>", "<plist><true/></plist>"}) {
        for (const Copy copy : {Copy::Good, Copy::Missing, Copy::Damaged}) {
            SCOPED_TRACE(testing::Message() << text << ' ' << static_cast<int>(copy));
            waitForSyncs();
            std::filesystem::remove(copyFile);
            if (copy == Copy::Good) writePropertyList(copyFile, twoGiven);
            if (copy == Copy::Damaged) sandbox.writeFile(copyFile, "<plist><array>");
            sandbox.writeFile(progressFile, text);
            sandbox.clearRecord();
            launch();
            EXPECT_EQ(suits->flushCurrentGiftSuitStatus(), "A");
            // The claim adds one component to what was loaded: the copy holds two, which makes
            // three, while a fresh start has one.
            EXPECT_EQ(owned("A"), copy == Copy::Good ? "xxx....." : "x.......");
            // With a good copy nothing is reported as unreadable. Otherwise there is one such
            // line, even when both files are damaged.
            EXPECT_EQ(sandbox.logged("cannot be read"), copy == Copy::Good ? 0 : 1);
            EXPECT_EQ(fileExists(copyFile + ".damaged-1"), copy == Copy::Damaged);
            // Removed so that the next round's check cannot be met by a file left over from this
            // one.
            std::filesystem::remove(copyFile + ".damaged-1");
        }
    }
    // The first text is still there after the later rounds, so a damaged file set aside earlier is
    // not overwritten.
    EXPECT_EQ(readFile(progressFile + ".damaged-1"), "<plist><array><dict>");
}

TEST_F(SuitDataCenterTest, AFileThatIsMissingOrHoldsWhatTheGameNeverWritesGivesWayToItsCopy) {
    const std::string copyFile = progressFile + ".copy";
    const auto entryOfA = [](const std::string& inside) {
        return "<plist><array><dict><key>KEY_SUIT_ID</key><string>A</string>" + inside + "</dict></array></plist>";
    };
    // The filler alone is as long as the size limit, so the markup around it takes the file over.
    const std::string huge =
        entryOfA("<key>KEY_SUIT_NOTE</key><string>" + std::string(kSaveSizeLimit, 'x') + "</string>");
    // Most of these are well-formed lists with one wrong value: a number for a flag, a string
    // among the flags, a flag for a list, or a key given twice. The log line has to name the key,
    // down to the position in the list.
    const struct {
        std::string saved;  // Empty for none, and "link" for a link to itself.
        const char* named;  // In the line that says what is wrong, if anything more than the file.
    } cases[] = {
        {"", "missing"},
        {"link", nullptr},
        {entryOfA("<key>KEY_SUIT_PRESENTEDFLAG</key><integer>1</integer>"), "KEY_SUIT_PRESENTEDFLAG"},
        {entryOfA("<key>KEY_SUIT_COMPONENT_DATA</key><array><true/><string>yes</string></array>"),
         "KEY_SUIT_COMPONENT_DATA[1]"},
        {entryOfA("<key>KEY_SUIT_COMPONENT_DATA</key><true/>"), "KEY_SUIT_COMPONENT_DATA"},
        {entryOfA("<key>KEY_SUIT_PRESENTEDFLAG</key><false/><key>KEY_SUIT_PRESENTEDFLAG</key><true/>"),
         "KEY_SUIT_PRESENTEDFLAG is given twice"},
        {huge, "bytes"},
    };
    for (const auto& [saved, named] : cases) {
        // Cut short so that a failure in the huge case does not print the whole file.
        SCOPED_TRACE(saved.substr(0, 120));
        waitForSyncs();
        // Clears the progress file, its copy and those set aside, as they share the prefix. A
        // damaged-1 from the round before would otherwise satisfy the check below.
        for (const auto& entry : std::filesystem::directory_iterator(sandbox.dataFolder())) {
            if (entry.path().filename().native().starts_with("Gift")) std::filesystem::remove(entry);
        }
        writePropertyList(copyFile, Json::parse(R"([{"KEY_SUIT_ID": "A", "KEY_SUIT_COMPONENT_DATA": [true, true]},
                                                    {"KEY_SUIT_ID": "B"}])"));
        if (saved == "link") {
            std::filesystem::create_symlink(progressFile, progressFile);
        } else if (!saved.empty()) {
            sandbox.writeFile(progressFile, saved);
        }
        sandbox.clearRecord();
        launch();

        EXPECT_EQ(owned("A"), "xx......");
        const std::vector<std::string> errors = sandbox.errors();
        // An assertion that stops the test, because the next lines read errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], testing::HasSubstr(progressFile));
        if (named) {
            EXPECT_THAT(errors[0], testing::HasSubstr(named));
        }
        // A missing file leaves nothing to set aside, but the link to itself is moved like a
        // damaged file.
        EXPECT_EQ(fileExists(progressFile + ".damaged-1"), !saved.empty());
        // The copy is the file again, and what was given is given no more.
        EXPECT_EQ(suits->flushCurrentGiftSuitStatus(), "A");
        launch();
        EXPECT_EQ(owned("A"), "xxx.....");
    }
}

TEST_F(SuitDataCenterTest, ADamagedEntryKeepsWhatCanStillBeRead) {
    // There is no copy here, so the file itself is used. The entry 7 is skipped, "yes" does not
    // count as a flag, and the 5 costs only its own component while the one after it keeps its
    // place.
    writePropertyList(progressFile, Json::parse(R"([7, {"KEY_SUIT_ID": "B", "KEY_SUIT_PRESENTEDFLAG": "yes",
                                                        "KEY_SUIT_COMPONENT_DATA": [true, 5, true]}])"));
    launch();
    EXPECT_EQ(owned("A"), "........");
    EXPECT_EQ(owned("B"), "x.x.....");
    // A takes 7 claims. B lacks 6 of its 8 components, and as the last claim gives two, 5 are
    // enough.
    claim(7 + 5);
    EXPECT_TRUE(suits->isAllSuitPresented());
}

TEST_F(SuitDataCenterTest, ARunWithoutTheTableHasNoSuitsAndSavesNothing) {
    // The constructor has already written the table, so it is removed before the launch that would
    // read it.
    std::filesystem::remove(sandbox.assetFolder() / "configs/suitInfo.csv");
    launch();
    EXPECT_EQ(suits->getAllSuitCount(), 0);
    EXPECT_EQ(suits->suitIDForIndex(1), "");
    EXPECT_EQ(suits->flushCurrentGiftSuitStatus(), "");
    suits->presentGiftSuitComponentWithName("hair");
    EXPECT_FALSE(fileExists(progressFile));
}

}  // namespace
