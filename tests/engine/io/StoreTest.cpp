/*
 * Checks that saved values outlive restarts, damaged files, full disks and killed processes.
 * Values are set in memory, and a flush writes them to store.json by way of a temporary file; a
 * copy beside it follows once the file has been synced. On opening, an unreadable file is set
 * aside under a numbered name and the copy is used in its place. Failures the player should know
 * of reach a handler when the scheduler next runs on the main thread. The store is a single shared
 * instance, so the tests reload it or reopen its folder to stand for a new run.
 */
#include "engine/io/Store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/SaveFolder.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class StoreTest : public testing::Test {
protected:
    // Sets one value and flushes at once, which makes this one attempt at writing the file unless
    // a batch is open or nothing has changed.
    void save(int sunshine) {
        store.setInt("sunshine", sunshine);
        store.flush();
    }

    // Members are built in the order they are declared, so the sandbox is in place before `file`
    // asks for the writable path.
    Sandbox sandbox;
    Store& store = Store::instance();
    const std::string file = writablePath() + "store.json";
};

TEST_F(StoreTest, KeepsFlushedValuesOfEveryType) {
    store.setBool("flag", true);
    store.setInt("time", 5'000'000'000);
    store.setFloat("volume", 0.3f);
    store.setString("text", "版本 \"1\"");
    store.flush();
    // Set after the flush and therefore lost in the reload, which leaves the four values counted
    // below.
    store.setInt("unflushed", 1);
    sandbox.reloadStore();

    EXPECT_TRUE(store.readBool("flag"));
    EXPECT_EQ(store.readInt64("time"), 5'000'000'000);
    EXPECT_EQ(store.readFloat("volume"), 0.3f);
    EXPECT_EQ(store.readString("text"), "版本 \"1\"");
    EXPECT_EQ(store.values().size(), 4u);
}

TEST_F(StoreTest, AValueOfAnotherTypeIsLoggedOnceAndKeptUntilItsKeyIsSet) {
    // "twice" appears two times on purpose; the later value, 47, is the one that counts.
    sandbox.writeFile(file, R"({"text": "47", "list": [47], "nothing": null, "bag": {"a": 1}, "flag": true,
                                "spaced": " 47", "real": 4.5, "number": 1, "twice": 3, "twice": 47})");
    sandbox.reloadStore();

    // A text that is exactly a number still reads as that number, but is logged. With a space
    // before it, or as a real with a fraction, it gives the fallback 7 instead of being trimmed or
    // rounded.
    const struct {
        const char* key;
        int asInt;
        bool logged;
    } cases[] = {
        {"text", 47, true},  {"list", 7, true}, {"nothing", 7, true}, {"bag", 7, true},     {"flag", 7, true},
        {"spaced", 7, true}, {"real", 7, true}, {"number", 1, false}, {"twice", 47, false}, {"absent", 7, false},
    };
    // The second round must add no log lines.
    for (int time = 0; time < 2; ++time) {
        for (const auto& [key, asInt, logged] : cases) EXPECT_EQ(store.readInt(key, 7), asInt) << key;
    }
    EXPECT_EQ(store.readFloat("text"), 47);
    EXPECT_EQ(store.readFloat("number", 0.5f), 1);
    EXPECT_FALSE(store.readBool("number"));
    EXPECT_EQ(store.readString("number", "0"), "0");
    // One line for each key, naming it and the file.
    const std::vector<std::string> errors = sandbox.errors();
    for (const auto& [key, asInt, logged] : cases) {
        const std::string named = std::string("saved ") + key + ' ';
        const auto count = std::ranges::count_if(errors, [&](const std::string& line) {
            return line.find(named) != std::string::npos && line.find(file) != std::string::npos;
        });
        // "number" reads well as an integer but not as a bool or a string, which together cost it
        // one line. "twice" gets its line for being repeated. With the seven rows marked as
        // logged, that makes nine.
        EXPECT_EQ(count, logged || key == std::string_view("twice") || key == std::string_view("number")) << key;
    }
    EXPECT_EQ(errors.size(), 9u);

    // What cannot be read is written back as it was, until its key is set.
    store.setInt("text", 48);
    store.setInt("other", 1);
    store.flush();
    // Parsed straight from the disk, since reading through the store would show fallbacks in place
    // of the raw values.
    const Json kept = Json::parse(readFile(file).value_or("{}"));
    EXPECT_EQ(kept.value("text", Json()), 48);
    EXPECT_EQ(kept.value("list", Json()), Json::parse("[47]"));
    EXPECT_EQ(kept.value("bag", Json()), Json::parse(R"({"a": 1})"));
    EXPECT_TRUE(kept.contains("nothing"));
    store.setInt("list", 5);
    store.flush();
    sandbox.reloadStore();
    EXPECT_EQ(store.readInt("list"), 5);
}

TEST_F(StoreTest, IsNotRewrittenWhenUnchanged) {
    save(4);
    // With the file gone, a needless write would show by bringing it back.
    std::filesystem::remove(file);
    save(4);
    EXPECT_FALSE(fileExists(file));
    save(0);
    EXPECT_TRUE(fileExists(file));
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    save(4);
    save(9);
    // The first text is cut short, while the second is valid JSON but not an object. Damaged files
    // are numbered, so the second does not replace the first.
    for (const char* damage : {R"({"sunshine": 1)", "[]"}) {
        sandbox.writeFile(file, damage);
        sandbox.reloadStore();
        EXPECT_EQ(store.readInt("sunshine"), 9);
    }
    EXPECT_EQ(readFile(file + ".damaged-1"), R"({"sunshine": 1)");
    EXPECT_EQ(readFile(file + ".damaged-2"), "[]");
    EXPECT_EQ(sandbox.errors().size(), 2u);
}

// What the player is told of, once the main thread has run.
class FailureRecord {
public:
    // The handler holds `this`, so the record cannot be copied and must remove the handler when it
    // ends. The destructor runs the scheduler first, so that reports still waiting arrive while
    // there is a handler to take them.
    FailureRecord() {
        setSaveFailureHandler([this](SaveFailure failure) { m_told.push_back(failure); });
    }
    FailureRecord(const FailureRecord&) = delete;
    FailureRecord& operator=(const FailureRecord&) = delete;
    ~FailureRecord() {
        Scheduler::instance().update(0);
        setSaveFailureHandler({});
    }

    // Reports wait in the scheduler until it runs, so it is run here before the list is handed
    // over and emptied.
    std::vector<SaveFailure> take() {
        Scheduler::instance().update(0);
        return std::exchange(m_told, {});
    }

private:
    std::vector<SaveFailure> m_told;
};

TEST_F(StoreTest, ADamagedSaveGivesWayToItsCopyAndOnlyALossIsTold) {
    constexpr std::string_view kFolder = "a folder";
    constexpr std::string_view kLoop = "a link to itself";
    // It parses, but is far beyond anything the game writes.
    const std::string huge = R"({"sunshine": 1, "junk": ")" + std::string(kSaveSizeLimit, 'x') + "\"}";
    // A loss costs one line more than the files set aside: two damaged files give three lines. A
    // missing save with a good copy is logged but not told, and with neither file there is nothing
    // to report, as on a first run.
    const struct {
        const char* saved;  // Null for none.
        const char* copied;
        int sunshine;
        bool lost;
        int setAside;
        std::size_t lines;
    } cases[] = {
        {R"({"sunshine": 1)", R"({"sunshine": 9})", 9, false, 1, 1},
        {kFolder.data(), R"({"sunshine": 9})", 9, false, 1, 1},
        {kLoop.data(), R"({"sunshine": 9})", 9, false, 1, 1},
        {huge.c_str(), R"({"sunshine": 9})", 9, false, 1, 1},
        {nullptr, R"({"sunshine": 9})", 9, false, 0, 1},
        {R"({"sunshine": 1)", "[]", 0, true, 2, 3},
        {"", nullptr, 0, true, 1, 2},
        {nullptr, "{", 0, true, 1, 2},
        {nullptr, huge.c_str(), 0, true, 1, 2},
        {nullptr, nullptr, 0, false, 0, 0},
    };
    for (const auto& [saved, copied, sunshine, lost, setAside, lines] : cases) {
        SCOPED_TRACE(testing::Message() << std::string_view(saved ? saved : "none").substr(0, 20) << " with "
                                        << std::string_view(copied ? copied : "none").substr(0, 20));
        // The folder is closed while its contents are swapped, so that the opening below meets
        // just the files of this row.
        closeSaveFolder();
        for (const auto& entry : std::filesystem::directory_iterator(sandbox.dataFolder()))
            std::filesystem::remove_all(entry);
        // Compares the text and not the pointer, because kFolder is a string_view.
        if (saved && saved == kFolder) {
            std::filesystem::create_directory(file);
        } else if (saved && saved == kLoop) {
            // A link that leads to its own name exists but can never be opened.
            std::filesystem::create_symlink("store.json", file);
        } else if (saved) {
            sandbox.writeFile(file, saved);
        }
        if (copied) sandbox.writeFile(file + ".copy", copied);
        sandbox.clearRecord();
        ASSERT_TRUE(openSaveFolder(sandbox.dataFolder()));
        // Made after the folder was opened, so a loss found during opening has to wait for a
        // handler instead of being dropped.
        FailureRecord record;

        EXPECT_EQ(store.readInt("sunshine"), sunshine);
        EXPECT_EQ(sandbox.errors().size(), lines);
        EXPECT_EQ(record.take(), lost ? std::vector{SaveFailure::CannotRead} : std::vector<SaveFailure>{});
        int kept = 0;
        // The extension is what follows the last dot, so this counts both store.json.damaged-1 and
        // store.json.copy.damaged-1.
        for (const auto& entry : std::filesystem::directory_iterator(sandbox.dataFolder()))
            kept += entry.path().extension() == ".damaged-1";
        EXPECT_EQ(kept, setAside);
        // The rest of the run saves as ever.
        save(sunshine + 1);
        sandbox.reloadStore();
        EXPECT_EQ(store.readInt("sunshine"), sunshine + 1);
        EXPECT_THAT(record.take(), IsEmpty());
    }
}

