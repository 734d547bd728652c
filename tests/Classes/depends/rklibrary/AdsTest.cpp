/*
 * Follows reward videos, their availability, events sent from Java and the banner through the ad
 * managers. A reward request goes to the reward manager, and its outcome comes back later as a
 * notification, which the fixture collects in results while step moves the host and the scheduler
 * on. The managers are shared by all tests, so whatever a test changes in them has to be put back.
 */
#include "Classes/depends/rklibrary/BridgeFixture.h"
#include "depends/rklibrary/NoBannerNode.h"
#include "depends/rklibrary/RKAdsManager.h"
#include "depends/rklibrary/RKAdsManagerJNI.h"
#include "depends/rklibrary/RKRewardManager.h"
#include "engine/core/Format.h"
#include "engine/core/Messages.h"

using namespace engine;
using namespace testing;

namespace {

class Ads : public Bridges {
protected:
    using Result = std::tuple<RewardCode, bool, std::string, long>;

    // The managers live for the process: each test starts from no request, and gives back the callbacks.
    Ads() : callbacks(*RKAdsManager::getInstance()) {
        RKRewardManager::getInstance()->setRewardName("");
        RKRewardManager::getInstance()->setRewardIndex(0);
        observe(kRewardPlayedNotification, [this](Object* payload) {
            // Casting to a reference throws std::bad_cast when the payload has another type, so a
            // wrong payload cannot slip through as an empty result.
            const auto& data = dynamic_cast<RewardData&>(*payload);
            results.emplace_back(data.getResultCode(), data.isSkip(), data.getName(), data.getIndex());
        });
        observe(kRewardStateNotification, [this](Object*) { ++stateChanges; });
    }

    void observe(const char* name, std::function<void(Object*)> handler) {
        NotificationCenter::instance().observe(observer, name, std::move(handler));
    }

    // Asks for a video, runs the given number of frames and hands over the outcomes that came in
    // that time. Emptying results on return is what lets the next request check that nothing
    // arrives before its first frame. With too few frames the list comes back empty and the
    // outcome falls to a later request.
    std::vector<Result> request(const std::string& name, long index, int frames) {
        RKRewardManager::getInstance()->showRewardAd(name, index);
        EXPECT_THAT(results, IsEmpty()) << "No outcome comes inside the request";
        step(frames);
        return std::exchange(results, {});
    }

    // The base class goes first because it runs the scheduler once more; the manager gets its
    // copied state back after that last round.
    void TearDown() override {
        Bridges::TearDown();
        *RKAdsManager::getInstance() = callbacks;
    }

    // A step is 1/60 of a second, so 61 frames last just over one second.
    static constexpr int kWholeVideo = 61;

    const RKAdsManager callbacks;

    engine::Ref<Object> observer = makeRef<Object>();
    std::vector<Result> results;
    int stateChanges = 0;
};

}  // namespace

TEST_F(Ads, AVideoIsWatchedSkippedUnavailableOrWithoutNetwork) {
    using enum RewardCode;
    // The name and index are the "" and 0 set by the constructor, not the ones asked for.
    EXPECT_THAT(request("no host", 1, 1), ElementsAre(Result{NOT_AVAILABLE, true, "", 0}));

    startHost();
    EXPECT_THAT(request("hair", 2, kWholeVideo), ElementsAre(Result{REWARDED, false, "hair", 2}));
    host->setVideo(Video::Skipped);
    EXPECT_THAT(request("shoes", 3, kWholeVideo), ElementsAre(Result{REWARDED, true, "shoes", 3}));

    // A refused request is not stored.
    clearRecord();
    host->setVideo(Video::None);
    EXPECT_THAT(request("dress", 4, 1), ElementsAre(Result{NOT_AVAILABLE, true, "shoes", 3}));
    // With a video ready again, the missing network is the only reason left for the refusal.
    host->setVideo(Video::Watched);
    host->setOnline(false);
    EXPECT_THAT(request("dress", 5, 1), ElementsAre(Result{NO_NETWORK, true, "shoes", 3}));
    EXPECT_THAT(traced(TraceKind::Java), Not(Contains("showRewardedAds")));
}

