/*
 * Walks the stored order of ad networks until one starts a video, and queues the ends that the
 * host reports. `RewardAdShow` resets the position; `RewardAdGetSequence` and `startedOrGoOn` then
 * call each other to move down the list. The queue is guarded by `endsMutex_`, while the status is
 * atomic and can be read without the lock.
 */
#include "Classes/NativeAdNetwork.h"

#include "Classes/HostApp.h"
#include "Classes/NativeBridge.h"
#include "Classes/Stored.h"

namespace brisquel {
namespace {

constexpr const char* kAdmob = "ADMOB";
constexpr const char* kUnity = "UNITY";
constexpr const char* kOrderCountKey = "RewardAdUserDefalt";
constexpr int kLongestOrderList = 64;  // A larger count can only come from a damaged store.

std::string orderKey(int position) {
    return format("RewardAd_%d", position);
}

}  // namespace

NativeAdNetwork* NativeAdNetwork::getInstance() {
    // The instance is published only after `init` has finished, so no thread meets one without its
    // order list. `init` must therefore not call `getInstance` itself. The object is never
    // deleted.
    static NativeAdNetwork* const instance = [] {
        auto* service = new NativeAdNetwork;
        service->init();
        return service;
    }();
    return instance;
}

bool NativeAdNetwork::init() {
    {
        const std::scoped_lock lock(endsMutex_);
        endsReported_.clear();
    }
    setStatus(kPending);
    RewardAdSetSequence();
    return true;
}

void NativeAdNetwork::RewardAdSetSequence() {
    if (NativeBridge::GetUserDefaultInt(kOrderCountKey) < 1) {
        // Stored with its count, so that a kill in between leaves no list rather than a blank one.
        stored::together([] {
            NativeBridge::SetUserDefaultString(orderKey(0), kAdmob);
            NativeBridge::SetUserDefaultString(orderKey(1), kUnity);
            NativeBridge::SetUserDefaultInt(kOrderCountKey, 2);
        });
    }
    // Bounds the loop whatever the store holds: a count of 1000 reads 64 entries.
    const int count = std::min(NativeBridge::GetUserDefaultInt(kOrderCountKey), kLongestOrderList);
    for (int position = 0; position < count; ++position) {
        // Entries are appended to what `RewardAd` already holds; `init` runs this once for the
        // instance.
        RewardAd.push_back(NativeBridge::GetUserDefaultString(orderKey(position)));
    }
}

bool NativeAdNetwork::RewardAdShow() {
    setStatus(kPending);
    rewardAdIndex = 0;
    return RewardAdGetSequence();
}

// The index moves on before the network is asked, so a nested call continues with the next entry.
// For Admob then Unity: if Admob does not start, `startedOrGoOn` calls back in at index 1; if the
// host lacks Unity, the walk ends at index 2 and the request fails. Admob's answer is returned as
// it is, because that nested call has already covered the rest of the list. Names not known here
// are passed over.
bool NativeAdNetwork::RewardAdGetSequence() {
    while (rewardAdIndex < RewardAd.size()) {
        const std::string& network = RewardAd[rewardAdIndex++];
        if (network == kAdmob) return DisplayAdmobRewardAd();
        if (network == kUnity && DisplayUnityRewardAd()) return true;
    }
    setNotCompleted();
    return false;
}

bool NativeAdNetwork::DisplayAdmobRewardAd() {
    return startedOrGoOn(HostApp::get().showRewardAd(), "Admob");
}

bool NativeAdNetwork::DisplayAppLovinRewardAd() {
    return startedOrGoOn(HostApp::get().displayAppLovinRewardAd(), "Applovin");
}

bool NativeAdNetwork::DisplayUnityRewardAd() {
    return HostApp::get().ShowrewardUnityAds() != HostAnswer::Missing;
}

bool NativeAdNetwork::startedOrGoOn(HostAnswer answer, const std::string& network) {
    const bool hasStarted = answer == HostAnswer::Yes;
    logDebug(network + (hasStarted ? " Reward Ad Start" : " Reward Ad Not Start"));
    return hasStarted || RewardAdGetSequence();
}

void NativeAdNetwork::rewardAdWatchComplate() {
    logDebug("rewardAdWatchComplate");
    reportEnd(true);
}

void NativeAdNetwork::rewardAdNotComplate() {
    logDebug("RewardAdNotComplate");
    reportEnd(false);
}

// Sets the status but queues no end, so `takeReportedEnds` yields only what the host reported.
void NativeAdNetwork::setNotCompleted() {
    logDebug("RewardAdNotComplate");
    setStatus(kNotCompleted);
}

void NativeAdNetwork::reportEnd(bool watchedToEnd) {
    // Under the lock, so that the status and the ends agree whichever thread looks.
    const std::scoped_lock lock(endsMutex_);
    setStatus(watchedToEnd ? kWatched : kNotCompleted);
    endsReported_.push_back(watchedToEnd);
}

std::deque<bool> NativeAdNetwork::takeReportedEnds() {
    std::deque<bool> arrived;
    const std::scoped_lock lock(endsMutex_);
    // The swap empties the queue in one step, so each end is handed out once. With nothing
    // reported the result is empty.
    arrived.swap(endsReported_);
    return arrived;
}

void NativeAdNetwork::resultSeen() {
    setStatus(kPending);
}

void NativeAdNetwork::setStatus(int status) {
    rewardAdStatus_ = status;
}

void NativeAdNetwork::AndroidRewardAdLoad() {
    HostApp::get().initReward();
}

void NativeAdNetwork::Rate_Us_Native() {
    logDebug("startReviewFlow ");
    HostApp::get().startReviewFlow();
}

bool NativeAdNetwork::Is_Network_Connected() {
    return NativeBridge::InternetConnected();
}

void NativeAdNetwork::addAnalyticsData1(const std::string& name) {
    // An event named `start` goes out as `PS_start` on Android and as `I_start` elsewhere.
    const std::string event = (isAndroid ? "PS_" : "I_") + name;
    logDebug(format("str_Test==%s", event.c_str()));
    HostApp::get().addAnalyticsData1(event);
}

void NativeAdNetwork::Dummy_Activity_Call() {
    HostApp::get().Dummy_Activity_Call();
}

}  // namespace brisquel