TEST_F(StoreTest, EachKindOfFailureIsToldOnceARunAlsoWhenItCameBeforeTheHandler) {
    // The temporary file that every save is written to first cannot be made.
    std::filesystem::create_directory(file + ".tmp");
    save(5);
    save(6);
    {
        FailureRecord record;
        EXPECT_THAT(record.take(), ElementsAre(SaveFailure::CannotWrite));
        save(7);
        // With the copy damaged too, a reload has nothing to fall back on and becomes a real loss.
        // It happens twice but is told once, and the failed save(7) adds nothing, as its kind was
        // already told.
        sandbox.writeFile(file + ".copy", "{");
        for (int time = 0; time < 2; ++time) {
            sandbox.writeFile(file, "{");
            sandbox.reloadStore();
        }
        EXPECT_THAT(record.take(), ElementsAre(SaveFailure::CannotRead));
    }

    // Opening the folder starts a new run, in which the same kind of failure is told again. The
    // folder in the temporary file's place is still there, so save(8) fails as well.
    ASSERT_TRUE(openSaveFolder(sandbox.dataFolder()));
    FailureRecord nextRun;
    save(8);
    EXPECT_THAT(nextRun.take(), ElementsAre(SaveFailure::CannotWrite));
}

TEST_F(StoreTest, ChangesThatBelongTogetherAreWrittenAsOne) {
    save(1);
    const auto onDisk = [this](const char* key) { return Json::parse(readFile(file).value_or("{}")).value(key, 0); };
    {
        const Store::Batch outer;
        store.setInt("price", 2);
        // Inside a batch a flush only waits. The end of the inner batch writes nothing either; the
        // file changes when the outermost one ends, with both values together.
        store.flush();
        {
            const Store::Batch inner;
            save(2);
        }
        EXPECT_EQ(onDisk("sunshine"), 1);
    }
    EXPECT_EQ(onDisk("sunshine"), 2);
    EXPECT_EQ(onDisk("price"), 2);
}

