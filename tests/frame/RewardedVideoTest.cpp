/*
 * Follows a rewarded video from the request through the ad networks to the one result its owner
 * gets. A request goes to the host by name, the host answers through the entry functions, and the
 * result comes back as true for a watched video and false for a failed, broken-off or lost one.
 * Only one video may be on its way at a time, and a request meanwhile is refused. The host's
 * reports name no request, so much of what is checked concerns late, repeated or missing reports
 * and whom they may pay.
 */
#include "Classes/RewardedVideo.h"

#include <thread>

#include "Classes/NativeAdNetwork.h"
#include "Classes/NativeBridge.h"
#include "entry/Entry.h"
#include "tests/harness/GameTest.h"

namespace brisquel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class RewardedVideoTest : public GameTest {
protected:
    // Uses the scene as both the owner and the button. Clearing the host calls first lets a test
    // compare the calls of this request alone.
    VideoAsk request() {
        recorded.hostCalls.clear();
        Node* screen = Director::get().scene();
        return showRewardedVideo(screen, screen, [this](bool watched) { results.push_back(watched); });
    }

    // One entry for each result delivered, so its length shows a doubled or missing callback.
    std::vector<bool> results;
};

TEST_F(RewardedVideoTest, TheWalkEndsWithAStartedVideoOrWithFailureAndNeverHangs) {
    struct Case {
        std::vector<std::string> order;
        bool firstHasVideo;
        // Host methods that cannot be called; the walk has to pass over them to the next network.
        std::set<std::string> missing;
        std::vector<std::string> calls;
        bool fails;
    };
    // Names must match exactly: admob in small letters, an empty name and ADMOB with a trailing
    // space are passed over without a host call. A network without a video hands on to the next,
    // and when none is left the request fails.
    const std::vector<Case> cases{
        {{"ADMOB", "UNITY"}, true, {}, {"showRewardAd"}, false},
        {{"ADMOB", "UNITY"}, false, {}, {"showRewardAd", "ShowrewardUnityAds"}, false},
        {{"ADMOB", "ADMOB"}, false, {}, {"showRewardAd", "showRewardAd"}, true},
        {{"admob", "", "UNITY"}, true, {}, {"ShowrewardUnityAds"}, false},
        {{"ADMOB "}, true, {}, {}, true},
        {{"UNITY", "ADMOB"}, true, {"ShowrewardUnityAds"}, {"showRewardAd"}, false},
        {{"ADMOB", "UNITY"}, true, {"showRewardAd", "ShowrewardUnityAds"}, {}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        // The store holds the length of the list beside its entries. Both are written before the
        // launch so that the new run starts with this order.
        store().setInt("RewardAdUserDefalt", static_cast<int>(each.order.size()));
        for (int i = 0; i < std::ssize(each.order); ++i) store().setString(format("RewardAd_%d", i), each.order[i]);
        firstNetworkHasVideo = each.firstHasVideo;
        missingHostMethods = each.missing;
        launch();
        request();
        wait(1);
        EXPECT_THAT(recorded.hostCalls, ElementsAreArray(each.calls));
        // The bool serves as a count: one false when the walk fails, an empty list when a video
        // started.
        EXPECT_EQ(std::exchange(results, {}), std::vector<bool>(each.fails, false));
    }
}

TEST_F(RewardedVideoTest, AnEndBeforeTheRequestOrAFailureThatEndsNothingNeverPaysAndTheWaitEnds) {
    launchToMenu();
    videoCoversGame = false;  // The host takes the request, and no video comes up.
    // Reported before there is a request, so it must not pay the one that follows.
    entry::rewardAdShowDone();
    request();
    // Neither code 1 nor code 3 ends the request; it goes on waiting until its time is up.
    entry::rewardAdShowFailed(1);
    entry::rewardAdShowFailed(3);
    wait(kLongestVideoWait - 0.1);
    EXPECT_THAT(results, IsEmpty());
    wait(0.2);
    EXPECT_THAT(results, ElementsAre(false)) << "no wait on the host is without an end";
    // A second full wait shows that the timeout delivers its false once and does not repeat.
    wait(kLongestVideoWait);
    EXPECT_THAT(results, ElementsAre(false));

    request();
    finishVideo(true);
    entry::rewardAdShowDone();
    wait(1);
    EXPECT_THAT(results, ElementsAre(false, true));

    // With no video available the request is turned down at once, without a call to the host.
    setVideoAvailable(false);
    EXPECT_EQ(request(), VideoAsk::NoVideo);
    EXPECT_THAT(recorded.hostCalls, IsEmpty());
}

TEST_F(RewardedVideoTest, OneVideoIsOnItsWayAtATimeAndEachEndPaysOnlyWhileItsOwnerIsThere) {
    launchToMenu();
    videoCoversGame = false;  // A slow host, whose videos are still on their way while the game takes taps.
    std::vector<std::string> heard;
    Node* screen = Director::get().scene();
    Node* button = screen->add<Node>();
    // Takes the owner apart from the button, since the owner decides who is paid while the button
    // is the one that shakes on a refusal.
    const auto ask = [&](Node* owner, std::string who) {
        const auto onResult = [&heard, who](bool watched) { heard.push_back(who + (watched ? "+" : "-")); };
        return showRewardedVideo(owner, button, onResult);
    };
    Node* popup = screen->add<Node>();

    EXPECT_EQ(ask(popup, "skip"), VideoAsk::Made);
    EXPECT_EQ(ask(screen, "undo"), VideoAsk::Refused) << "the first video is on its way";
    EXPECT_EQ(ask(popup, "skip"), VideoAsk::Refused);
    // Three requests, one host call: a refused request never reaches the host.
    EXPECT_EQ(std::ranges::count(recorded.hostCalls, "showRewardAd"), 1);
    waitFrames(1);
    EXPECT_NE(button->rotation(), 0) << "the refused button shakes its head";
    finishVideo(true);
    EXPECT_THAT(heard, ElementsAre("skip+"));
    EXPECT_EQ(ask(screen, "undo"), VideoAsk::Made) << "once the first has ended, another may come";
    finishVideo(true);
    EXPECT_THAT(heard, ElementsAre("skip+", "undo+"));

    ask(popup, "hint");
    // Removing the owner drops its result but does not stop the host's video, which blocks new
    // requests until it ends.
    popup->removeFromParent();
    wait(1);
    EXPECT_EQ(ask(screen, "double"), VideoAsk::Refused) << "a closed popup's video is still on its way";
    finishVideo(true);
    EXPECT_EQ(ask(screen, "double"), VideoAsk::Made);
    finishVideo(false);
    EXPECT_THAT(heard, ElementsAre("skip+", "undo+", "double-")) << "a closed popup's video pays nobody";

    Node* chest = screen->add<Node>();
    ask(chest, "chest");
    // Cancelling does for a node that is still there what removal does for a closed one: neither
    // the video's end nor the longest wait calls it back.
    cancelRewardedVideo(chest);
    finishVideo(true);
    wait(kLongestVideoWait + 1);
    EXPECT_THAT(heard, ElementsAre("skip+", "undo+", "double-"));
    EXPECT_FALSE(isAwaitingVideo(chest));
}

// Ends carry no ids: once a video is lost, the next end is taken for the request in hand.
TEST_F(RewardedVideoTest, AVideoIsLostTheLongestWaitInFrontAfterItWasAskedFor) {
    launchToMenu();
    videoCoversGame = false;
    Node* popup = Director::get().scene()->add<Node>();
    std::vector<bool> lost;
    // Keeps the results of the first request apart from those of request(), so a payment to the
    // wrong one shows.
    const auto askFromPopup = [&] {
        return showRewardedVideo(popup, popup, [&lost](bool watched) { lost.push_back(watched); });
    };

    // The report of the first is lost; the child asks again 6 s or 60 s later, and watches the second to its end.
    for (const double later : {6.0, 60.0}) {
        SCOPED_TRACE(later);
        askFromPopup();
        wait(later);
        // After either gap the first request no longer blocks, so the second is accepted and the
        // next end belongs to it.
        EXPECT_EQ(request(), VideoAsk::Made);
        finishVideo(true);
        EXPECT_EQ(std::exchange(results, {}), std::vector<bool>{true});
        EXPECT_EQ(std::exchange(lost, {}), std::vector<bool>{false}) << "the first gave the screen back, once";
    }

    // The old video ends 5 s after the take-over, once the child has closed the new one early.
    askFromPopup();
    // Counted from the first request: the second is made at 6 s and closed early at 8 s, and the
    // old video ends at 11 s. By then no request is left to pay, so each has had a single false.
    wait(6);
    request();
    wait(2);
    finishVideo(false);
    wait(3);
    finishVideo(true);
    EXPECT_EQ(std::exchange(results, {}), std::vector<bool>{false});
    EXPECT_EQ(std::exchange(lost, {}), std::vector<bool>{false}) << "a request that was taken over pays nothing";

    // Time in the background is no wait in front.
    askFromPopup();
    // Takes the owner away while the video stays on its way, so only the wait in front can free
    // the place for a new request.
    cancelRewardedVideo(popup);
    goToBackground();
    wait(kLongestVideoWait + 1);
    returnToForeground();
    EXPECT_EQ(request(), VideoAsk::Refused);
    // Half a second short of the full wait the request is still refused, and at the full wait it
    // is accepted. The refused requests therefore do not start the wait anew, and they bring no
    // result either.
    wait(kLongestVideoWait - 0.5);
    EXPECT_EQ(request(), VideoAsk::Refused);
    wait(0.5);
    EXPECT_EQ(request(), VideoAsk::Made);
    finishVideo(true);
    EXPECT_THAT(results, ElementsAre(true));
}

// Where the phone may kill it before it comes back to the front.
TEST_F(RewardedVideoTest, AnEndThatComesWhileTheGameIsAwayIsTakenInThere) {
    launchToMenu();
    request();
    goToBackground();
    finishVideo(true);
    // Checked with no wait and before the return, so the result cannot have been put off until the
    // game is in front again.
    EXPECT_THAT(results, ElementsAre(true));
    wait(kLongestVideoWait + 1);
    returnToForeground();
    wait(1);
    EXPECT_THAT(results, ElementsAre(true)) << "the end was taken in once";

    request();
    goToBackground();
    finishVideo(false);
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(RewardedVideoTest, AVideoReportedTwicePaysOnceAndNeverALaterRequest) {
    launchToMenu();
    request();
    finishVideo(true);
    entry::rewardAdShowDone();  // The same video, reported again.
    wait(1);
    EXPECT_THAT(results, ElementsAre(true));
    request();
    wait(1);
    EXPECT_THAT(results, ElementsAre(true)) << "the second report is no end of this request's video";
    finishVideo(false);
    EXPECT_THAT(results, ElementsAre(true, false));

    // On a slow host the report again may come after the next video's own end, within one frame.
    videoCoversGame = false;
    request();
    finishVideo(true);
    // The second request is in hand when two reports arrive together: its own early close, then a
    // repeat of the first video's success. The first report settles it as false, and the repeat
    // finds nothing to pay.
    request();
    entry::rewardAdShowFailed(entry::kVideoNotCompleted);
    entry::rewardAdShowDone();
    wait(1);
    EXPECT_THAT(results, ElementsAre(true, false, true, false)) << "a video closed early earns nothing";
}

TEST_F(RewardedVideoTest, CallbacksFromTheHostsThreadAllArriveWhileTheGameRuns) {
    launchToMenu();
    videoCoversGame = false;
    for (std::size_t round = 0; round < 200; ++round) {
        request();
        // The thread is joined at the end of each round, so its four calls are over before the
        // next request is made.
        const std::jthread host([round] {
            entry::soundOff();
            entry::IsReviewDone(round % 2);
            entry::ISRewardAdsAvalable(true);
            entry::rewardAdShowDone();
        });
        // Runs frames until this round's result arrives. Meanwhile the game thread uses the sound
        // and the store, so both threads are at work at once.
        while (results.size() == round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // The host's thread runs on real time.
            NativeBridge::getInstance()->SoundOn();
            stored::coins.add(1);
            waitFrames(1);
        }
    }
    EXPECT_EQ(results, std::vector<bool>(200, true));
    // The last round is 199, and 199 % 2 is 1, so the value stored last is true.
    EXPECT_TRUE(store().getBool("Is_Review_Done"));
}

TEST_F(RewardedVideoTest, TheRemainingHostCallsGoOutByName) {
    launch();
    firstNetworkHasVideo = false;
    request();
    // Drops the calls of the launch and the request, so the list below holds just the direct calls
    // that follow.
    recorded.hostCalls.clear();
    NativeAdNetwork* service = NativeAdNetwork::getInstance();
    service->DisplayAppLovinRewardAd();
    EXPECT_EQ(service->rewardAdStatus(), 2);
    EXPECT_FALSE(service->Is_Network_Connected());
    // The name goes out with PS_ put in front of it.
    service->addAnalyticsData1("level");
    service->Dummy_Activity_Call();
    NativeBridge::InternetConnectedError();
    NativeBridge::ShareMenuOpen("hello");
    EXPECT_THAT(recorded.hostCalls,
                ElementsAre("displayAppLovinRewardAd", "internetConnected", "addAnalyticsData1:PS_level",
                            "Dummy_Activity_Call", "internetConnectedError", "gameImageShare:hello"));
}

}  // namespace
}  // namespace brisquel
