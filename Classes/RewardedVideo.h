#pragma once

#include "Classes/Design.h"

namespace brisquel {

/// How long a request waits for its answer while the game is in front. A video covers the game, which stands still
/// in the background, so this runs out only when the host has lost the request or reports a failure that ends nothing.
inline constexpr float kLongestVideoWait = 4.0f;

/// Asks for a rewarded video and polls for its result in every frame. There is one request for the whole game: a new
/// one takes over from an earlier one, which then pays nothing. The result goes to `onResult` only while `owner` is in
/// play; removing the owner cancels the request. A request that has no answer after `kLongestVideoWait` seconds in
/// front counts as not completed. Returns false, having done nothing, if no video is available.
bool showRewardedVideo(Node* owner, std::function<void(bool watchedToEnd)> onResult);

/// Cancels the request of `owner`, if it has one: it pays nothing, and its video's end is dropped when it comes.
void cancelRewardedVideo(const Node* owner);

/// Whether `owner` is waiting for a video's result.
bool isAwaitingVideo(const Node* owner);

}  // namespace brisquel