TEST_F(StoreTest, ClosingWithABatchOpenIsAnErrorAndTheNextOpenStartsClean) {
    save(1);
    const auto onDisk = [this] { return Json::parse(readFile(file).value_or("{}")).value("sunshine", 0); };
    {
        const Store::Batch unfinished;
        save(2);
        store.close();
        EXPECT_THAT(sandbox.errors(), ElementsAre(HasSubstr("batch")));
        // Half a batch is not written.
        EXPECT_EQ(onDisk(), 1);

        // Reopening forgets the open batch, so save(3) is written although `unfinished` still
        // exists.
        sandbox.reloadStore();
        save(3);
        EXPECT_EQ(onDisk(), 3);
    }
    // The batch of the file before counts no more.
    {
        // `unfinished` has ended by now, after the reopening, and must not have lowered the new
        // count of open batches. Otherwise this batch would fail to hold back save(4).
        const Store::Batch batch;
        save(4);
        EXPECT_EQ(onDisk(), 3);
    }
    EXPECT_EQ(onDisk(), 4);
}

TEST_F(StoreTest, ANumberOutOfRangeReadsAsTheFallbackAfterOneLogLine) {
    // The first number is beyond 64 signed bits, the second fits only in 64, and the third is the
    // lowest that 64 bits can hold.
    sandbox.writeFile(file, R"({"huge": 18446744073709551615, "wide": 5000000000, "low": -9223372036854775808,
                               "fine": -7})");
    sandbox.reloadStore();
    const std::tuple<const char*, int, std::int64_t> cases[] = {
        {"huge", 3, 3}, {"wide", 3, 5'000'000'000}, {"low", 3, INT64_MIN}, {"fine", -7, -7}};
    for (int time = 0; time < 2; ++time) {
        for (const auto& [key, asInt, asInt64] : cases) {
            EXPECT_EQ(store.readInt(key, 3), asInt) << key;
            EXPECT_EQ(store.readInt64(key, 3), asInt64) << key;
        }
    }
    // "huge" fails both as a 32-bit and as a 64-bit integer, in two rounds, and still gets a
    // single line.
    EXPECT_THAT(sandbox.errors(), ElementsAre(HasSubstr("huge"), HasSubstr("wide"), HasSubstr("low")));
    EXPECT_EQ(store.readFloat("huge"), 18446744073709551615.0f);
}

TEST_F(StoreTest, AFullDiskLeavesTheOldSaveAndIsReportedOnce) {
    save(4);
    const auto before = readFile(file);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Files may grow to five bytes only, which stands in for a full disk. The hard limit stays as
    // it was, so that the soft one can be raised again afterwards.
    const rlimit tiny{5, limit.rlim_max};
    // Passing the limit raises this signal, which by default ends the process; ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    save(5);
    save(6);
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(store.readInt("sunshine"), 6);
    EXPECT_EQ(readFile(file), before);
    EXPECT_THAT(sandbox.errors(), ElementsAre(HasSubstr(file)));

    // Nothing was set since the failure, yet this flush must write: a failed save leaves its
    // changes pending.
    store.flush();
    sandbox.reloadStore();
    EXPECT_EQ(store.readInt("sunshine"), 6);
}

TEST_F(StoreTest, IsWholeWheneverTheProcessDies) {
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Only the child enters this loop, and it never leaves it; the kill below ends it. Both
        // keys get the same count before each flush, so a file with different counts would be a
        // mix of two saves.
        for (int count = 0; child == 0; ++count) {
            store.setInt("twin", count);
            save(count);
        }
        // Grows from 2000 to 9030 microseconds, so that the kill falls at a different point of the
        // saving each round.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 370 * round));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that nothing writes while the file is read.
        waitpid(child, nullptr, 0);
        sandbox.reloadStore();
        EXPECT_EQ(store.readInt("sunshine"), store.readInt("twin"));
    }
    EXPECT_THAT(sandbox.errors(), IsEmpty());
}

