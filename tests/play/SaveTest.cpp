// Saves that are damaged or cannot be written, as a player meets them: what is kept, what she is told, and that
// she plays on.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "data/IRCManager.h"
#include "data/SuitDataCenter.h"
#include "engine/io/Files.h"
#include "play/Play.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

constexpr const char* kCannotSave = "The game cannot be saved just now, but you can keep playing.";
constexpr const char* kCannotRead = "Your saved progress could not be read, but you can keep playing from here.";

// Nothing can be made, renamed or removed in the folder while it lasts, whoever runs the game.
class Unwritable {
public:
    explicit Unwritable(fs::path folder) : m_folder(std::move(folder)) {
        fs::permissions(m_folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        setImmutable(true);
    }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    ~Unwritable() {
        setImmutable(false);
        fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::add);
    }

    bool holds() const {
        const fs::path probe = m_folder / "probe";
        const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (file < 0) return true;
        ::close(file);
        ::unlink(probe.c_str());
        return false;
    }

private:
    // Permissions do not bind the system's administrator.
    void setImmutable(bool on) const {
        if (::geteuid() != 0) return;
        const int folder = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (folder >= 0 && ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(folder, FS_IOC_SETFLAGS, &flags);
        }
        if (folder >= 0) ::close(folder);
    }

    fs::path m_folder;
};

class Saves : public Play {
protected:
    static int balance() { return IRCManager::getInstance()->getTotalVGC(); }
    fs::path saved(const std::string& name) const { return options.data / name; }
    void write(const std::string& name, const char* text) const { std::ofstream(saved(name)) << text; }
    std::string text(const std::string& name) const { return readFile(saved(name).native()).value_or("none"); }

    // Her progress so far, with its last good copy.
    void prepareProgress() {
        prepareSave([](Store& save) {
            save.setInt("data_key_vgc", 37);
            save.setBool("module_2", true);
        });
    }

    void startAndPlay() {
        launch();
        waitForScene("HomeScene");
        enter(SceneType::Map);
        wait(1);
    }

    std::optional<Unwritable> locked;
};

}  // namespace

TEST_F(Saves, ADamagedSaveInAFolderThatCannotBeWrittenIsPlayedFromItsCopyAndTheFailureToldOnce) {
    prepareProgress();
    write("store.json", R"({"data_key_vgc": 1)");
    locked.emplace(options.data);
    if (!locked->holds()) GTEST_SKIP() << "This system lets the tests write into any folder";

    startAndPlay();
    EXPECT_EQ(balance(), 37);
    EXPECT_THAT(host().takeShown(), ElementsAre(kCannotSave));
    // She plays on, in memory; later saves fail as well, and are not told again.
    IRCManager::getInstance()->addVGC(3);
    enter(SceneType::Spa);
    wait(1);
    EXPECT_EQ(balance(), 40);
    EXPECT_THAT(host().takeShown(), IsEmpty());
    EXPECT_EQ(text("store.json"), R"({"data_key_vgc": 1)");
}

TEST_F(Saves, AFolderInThePlaceOfTheSaveIsSetAsideAndTheCopyPlayedOn) {
    prepareProgress();
    fs::remove(saved("store.json"));
    fs::create_directory(saved("store.json"));
    earlierRun([&] {
        startAndPlay();
        EXPECT_EQ(balance(), 37);
        IRCManager::getInstance()->addVGC(3);
        EXPECT_THAT(host().takeShown(), IsEmpty());
    });

    startAndPlay();
    EXPECT_EQ(balance(), 40);
    EXPECT_TRUE(fs::is_directory(saved("store.json.damaged-1")));
    EXPECT_THAT(host().takeShown(), IsEmpty());
}

TEST_F(Saves, WhenEverySaveAndCopyIsDamagedTheGameStartsAfreshAndSaysSoOnce) {
    write("store.json", R"({"data_key_vgc": 1)");
    write("store.json.copy", "[]");
    write("GiftSuitPersistenceFileName.plist", "<plist><array><dict>");
    earlierRun([&] {
        startAndPlay();
        EXPECT_EQ(balance(), 0);
        EXPECT_EQ(SuitDataCenter::getInstance()->getCurrentGiftSuitComponentName(), "hair");
        EXPECT_THAT(host().takeShown(), ElementsAre(kCannotRead));
        IRCManager::getInstance()->addVGC(5);
    });

    // What was damaged stays aside, and what she did since is kept.
    startAndPlay();
    EXPECT_EQ(balance(), 5);
    EXPECT_THAT(host().takeShown(), IsEmpty());
    EXPECT_EQ(text("store.json.damaged-1"), R"({"data_key_vgc": 1)");
    EXPECT_EQ(text("store.json.copy.damaged-1"), "[]");
    EXPECT_EQ(text("GiftSuitPersistenceFileName.plist.damaged-1"), "<plist><array><dict>");
}

namespace {

class GiftSaves : public Saves {
protected:
    static constexpr const char* kProgress = "GiftSuitPersistenceFileName.plist";

    // Three daily gifts in an earlier run, which leave the fourth piece of the first suit to come.
    void claimThreeGifts() {
        earlierRun([this] {
            launch();
            waitForScene("HomeScene");
            for (int claim = 0; claim < 3; ++claim) SuitDataCenter::getInstance()->flushCurrentGiftSuitStatus();
        });
        ASSERT_EQ(text(std::string(kProgress) + ".copy"), text(kProgress));
    }

    // What was given is kept, with nothing to tell, and the next gift is the fourth piece.
    void expectTheGiftsKept() {
        startAndPlay();
        EXPECT_EQ(SuitDataCenter::getInstance()->getCurrentGiftSuitComponentName(), "necklace");
        EXPECT_THAT(host().takeShown(), IsEmpty());
        EXPECT_EQ(text(kProgress), text(std::string(kProgress) + ".copy"));
    }
};

}  // namespace

TEST_F(GiftSaves, AMissingProgressFileGivesWayToItsCopy) {
    claimThreeGifts();
    fs::remove(saved(kProgress));
    expectTheGiftsKept();
}

TEST_F(GiftSaves, AProgressFileThatLinksToItselfIsSetAsideForItsCopy) {
    claimThreeGifts();
    fs::remove(saved(kProgress));
    fs::create_symlink(kProgress, saved(kProgress));
    expectTheGiftsKept();
    EXPECT_TRUE(fs::is_symlink(saved(std::string(kProgress) + ".damaged-1")));
}
