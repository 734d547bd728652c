/*
 * Puts the same round of calls to the bridges in different states: never set up, set up by a host,
 * left behind by a destroyed host, refused for a missing method, and on a thread that cannot
 * attach. Only the working state may reach Java; in the others the answers must equal kDefaults.
 * The remaining tests set up single bridges with recording Java objects, or send texts through the
 * host, to check exceptions, argument order, references and encoding.
 */
#include "Classes/depends/rklibrary/BridgeFixture.h"
#include "depends/rklibrary/AnalyticsJNI.h"
#include "depends/rklibrary/MoreGameBridges.h"
#include "depends/rklibrary/RKAdsManager.h"
#include "depends/rklibrary/RKAdsManagerJNI.h"
#include "depends/rklibrary/RKAnalysis.h"
#include "depends/rklibrary/RKMGManager.h"
#include "depends/rklibrary/RKSocialNetworkJNI.h"
#include "depends/rklibrary/RKSystemFunction.h"
#include "depends/rklibrary/systemfunction/android/SystemFunctionManager.h"

using namespace engine;
using namespace testing;

namespace {

// Asks something of each of the six bridges, and answers the replies to: is a video ready, is this a tablet,
// is the analytics' debug mode on.
std::tuple<bool, bool, bool> useEveryBridge() {
    // Comes before the question at the end, so that the answer shows whether the setting arrived:
    // true with a working bridge, false without one.
    RKAnalysis::getInstance()->setDebugMode(true);
    RKSocialNetworkJNI::getInstance()->shareWithImage("/photo.jpg");
    RKMGManager::getInstance()->showMoreGameDorva();
    RKMGManager::getInstance()->hideMoreGame();
    return {RKAdsManager::getInstance()->isRewardAvailable(), RKSystemFunction().isTablet(),
            RKAnalysis::getInstance()->getDebugMode()};
}

// Without Java there is no video and no debug mode, but the device counts as a tablet.
const std::tuple kDefaults{false, true, false};

}  // namespace

TEST_F(Bridges, WithoutSetUpDoNothingAndAnswerDefaults) {
    EXPECT_EQ(useEveryBridge(), kDefaults);
    // Just two of the calls report that their bridge is inactive; the others stay silent, and a
    // further message would fail the test.
    EXPECT_THAT(errors(), UnorderedElementsAre(EndsWith("JNI call showMoreGame() Failed!"),
                                               EndsWith("SystemFunctionManager::isTabletAvailable() failed!")));
    // The default here is yes, so a missing bridge does not look like a missing network.
    EXPECT_TRUE(RKSystemFunction().checkNetworkAvailable());
    EXPECT_EQ(RKSystemFunction().getSDCardPath(), "");
    EXPECT_THAT(traced(TraceKind::Java), IsEmpty());
}

TEST_F(Bridges, SetUpByTheHostReachItUntilItIsDestroyed) {
    startHost();
    EXPECT_EQ(useEveryBridge(), std::tuple(true, false, true));
    EXPECT_THAT(host->takeShown(), ElementsAre("/photo.jpg", "This edition has no other games."));
    EXPECT_THAT(traced(TraceKind::Java), Contains("hideMoreGame"));
    EXPECT_EQ(RKSystemFunction().densityScale(), 1);
    EXPECT_THAT(errors(), IsEmpty());

    // From here on the density falls from 1 to 0, the answer of a bridge without a host.
    host.reset();
    EXPECT_EQ(RKSystemFunction().densityScale(), 0);
    // The calls made while the host was alive are in the record too, and would hide whether new
    // ones still get through.
    clearRecord();
    EXPECT_EQ(useEveryBridge(), kDefaults) << "Every bridge has let go of the host";
    EXPECT_THAT(traced(TraceKind::Java), IsEmpty());
}

// Looking up a method that a Java class lacks leaves an exception pending, and hardly any JNI call
// is allowed until it is cleared. Each init therefore has to clear it, return false and log the
// method's name.
TEST_F(Bridges, SetUpWithAMethodMissingNameItAndStayInactive) {
    const jobject incomplete = newFixture("Incomplete");
    const auto expectRefusal = [&](auto* bridge, const char* text) {
        EXPECT_FALSE(bridge->init(env, incomplete)) << text;
        EXPECT_FALSE(env->ExceptionCheck()) << text;
        // The record is not emptied between the bridges, so the latest message is the one that
        // belongs to this call.
        EXPECT_THAT(errors().back(), EndsWith(text));
    };
    expectRefusal(RKAdsManagerJNI::getInstance(), "JNI get Java method show Failed!");
    expectRefusal(SystemFunctionManager::getInstance(), "get Method popAlertDialog id Failed!");
    expectRefusal(AnalyticsJNI::getInstance(), "sendEvent(String, HashMap) Failed!");
    expectRefusal(RKSocialNetworkJNI::getInstance(), "shareWithImage(String) Failed!");
    expectRefusal(QDMoreGameDorvaJNI::getInstance(), "showMoreIcon(int width, int height, int x, int y) Failed!");
    expectRefusal(RKMoreGameJNI::getInstance(), "hideMoreGameButton(int) Failed!");

    EXPECT_EQ(useEveryBridge(), kDefaults);
    EXPECT_THAT(traced(TraceKind::Java), IsEmpty());
}