// Holds back the syncs asked for after it until `open`.
class SyncGate {
public:
    SyncGate() {
        // Syncs run in turn, so this one blocks those queued behind it. The work captures its own
        // share of the future and does not touch the gate.
        afterSyncs("gate", [opened = m_opened.get_future().share()] { opened.wait(); });
    }
    // Opens even when a test leaves early, or the waiting work would block for good.
    ~SyncGate() { open(); }

    void open() {
        // Setting a promise twice throws, so the flag lets `open` be called again by the
        // destructor.
        if (!std::exchange(m_isOpen, true)) m_opened.set_value();
    }

private:
    std::promise<void> m_opened;
    bool m_isOpen = false;
};

TEST_F(StoreTest, AFlushWaitsForNoSyncAndTheCopyFollowsTheSyncedFile) {
    save(4);
    // The copy must hold 4 before the gate shuts, or the check on the old copy below would depend
    // on timing.
    waitForSyncs();
    SyncGate gate;
    save(5);
    save(6);
    // The gate is still shut, so the flushes wrote the file without waiting for a sync, while the
    // copy stays behind at 4.
    EXPECT_THAT(readFile(file).value_or(""), HasSubstr("6"));
    EXPECT_THAT(readFile(file + ".copy").value_or(""), HasSubstr("4"));

    gate.open();
    waitForSyncs();
    EXPECT_THAT(readFile(file + ".copy").value_or(""), HasSubstr("6"));
}

