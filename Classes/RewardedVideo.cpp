#include "Classes/RewardedVideo.h"

#include "Classes/NativeAdNetwork.h"

namespace brisquel {
namespace {

constexpr const char* kPoll = "rewardedVideo";
constexpr const char* kWait = "rewardedVideoWait";

NativeAdNetwork& videos() {
    return *NativeAdNetwork::getInstance();
}

/// Takes in the ends that the host has reported since the last look. The ends still owed to requests that were given
/// up come first, unless they have lapsed. Returns whether one more came, which answers the request in hand.
bool takeInEnds() {
    NativeAdNetwork& service = videos();
    if (Director::get().playTime() >= service.endsOwedUntil) service.endsOwed = 0;
    const unsigned reported = service.endsReported;
    const unsigned arrived = reported - service.endsSeen;
    service.endsSeen = reported;
    const unsigned settled = std::min(arrived, service.endsOwed);
    service.endsOwed -= settled;
    return arrived > settled;
}

void stopWaiting() {
    NativeAdNetwork::Request& request = videos().request;
    if (const auto owner = request.owner.lock()) {
        owner->unschedule(kPoll);
        owner->unschedule(kWait);
    }
    request = {};
}

/// Drops the request in hand, whose owner may be gone. A video that it started still owes its end.
void giveUp() {
    NativeAdNetwork& service = videos();
    const bool hasEnded = takeInEnds();
    if (!service.request.onResult) return;
    if (!hasEnded && !service.hasRunOutOfNetworks) {
        ++service.endsOwed;
        service.endsOwedUntil = Director::get().playTime() + kLongestVideoWait;
    }
    stopWaiting();
}

void answer(bool watchedToEnd) {
    const auto onResult = std::move(videos().request.onResult);
    stopWaiting();
    logDebug(watchedToEnd ? "Reward Complated" : "Reward UnComplated");
    onResult(watchedToEnd);
}

void poll() {
    NativeAdNetwork& service = videos();
    if (!service.hasRunOutOfNetworks && !takeInEnds()) return;
    answer(service.rewardAdStatus.exchange(NativeAdNetwork::kPending) == NativeAdNetwork::kWatched);
}

}  // namespace

bool showRewardedVideo(Node* owner, std::function<void(bool)> onResult) {
    if (!Rewards_Ads_Valable) return false;
    NativeAdNetwork& service = videos();
    // An end that has come in since the last poll, as after a video that covered the game, answers its own request
    // before this one takes over.
    if (const auto asker = service.request.owner.lock(); asker && isAwaitingVideo(asker.get())) poll();
    giveUp();
    service.request = {owner->weak_from_this(), std::move(onResult)};
    owner->scheduleEveryFrame(kPoll, poll);
    owner->scheduleOnce(kWait, kLongestVideoWait, [] {
        logDebug("The rewarded video never reported");
        answer(false);
    });
    service.RewardAdShow();
    if (service.hasRunOutOfNetworks) ++service.endsSeen;  // The walk's own end, which answers this request.
    return true;
}

void cancelRewardedVideo(const Node* owner) {
    if (isAwaitingVideo(owner)) giveUp();
}

bool isAwaitingVideo(const Node* owner) {
    return owner->isScheduled(kPoll);
}

}  // namespace brisquel
