#pragma once

#include "Classes/Design.h"

namespace brisquel {

/// How long a request waits for its answer while the game is in front. A video covers the game, which stands still
/// in the background, so this runs out only on a host that keeps the game in front while a video loads or plays, or
/// that has lost the request.
inline constexpr float kLongestVideoWait = 4.0f;

/// What the wait does to a request that has had no answer by then.
enum class VideoWait {
    /// Gives the screen back with a "not completed", and goes on listening: a video that ends watched afterwards still
    /// pays, while the owner is there and no other request has been made.
    GivesTheScreenBack,
    /// Settles the request as not completed, for a fallback that cannot be undone; its video's end pays nobody.
    Settles,
};

/// Asks for a rewarded video and polls for its result in every frame, the game away or not, and before every touch and
/// key. There is one request for the whole game: a new one takes over from an earlier one, which then pays nothing. A
/// reported end belongs to the request whose video the host was showing, and goes to `onResult` only while `owner` is
/// in play; removing the owner cancels the request. `onResult` is called once, or, past the wait of a request that
/// gives the screen back, a second time when its video ends watched. Returns false, having done nothing, if no video
/// is available.
bool showRewardedVideo(Node* owner, std::function<void(bool watchedToEnd)> onResult,
                       VideoWait wait = VideoWait::GivesTheScreenBack);

/// Cancels the request of `owner`, if it has one: it pays nothing, and its video's end is dropped when it comes.
void cancelRewardedVideo(const Node* owner);

/// Whether `owner` is waiting for a video's result, and its wait has not run out.
bool isAwaitingVideo(const Node* owner);

/// The owner of the request in hand, which a video's end would answer, or null.
const Node* videoRequestOwner();

/// Answers the request in hand if its video's end has been reported. Runs at each poll, and before each event.
void takeInVideoEnds();

/// The host reports that a video has ended, and whether it was watched to the end. Safe from any thread.
void reportVideoEnd(bool watchedToEnd);

/// Forgets every request and every end, as a new process has none.
void forgetRewardedVideos();

}  // namespace brisquel