TEST_F(Bridges, AreInactiveOnAThreadThatCannotAttach) {
    startHost();
    // Only the function that attaches a thread is filled in, and it refuses. The other entries are
    // null, so a call to any of them would crash.
    static JNIInvokeInterface_ refusing{.AttachCurrentThread = [](JavaVM*, void**, void*) { return JNI_ERR; }};
    static JavaVM machine{&refusing};
    // A lambda can become a C function pointer only if it captures nothing, and so the machine it
    // hands out has to be static.
    const JNINativeInterface_ table{.GetJavaVM = [](JNIEnv*, JavaVM** result) {
        *result = &machine;
        return JNI_OK;
    }};
    JNIEnv leadsToThatMachine{&table};
    // Replaces the machine while the host is still running, so the bridges keep their Java objects
    // but get no environment to call them with. TearDown sets the real one again.
    JniEnvironment::getInstance()->init(&leadsToThatMachine);

    EXPECT_EQ(useEveryBridge(), kDefaults);
    EXPECT_THAT(host->takeShown(), IsEmpty());
}

TEST_F(Bridges, LogAJavaExceptionAndGoOn) {
    AnalyticsJNI::getInstance()->init(env, newFixture("Recorder"));
    // The recorder's method throws, and the bridge answers with the default instead.
    EXPECT_FALSE(RKAnalysis::getInstance()->getDebugMode());
    EXPECT_THAT(errors(), ElementsAre(EndsWith("IllegalStateException: out of order")));

    RKAnalysis::getInstance()->sendEvent("SPAID", "12");
    // This call arrives only if the exception before it was cleared. The form without a map passes
    // an empty text first, hence the comma right after the bracket.
    EXPECT_EQ(askFixture("Recorder", "calls"), "sendEvent[, SPAID, 12]");
}

TEST_F(Bridges, PassArgumentsInJavasOrder) {
    AnalyticsJNI::getInstance()->init(env, newFixture("Recorder"));
    QDMoreGameDorvaJNI::getInstance()->init(env, newFixture("Recorder"));
    RKAnalysis::getInstance()->sendEvent("event", "value", {{"花", "雏菊"}});
    RKMGManager::getInstance()->showMoreIconDorva(23, 485, 60, 61);
    // C++ takes the position first and Java the size, so (23, 485, 60, 61) must arrive as 60, 61,
    // 23, 485. Four different numbers make any swap visible.
    EXPECT_EQ(askFixture("Recorder", "calls"), "sendEvent[event, value, {花=雏菊}] showMoreIcon[60, 61, 23, 485]");
}

TEST_F(Bridges, LeakNoReferences) {
    for (int i = 0; i < 3; ++i) {
        // Each round replaces the recorder of the one before, so a bridge that did not release its
        // old object would leave up to three alive.
        const jobject recorder = newFixture("Recorder");
        AnalyticsJNI::getInstance()->init(env, recorder);
        RKAdsManagerJNI::getInstance()->init(env, recorder);  // Fails.
        // Gives up the test's own reference, so that only references held by the bridges can keep
        // a recorder alive.
        env->DeleteLocalRef(recorder);
        RKAnalysis::getInstance()->sendEvent("event", "value");
        RKAnalysis::getInstance()->sendEvent("event", "value", {{"a", "b"}, {"c", "d"}});
    }
    EXPECT_EQ(askFixture("Recorder", "survivors"), "1") << "Only the recorder that is in use";
}

TEST_F(Bridges, CarryAnyTextIntact) {
    startHost();
    RKSystemFunction().popAlertDialog("确认退出游戏吗？", "取消");
    // The flower lies outside the 16-bit range of Unicode. JNI's own UTF-8 variant writes such
    // characters as two surrogates, so passing the plain bytes on would not do.
    RKSystemFunction().popAlertDialog("保存成功！🌻", "");
    // The byte 0xFF never occurs in valid UTF-8; it has to turn into the replacement character and
    // leave the text around it whole.
    RKSystemFunction().popAlertDialog("bad \xff byte", "");
    EXPECT_THAT(host->takeShown(), ElementsAre("确认退出游戏吗？", "保存成功！🌻", "bad \uFFFD byte"));
}

// Every other test here counts on this.
TEST_F(Bridges, ASloppyCallWouldBeHeardFromTheJvm) {
    const jobject object = newFixture("Incomplete");
    const jmethodID method = env->GetMethodID(env->GetObjectClass(object), "preloadAllAds", "()V");
    env->CallVoidMethod(object, method);
    env->GetObjectClass(object);  // Without looking for an exception first.
    EXPECT_THAT(errors(), Contains(StartsWith("JVM: WARNING")));
    // The warning was wanted here, but TearDown fails on any message from the JVM that is still in
    // the record.
    clearRecord();
}
