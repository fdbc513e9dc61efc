#include "Classes/RewardedVideo.h"

#include <optional>

#include "Classes/Motions.h"
#include "Classes/NativeAdNetwork.h"

namespace brisquel {
namespace {

constexpr const char* kPoll = "rewardedVideo";
constexpr const char* kWait = "rewardedVideoWait";
/// The wait is timed on its owner and the loss on the clock of the game; within this they are the same moment.
constexpr double kClockSlack = 0.001;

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
/// When the video on its way was asked for, in play time, whether or not its request is still in hand.
std::optional<double> videoAskedAt;

NativeAdNetwork& service() {
    return *NativeAdNetwork::getInstance();
}

/// The first end reported since the last look, if any. It is the end of the video on its way, or of one lost before
/// it; either way no video is on its way any more. Any after it, such as the same video reported again, are nobody's.
std::optional<bool> takeInEnd() {
    const std::deque<bool> arrived = service().takeReportedEnds();
    if (arrived.empty()) return std::nullopt;
    videoAskedAt.reset();
    return arrived.front();
}

void stopPolling() {
    if (const auto owner = request->owner.lock()) {
        owner->unschedule(kPoll);
        owner->unschedule(kWait);
    }
    request.reset();
}

/// Settles the request in hand with the end that answers it; the status word is seen.
void answer(bool watchedToEnd) {
    service().resultSeen();
    const auto onResult = std::move(request->onResult);
    const bool wasTold = request->isPastWait;
    stopPolling();
    logDebug(watchedToEnd ? "Reward Complated" : "Reward UnComplated");
    // Past its wait the screen has heard "not completed" already.
    if (watchedToEnd || !wasTold) onResult(watchedToEnd);
}

void endWait() {
    logDebug("The rewarded video never reported");
    videoAskedAt.reset();
    if (request->wait == VideoWait::Settles) {
        const auto onResult = std::move(request->onResult);
        stopPolling();
        return onResult(false);
    }
    request->isPastWait = true;
    const auto onResult = request->onResult;  // Which may make a request of its own.
    onResult(false);
}

}  // namespace

void takeInVideoEnds() {
    if (request) {
        const auto owner = request->owner.lock();
        if (!owner || !owner->isInPlay()) {
            stopPolling();
        } else if (!request->hasVideo) {
            return answer(false);
        }
    }
    const std::optional<bool> watchedToEnd = takeInEnd();
    if (watchedToEnd && request) answer(*watchedToEnd);
}

bool isVideoOnItsWay() {
    if (videoAskedAt && Director::get().playTime() >= *videoAskedAt + kLongestVideoWait - kClockSlack) {
        videoAskedAt.reset();  // Lost: it never came up, since a video that has come up covers the game.
    }
    return videoAskedAt.has_value();
}

VideoAsk showRewardedVideo(Node* owner, Node* button, std::function<void(bool)> onResult, VideoWait wait) {
    if (!Rewards_Ads_Valable) return VideoAsk::NoVideo;
    // An end that has come in since the last poll, as after a video that covered the game, answers its own request
    // before this press is judged; one that nobody asked for is dropped here.
    takeInVideoEnds();
    if (isVideoOnItsWay()) {
        logDebug("A rewarded video is on its way");
        button->run(shakeHead());
        return VideoAsk::Refused;
    }
    // A request past its wait, whose video is lost, gives way.
    if (request) stopPolling();
    request = Request{.owner = owner->weak_from_this(), .onResult = std::move(onResult), .wait = wait};
    owner->scheduleEveryFrame(kPoll, takeInVideoEnds);
    owner->scheduleOnce(kWait, kLongestVideoWait, endWait);
    request->hasVideo = service().RewardAdShow();
    if (request->hasVideo) videoAskedAt = Director::get().playTime();
    return VideoAsk::Made;
}

void cancelRewardedVideo(const Node* owner) {
    if (videoRequestOwner() == owner) stopPolling();
}

bool isAwaitingVideo(const Node* owner) {
    return videoRequestOwner() == owner && !request->isPastWait;
}

const Node* videoRequestOwner() {
    return request ? request->owner.lock().get() : nullptr;
}

void forgetRewardedVideos() {
    request.reset();
    videoAskedAt.reset();
    service().takeReportedEnds();
    service().resultSeen();
}

}  // namespace brisquel
