#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>

#include "Classes/Design.h"
#include "Classes/HostApp.h"

namespace brisquel {

/// The rewarded-video service's side towards the host: the order list, the calls that start a video, and the ends that
/// the host reports. It is never added to a scene. Screens use it through `showRewardedVideo`, which owns the requests.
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
    /// Starts a request at the head of the order list. Returns whether a network started a video, whose end the host
    /// will report.
    bool RewardAdShow();
    /// Asks the next network of the order list; past its end the request has failed. Returns whether a video started.
    bool RewardAdGetSequence();

    /// Each asks one network for a video, and goes on to the next entry if that cannot start one. Each returns
    /// whether a video started, there or further on.
    bool DisplayAdmobRewardAd();
    bool DisplayAppLovinRewardAd();
    /// Tells whether the host has this network at all; it reports the rest through its callbacks.
    bool DisplayUnityRewardAd();

    /// The outcomes, which the host app reports from any thread. Each is a video's end.
    void rewardAdWatchComplate();
    void rewardAdNotComplate();

    /// The result of the last request: `kPending` until an end is reported, and again once it has been seen.
    int rewardAdStatus() const { return rewardAdStatus_; }
    /// Takes the ends reported since the last call, in their order: whether each video was watched to the end.
    std::deque<bool> takeReportedEnds();
    /// The result has been acted on, or is to be forgotten: the status is pending again.
    void resultSeen();

    void AndroidRewardAdLoad();
    void Rate_Us_Native();
    bool Is_Network_Connected();
    void addAnalyticsData1(const std::string& name);
    void Dummy_Activity_Call();

private:
    /// Goes on to the next entry unless the network's video has started.
    bool startedOrGoOn(HostAnswer answer, const std::string& network);
    /// The walk has run past the order list: the request failed, and no video will end.
    void setNotCompleted();
    /// Records a video's end, from any thread.
    void reportEnd(bool watchedToEnd);
    /// The only writer of the status.
    void setStatus(int status);

    std::uint64_t rewardAdIndex = 0;
    std::atomic<int> rewardAdStatus_ = kPending;
    std::mutex endsMutex_;
    std::deque<bool> endsReported_;
};

}  // namespace brisquel