TEST(Syncs, WorkThatHasNotBegunIsReplacedByTheNextOfItsKeyAndKeepsItsTurn) {
    // Filled by the queued work through a reference, so it outlives the gate and is read only
    // after waitForSyncs.
    std::vector<int> done;
    {
        SyncGate gate;
        afterSyncs("a", [&] { done.push_back(1); });
        afterSyncs("b", [&] { done.push_back(2); });
        afterSyncs("a", [&] { done.push_back(3); });
    }
    waitForSyncs();
    // The third call replaces the first but keeps its place ahead of "b", hence 3 before 2.
    EXPECT_THAT(done, ElementsAre(3, 2));
}

TEST_F(StoreTest, WorksInMemoryWhenTheFolderCannotBeMade) {
    // A plain file stands where a folder is needed, so the path below it cannot be made. Opening
    // still succeeds, and the two saves add no further errors.
    sandbox.writeFile("in the way", "");
    ASSERT_TRUE(openSaveFolder(sandbox.assetFolder() / "in the way/saves"));
    save(4);
    save(5);
    EXPECT_EQ(store.readInt("sunshine"), 5);
    EXPECT_EQ(sandbox.errors().size(), 1u);
}

TEST_F(StoreTest, ASecondCopyOfTheGameIsRefused) {
    // The child lets go of its share of the lock, which the parent keeps.
    const auto startSecondCopy = [this] {
        // EXPECT_EXIT looks for the message in the child's stderr, so the log must not go to a
        // sink set by the test.
        setLogSink({});
        // Leaves without running destructors, so the child does not clean up what the parent is
        // still using.
        _exit(openSaveFolder(sandbox.dataFolder()) ? 0 : 1);
    };
    EXPECT_EXIT(startSecondCopy(), testing::ExitedWithCode(1), "already running");
    closeSaveFolder();
    EXPECT_EXIT(startSecondCopy(), testing::ExitedWithCode(0), "");
}

}  // namespace
