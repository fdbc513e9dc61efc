#pragma once

#include <atomic>
#include <cstdint>

#include "Classes/Design.h"

namespace brisquel {

/// The rewarded-video service. It is never added to a scene. Screens use it through `showRewardedVideo`.
class NativeAdNetwork : public Layer {
public:
    // The values of `rewardAdStatus`.
    static constexpr int kPending = 0;
    static constexpr int kWatched = 1;
    static constexpr int kNotCompleted = 2;

    /// The one instance, made on first use by whichever thread comes first.
    static NativeAdNetwork* getInstance();

    bool init() override;

    /// Loads the order list into `RewardAd`, storing the default one first if there is none.
    void RewardAdSetSequence();
    /// Starts a request at the head of the order list.
    void RewardAdShow();
    /// Asks the next network of the order list; past its end the request has failed.
    void RewardAdGetSequence();

    /// Each asks one network for a video, and goes on to the next entry if that cannot start one.
    void DisplayAdmobRewardAd();
    void DisplayAppLovinRewardAd();
    /// Tells whether the host has this network at all; it reports the rest through its callbacks.
    bool DisplayUnityRewardAd();

    /// The outcomes, which the host app reports from any thread.
    void rewardAdWatchComplate();
    void rewardAdNotComplate();

    void AndroidRewardAdLoad();
    void Rate_Us_Native();
    bool Is_Network_Connected();
    void addAnalyticsData1(const std::string& name);
    void Dummy_Activity_Call();

    std::atomic<int> rewardAdStatus = kPending;
    /// The last request, which is the one in hand while there is one, found no network that could start a video.
    bool hasRunOutOfNetworks = false;

    /// The request that the game waits on, kept by `showRewardedVideo`.
    struct Request {
        std::weak_ptr<Node> owner;
        std::function<void(bool watchedToEnd)> onResult;
    };
    Request request;
    /// How many videos have ended, as the host reported them from any thread, and how many of those the game has seen.
    std::atomic<unsigned> endsReported = 0;
    unsigned endsSeen = 0;
    /// How many ends are still to come of videos whose requests were given up. They come before any later one's.
    unsigned endsOwed = 0;
    /// The play time after which those ends count as lost, as a request's own does: a video that has come up covers
    /// the game, so one that has not ended while the game was in front that long never came up.
    double endsOwedUntil = 0;

private:
    void askOrGoOn(const char* method, const std::string& network);

    std::uint64_t rewardAdIndex = 0;
};

}  // namespace brisquel