TEST_F(Ads, ARequestDuringAVideoDoesNotTakeItsReward) {
    startHost();
    // After ten frames the video is still running, so this request returns no outcome and its
    // reward is still to come.
    request("hair", 2, 10);
    // The refusal of the second request comes first, then the reward of the first one, still under
    // "hair" and 2. The refusal's name and index are left open.
    EXPECT_THAT(request("shoes", 3, kWholeVideo), ElementsAre(FieldsAre(RewardCode::NOT_AVAILABLE, true, _, _),
                                                              Result{RewardCode::REWARDED, false, "hair", 2}));
}

TEST_F(Ads, AChangeOfAvailabilityIsAnnouncedOnce) {
    startHost();
    request("hair", 2, kWholeVideo);
    EXPECT_EQ(stateChanges, 1) << "The next video is ready";

    host->setVideo(Video::None);
    // A loaded banner says nothing about reward videos, so the count stays at 1 although the host
    // has just run out of them.
    RKAdsManagerJNI::onAdsLoaded(kAdsBanner);
    EXPECT_EQ(stateChanges, 1);
    RKAdsManagerJNI::onAdsLoadFailed(kAdsRewarded, "none left");
    // The two rewarded events together raise the count from 1 to 2, since it follows changes of
    // availability and not events. No step is needed, as calls made on this thread are handled at
    // once.
    RKAdsManagerJNI::onAdsLoaded(kAdsRewarded);
    EXPECT_EQ(stateChanges, 2);
}

TEST_F(Ads, EventsFromAJavaThreadWaitForTheMainThread) {
    startHost();
    std::vector<std::string> heard;
    observe(kAdsNotification, [&](Object* payload) {
        const auto& data = dynamic_cast<AdsNotificationData&>(*payload);
        heard.push_back(formatText("%d of %d [%s %d %d]", static_cast<int>(data.getCallBackType()), data.getAdsType(),
                                   data.getRewardString().c_str(), data.getRewardAmount(), data.getRewardSkiped()));
    });
    // The notification lines do not include the error text, so it is caught here and shows up in
    // the list right after the line of its failure event.
    RKAdsManager::getInstance()->loadFailedCallback = [&](int, const std::string& error) { heard.push_back(error); };

    askFixture("AdEvents", "sendAll");
    // The events have been sent by now, but the handlers may only run on the main thread, in the
    // next step.
    EXPECT_THAT(heard, IsEmpty());
    step();

    const std::vector<std::string> once{"0 of 3568 [ 0 0]",    "1 of 3568 [ 0 0]", "没有广告",
                                        "2 of 3568 [ 0 0]",    "3 of 3568 [ 0 0]", "4 of 3568 [ 0 0]",
                                        "5 of 3571 [阳光 7 1]"};
    // The fixture sends the whole series through two Java classes, so the seven entries must
    // appear twice, in the same order.
    std::vector<std::string> fromBothClasses = once;
    fromBothClasses.insert(fromBothClasses.end(), once.begin(), once.end());
    EXPECT_EQ(heard, fromBothClasses);
}

TEST_F(Ads, TheBannerReturnsWhenTheLastMarkerLeaves) {
    startHost();
    std::vector<std::string> calls;
    // Notes a call's first argument, or its name when it has none, which is why the lists below
    // mix "false" and "true" with "showBannerAds".
    setTraceWatcher([&](TraceEvent event) { calls.push_back(event.args.empty() ? event.name : event.args[0]); });
    const engine::Ref<Node> first = NoBannerNode::create();
    const engine::Ref<Node> second = NoBannerNode::create();
    first->enter();
    second->enter();
    first->exit();
    // Leaving the first marker still gives "false", because the second one remains.
    EXPECT_THAT(calls, ElementsAre("false", "false", "false"));
    second->exit();
    EXPECT_THAT(calls, ElementsAre(_, _, _, "true", "showBannerAds"));
    // The watcher refers to the local list and must be removed before that goes out of scope.
    setTraceWatcher({});
}
