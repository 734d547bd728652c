// The desktop host's own entry, from its command line to what it tells a player whose game cannot start.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

#include "Classes/depends/rklibrary/BridgeFixture.h"
#include "engine/platform/Runtime.h"

using namespace engine;
using namespace testing;

namespace {

using DesktopHost = Bridges;

TEST_F(DesktopHost, ASecondCopyOnTheSameSavesTellsThePlayerWhyItDoesNotStart) {
    const std::filesystem::path saves = dataFolder() / "in use";
    std::filesystem::create_directories(saves);
    // A flock lock belongs to the open file description, so this one can stand for another copy
    // even though it is taken in the same process. It has to be held until play returns, and
    // closing the descriptor releases it.
    const int otherCopy = ::open(saves.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(otherCopy, LOCK_EX | LOCK_NB), 0);

    const jclass board = env->FindClass("fixtures/NoticeBoard");
    const jstring assets = toJavaString(env, assetFolder().native());
    const jstring data = toJavaString(env, saves.native());
    const jint status = env->CallStaticIntMethod(
        board, env->GetStaticMethodID(board, "play", "(Ljava/lang/String;Ljava/lang/String;)I"), assets, data);
    rethrowJavaException(env);
    for (const jobject local : {jobject(board), jobject(assets), jobject(data)}) env->DeleteLocalRef(local);
    ::close(otherCopy);

    EXPECT_EQ(status, kExitAlreadyRunning);
    EXPECT_THAT(askFixture("NoticeBoard", "shown"), StartsWith("farewell: Sunpetal is already open!\n"));
    EXPECT_THAT(errors(), Contains(HasSubstr("already running")));
}

TEST_F(DesktopHost, TakesAFolderNameAsGivenOrRefusesIt) {
    const jclass board = env->FindClass("fixtures/NoticeBoard");
    const jmethodID dataFolder = env->GetStaticMethodID(board, "dataFolder", "([B)Ljava/lang/String;");
    // The name travels as raw bytes, since turning it into a Java string beforehand could already
    // change or lose what cannot be decoded. The answer is either the folder's name or the text of
    // the refusal.
    const auto parsed = [&](const std::string& name) {
        const jbyteArray bytes = env->NewByteArray(static_cast<jsize>(name.size()));
        env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(name.size()), reinterpret_cast<const jbyte*>(name.data()));
        const auto text = static_cast<jstring>(env->CallStaticObjectMethod(board, dataFolder, bytes));
        rethrowJavaException(env);
        std::string answer = fromJavaString(env, text);
        env->DeleteLocalRef(bytes);
        env->DeleteLocalRef(text);
        return answer;
    };
    for (const char* usable : {"/tmp/saves", "/tmp/Zoë's saves 🌻"}) EXPECT_EQ(parsed(usable), usable);
    // Three ways to break UTF-8: a lone byte that announces a three-byte character, two bytes that
    // occur nowhere in UTF-8, and a lead byte whose continuation is cut off.
    for (const char* undecodable : {"/tmp/Zo\xeb", "/tmp/\xff\xfe", "/tmp/cut \xc3"}) {
        EXPECT_THAT(parsed(undecodable), StartsWith("refused: --data names a folder whose name is not UTF-8 text"))
            << undecodable;
    }
    env->DeleteLocalRef(board);
}

// The game's JVM maps the archive of the classes that it uses, which the build makes, and not the JDK's larger one.
TEST_F(DesktopHost, ItsJvmMapsTheBuildsClassArchive) {
    std::vector<std::string> archives;
    std::ifstream maps("/proc/self/maps");
    // A line for a mapped file ends with its path, so the text after the last slash is the file's
    // name. An archive mapped in several regions is listed several times, which the matchers below
    // allow.
    for (std::string line; std::getline(maps, line);) {
        if (line.ends_with(".jsa")) archives.push_back(line.substr(line.rfind('/') + 1));
    }
    EXPECT_THAT(archives, AllOf(Contains("host.jsa"), Not(Contains("classes.jsa"))));
}

}  // namespace
