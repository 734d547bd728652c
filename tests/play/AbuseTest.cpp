// The game under abuse. These are the short runs; docs/playtest.md says how to make them long.
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "component/helper/NodeHelper.h"
#include "data/Decimal.h"
#include "data/IRCManager.h"
#include "data/SuitDataCenter.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "play/Play.h"
#include "playtest/monkey/Monkey.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

// The fallback applies only when the variable is not set; any text that is set gets parsed.
int countFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? leadingInt(text) : fallback;
}

IRCManager& items() {
    return *IRCManager::getInstance();
}

SuitDataCenter& suits() {
    return *SuitDataCenter::getInstance();
}

// Root may write anywhere, until it gives that up.
void obeyPermissions() {
    // Version 3 splits the capabilities over two 32-bit words, hence the array and the index
    // macro. The sets are read first so that the other capabilities stay as they are. An ordinary
    // user lacks this one already, and clearing it again is allowed.
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(syscall(SYS_capget, &header, sets), 0);
    sets[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    ASSERT_EQ(syscall(SYS_capset, &header, sets), 0);
}

// As on a full disk, a write past it fails half done; the JVM ignores the signal. Answers the earlier limit.
rlim_t limitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The swap puts the new soft limit in place and leaves the old one in the variable to return.
    // The hard limit stays untouched, so the soft one can be raised again later.
    std::swap(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return bytes;
}

class Abuse : public Play {
protected:
    Walker walker{*this};
};

// Starts from a save with a balance of 10 and collects the log. The sink writes into a member, so
// the destructor detaches it before that member dies. It also makes the folder writable again for
// whatever has to clean it up.
class Unwritable : public Abuse {
protected:
    Unwritable() {
        prepareSave([](Store& save) { save.setInt("data_key_vgc", 10); });
        setLogSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    ~Unwritable() override {
        setLogSink({});
        fs::permissions(options.data, fs::perms::owner_all);
    }

    void playAndEarn() {
        walker.goTo(Screen::Spa);
        items().addVGC(5);
        suits().flushCurrentGiftSuitStatus();
        walker.goTo(Screen::Map);
    }
    // Memory must hold 10 + 5 = 15 while the file still says 10. The log and the dialogs are
    // matched whole, so a second complaint about the same trouble fails.
    void expectPlayedOnAndSaidSoOnce() {
        EXPECT_EQ(items().getTotalVGC(), 15);
        EXPECT_EQ(suits().getCurrentGiftSuitComponentName(), "headwear");
        EXPECT_THAT(log, ElementsAre(HasSubstr("Cannot save")));
        EXPECT_THAT(javaCalls("popAlertDialog"), ElementsAre(testing::Contains(HasSubstr("cannot be saved"))));
        EXPECT_THAT(savedText(), HasSubstr("\"data_key_vgc\": 10"));
    }
    std::string savedText() const { return readFile((options.data / "store.json").native()).value(); }

    std::vector<std::string> log;
};

}  // namespace

TEST_F(Abuse, TheMonkeyGetsEverywhereAndBreaksNothing) {
    launch();
    Monkey monkey(*this, 1);
    monkey.play(400, 40);
    EXPECT_THAT(monkey.faults(), IsEmpty()) << testing::PrintToString(monkey.journal());
    // A monkey stuck on one screen might find no faults either, so each screen must have received
    // events.
    for (int screen = 0; screen < kScreenCount; ++screen) EXPECT_GT(monkey.eventsIn(Screen{screen}), 0) << screen;
}

// Causes one fault of each kind before the monkey starts. The expected list is in order and
// complete, so a fault reported twice fails too.
TEST_F(Abuse, TheMonkeyNoticesWhatItWatchesFor) {
    enter(SceneType::Photo);
    NodeHelper::getInstance()->lockScreen();
    items().addVGC(-1000);
    expect(false, "On purpose");
    EXPECT_FALSE(requireFile("nothing.png"));

    Monkey monkey(*this, 1);
    monkey.play(10, 2);
    EXPECT_THAT(monkey.faults(), ElementsAre(HasSubstr("On purpose"), HasSubstr("nothing.png"),
                                             HasSubstr("Negative balance"), HasSubstr("Stuck in PhotoLayer")));
}

TEST_F(Abuse, KilledWhileSavingItRestartsWithItsProgress) {
    earlierRun([this] {
        launch();
        items().purchase("hair", 4);
        suits().flushCurrentGiftSuitStatus();
    });
    struct Shared {
        std::atomic<int> savedBalance;
        std::atomic<bool> isSaving;
    };
    // The mapping is shared, so what the forked game writes here is seen by the test and outlives
    // the kill. Ordinary memory would be copied at the fork.
    auto* shared =
        new (mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Shared;
    // The noted balance was read after the previous addVGC had returned. With 7 noted, a restart
    // may find 7 or 8; finding 6 would mean that a finished save was lost.
    const auto launchAndCheck = [&] {
        launch();
        // The save under way may or may not have been made.
        EXPECT_THAT(items().getTotalVGC() - shared->savedBalance, testing::AnyOf(0, 1));
        EXPECT_EQ(items().isFree("hair", 4), ItemLockKind::Free);
        EXPECT_EQ(suits().getCurrentGiftSuitComponentName(), "headwear");
    };

    std::mt19937 random;
    for (int kills = countFromEnvironment("SUNPETAL_KILLS", 5); kills > 0; --kills) {
        // Cleared before the fork, so that the wait below is for this game's first save and not
        // the last one's.
        shared->isSaving = false;
        // Output still buffered at the fork would be printed by both processes.
        std::fflush(nullptr);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            // An exception must not escape into the test runner of the forked process. Caught here
            // it counts as a failure, which skips the loop and ends the process.
            EXPECT_NO_THROW(launchAndCheck());
            while (!HasFailure()) {
                // The balance goes first: once the flag is up, the test may kill the game at any
                // moment.
                shared->savedBalance = items().getTotalVGC();
                shared->isSaving = true;
                suits().presentGiftSuitComponentWithName("hair");
                items().addVGC(1);
            }
            // _exit does not flush the streams, and the failure messages would be lost.
            std::fflush(nullptr);
            _exit(EXIT_FAILURE);
        }
        while (!shared->isSaving) {
            // waitpid answers 0 while the game runs. If its checks failed it has exited, and
            // waiting for the flag would never end.
            ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "It did not restart as it was";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Up to 30 milliseconds, so that the kills land at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30'000));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    // Each game checks what the kill before it left behind; this checks the last one. The test's
    // own process launches the game here for the first time, so no fork inherits a running one.
    launchAndCheck();
    for (const fs::path& file : fs::directory_iterator(options.data)) {
        EXPECT_THAT(file.filename().native(), testing::Not(HasSubstr("damaged")));
    }
}

TEST_F(Unwritable, WithAReadOnlySaveFolderItPlaysOn) {
    fs::permissions(options.data, fs::perms::owner_read | fs::perms::owner_exec);
    // Must come before the launch, or a game run by root could write to the folder regardless.
    obeyPermissions();
    launch();
    playAndEarn();
    expectPlayedOnAndSaidSoOnce();
}

TEST_F(Unwritable, WithAFullSaveFolderItPlaysOnAndCatchesUpOnceThereIsRoom) {
    launch();
    // The balance entry alone takes 18 characters, so no save fits into 16 bytes. The launch comes
    // first and is not affected.
    const rlim_t room = limitFileSize(16);
    // An exception here would skip the line that lifts the limit again.
    EXPECT_NO_THROW(playAndEarn());
    limitFileSize(room);
    expectPlayedOnAndSaidSoOnce();

    // Quitting saves once more, now with room, and so brings the file up to date.
    quit();
    EXPECT_THAT(savedText(), HasSubstr("\"data_key_vgc\": 15"));
}

TEST_F(Abuse, LapsOfAllScreensLeaveNothingBehind) {
    const auto lap = [this] {
        using enum Screen;
        for (const Screen screen : {Spa, MakeUp, DressUp, Garden, Collage, Home}) walker.goTo(screen);
        // Only the loading screen is the same every time: the others have butterflies.
        tap("btn_play");
        waitForScene("LoadingScene");
        wait(0.5f);
        const PlaytestStats live = stats();
        return std::map<std::string, std::size_t>{
            {"objects", live.objects}, {"listeners", live.listeners}, {"texture bytes", live.textureBytes}};
    };
    launch();
    // The first lap may load things that stay for good, so its figures are dropped and the second
    // lap sets the standard.
    lap();
    const auto settled = lap();
    RecordProperty("settled", testing::PrintToString(settled));
    for (int number = 3; number <= countFromEnvironment("SUNPETAL_LAPS", 3); ++number) {
        ASSERT_EQ(lap(), settled) << "lap " << number;
    }
}
