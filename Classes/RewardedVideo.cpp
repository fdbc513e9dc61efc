#include "Classes/RewardedVideo.h"

#include <deque>
#include <mutex>
#include <optional>

#include "Classes/NativeAdNetwork.h"

namespace brisquel {
namespace {

constexpr const char* kPoll = "rewardedVideo";
constexpr const char* kWait = "rewardedVideoWait";

struct Request {
    std::weak_ptr<Node> owner;
    std::function<void(bool watchedToEnd)> onResult;
    VideoWait wait = VideoWait::GivesTheScreenBack;
    /// A network started a video, whose end is to come.
    bool hasVideo = false;
    /// The wait has given the screen back; the video's end may still pay.
    bool isPastWait = false;
};

/// The one request in hand.
std::optional<Request> request;
/// The ends that the host has reported from any thread and the game has not taken in yet, in their order: each whether
/// its video was watched to the end.
std::mutex endsMutex;
std::deque<bool> endsReported;
/// How many ends are still to come of videos whose requests were given up. They come before any later one's.
unsigned endsOwed = 0;
/// The play time after which those ends count as lost: a video that has come up covers the game, so one that has not
/// ended while the game was in front that long never came up.
double endsOwedUntil = 0;

/// Takes in the ends that the host has reported since the last look. The ends still owed to requests that were given
/// up come first, unless they have lapsed. The next one is the end of the video that the host was showing, which
/// answers the request in hand: the result, watched or not. Any after it, such as the same video reported again, and
/// one that comes with no request in hand are nobody's and are dropped.
std::optional<bool> takeInEnds() {
    if (Director::get().playTime() >= endsOwedUntil) endsOwed = 0;
    std::deque<bool> arrived;
    {
        const std::scoped_lock lock(endsMutex);
        arrived.swap(endsReported);
    }
    const auto settled = std::min<std::size_t>(arrived.size(), endsOwed);
    endsOwed -= static_cast<unsigned>(settled);
    if (arrived.size() == settled) return std::nullopt;
    return arrived[settled];
}

void stopPolling() {
    if (const auto owner = request->owner.lock()) {
        owner->unschedule(kPoll);
        owner->unschedule(kWait);
    }
    request.reset();
}

/// Drops the request in hand, whose owner may be gone. A video that it started still owes its end.
void giveUp() {
    const bool hasEnded = takeInEnds().has_value();
    if (!request) return;
    if (!hasEnded && request->hasVideo) {
        ++endsOwed;
        endsOwedUntil = Director::get().playTime() + kLongestVideoWait;
    }
    stopPolling();
}

/// Settles the request in hand with the end that answers it; the status word is seen.
void answer(bool watchedToEnd) {
    NativeAdNetwork::getInstance()->rewardAdStatus = NativeAdNetwork::kPending;
    const auto onResult = std::move(request->onResult);
    const bool wasTold = request->isPastWait;
    stopPolling();
    logDebug(watchedToEnd ? "Reward Complated" : "Reward UnComplated");
    // Past its wait the screen has heard "not completed" already.
    if (watchedToEnd || !wasTold) onResult(watchedToEnd);
}

void endWait() {
    logDebug("The rewarded video never reported");
    if (request->wait == VideoWait::Settles) {
        const auto onResult = std::move(request->onResult);
        giveUp();
        return onResult(false);
    }
    request->isPastWait = true;
    const auto onResult = request->onResult;  // Which may make a request of its own.
    onResult(false);
}

}  // namespace

void takeInVideoEnds() {
    if (!request) {
        takeInEnds();
    } else if (const auto owner = request->owner.lock(); !owner || !owner->isInPlay()) {
        giveUp();
    } else if (!request->hasVideo) {
        answer(false);
    } else if (const std::optional<bool> watchedToEnd = takeInEnds()) {
        answer(*watchedToEnd);
    }
}

bool showRewardedVideo(Node* owner, std::function<void(bool)> onResult, VideoWait wait) {
    if (!Rewards_Ads_Valable) return false;
    // An end that has come in since the last poll, as after a video that covered the game, answers its own request
    // before this one takes over; one that nobody asked for is dropped here.
    takeInVideoEnds();
    if (request) giveUp();
    request = Request{.owner = owner->weak_from_this(), .onResult = std::move(onResult), .wait = wait};
    owner->scheduleEveryFrame(kPoll, takeInVideoEnds);
    owner->scheduleOnce(kWait, kLongestVideoWait, endWait);
    request->hasVideo = NativeAdNetwork::getInstance()->RewardAdShow();
    return true;
}

void cancelRewardedVideo(const Node* owner) {
    if (videoRequestOwner() == owner) giveUp();
}

bool isAwaitingVideo(const Node* owner) {
    return videoRequestOwner() == owner && !request->isPastWait;
}

const Node* videoRequestOwner() {
    return request ? request->owner.lock().get() : nullptr;
}

void reportVideoEnd(bool watchedToEnd) {
    const std::scoped_lock lock(endsMutex);
    endsReported.push_back(watchedToEnd);
}

void forgetRewardedVideos() {
    request.reset();
    {
        const std::scoped_lock lock(endsMutex);
        endsReported.clear();
    }
    endsOwed = 0;
    endsOwedUntil = 0;
}

}  // namespace brisquel
