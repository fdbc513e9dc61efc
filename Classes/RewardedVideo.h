#pragma once

#include "Classes/Design.h"

namespace brisquel {

/// How long a request waits for its answer while the game is in front. A video covers the game, which stands still
/// in the background, so this runs out only on a host that keeps the game in front while a video loads or plays, or
/// that has lost the request. From then on its video counts as lost, and another may be asked for.
inline constexpr float kLongestVideoWait = 4.0f;

/// What the wait does to a request that has had no answer by then.
enum class VideoWait {
    /// Gives the screen back with a "not completed", and goes on listening: a video that ends watched afterwards still
    /// pays, while the owner is there and no other request has been made.
    GivesTheScreenBack,
    /// Settles the request as not completed, for a fallback that cannot be undone; its video's end pays nobody.
    Settles,
};

/// What became of a press that asked for a video.
enum class VideoAsk {
    /// The request is in hand, and `onResult` will hear of it.
    Made,
    /// No video can be shown: the screen runs its own fallback.
    NoVideo,
    /// Another video is on its way: the button has shaken its head, and nothing else has happened. It may be pressed
    /// again once that video has ended or been lost.
    Refused,
};

/// Asks for a rewarded video for the press of `button`, and polls for its result in every frame, the game away or
/// not, and before every touch and key. One video is on its way at a time: from the request until its end is reported,
/// or until the game has been in front for `kLongestVideoWait` since the request, every other press is refused. Ends
/// carry no ids, so the end that comes first answers the request in hand, and goes to `onResult` only while `owner` is
/// in play; removing the owner cancels the request, whose video is still on its way. `onResult` is called once, or,
/// past the wait of a request that gives the screen back, a second time when its video ends watched.
VideoAsk showRewardedVideo(Node* owner, Node* button, std::function<void(bool watchedToEnd)> onResult,
                           VideoWait wait = VideoWait::GivesTheScreenBack);

/// Cancels the request of `owner`, if it has one: it pays nothing, and its video's end is dropped when it comes.
void cancelRewardedVideo(const Node* owner);

/// Whether `owner` is waiting for a video's result, and its wait has not run out.
bool isAwaitingVideo(const Node* owner);

/// The owner of the request in hand, which a video's end would answer, or null.
const Node* videoRequestOwner();

/// Whether a video that was asked for has neither ended nor been lost, so that no other may be asked for.
bool isVideoOnItsWay();

/// Answers the request in hand if its video's end has been reported. Runs at each poll, and before each event.
void takeInVideoEnds();

/// Forgets every request and every end, as a new process has none.
void forgetRewardedVideos();

}  // namespace brisquel
