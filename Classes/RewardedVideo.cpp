#include "Classes/RewardedVideo.h"

#include "Classes/NativeAdNetwork.h"

namespace brisquel {
namespace {

constexpr const char* kPoll = "rewardedVideo";

}  // namespace

bool showRewardedVideo(Node* screen, std::function<void(bool)> onResult) {
    if (!Rewards_Ads_Valable) return false;
    NativeAdNetwork::getInstance()->RewardAdShow();
    screen->scheduleEveryFrame(kPoll, [screen, onResult = std::move(onResult)] {
        const int status = NativeAdNetwork::getInstance()->rewardAdStatus.exchange(NativeAdNetwork::kPending);
        if (status == NativeAdNetwork::kPending) return;
        const bool watchedToEnd = status == NativeAdNetwork::kWatched;
        logDebug(watchedToEnd ? "Reward Complated" : "Reward UnComplated");
        screen->unschedule(kPoll);
        onResult(watchedToEnd);
    });
    return true;
}

bool isAwaitingVideo(const Node* screen) {
    return screen->isScheduled(kPoll);
}

}  // namespace brisquel
