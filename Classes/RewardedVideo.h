#pragma once

#include "Classes/Design.h"

namespace brisquel {

/// Asks for a rewarded video and polls for its result in every frame, for as long as `screen` is in play.
/// A screen has one poll: a new request ends the earlier one.
/// Returns false, having done nothing, if no video is available.
bool showRewardedVideo(Node* screen, std::function<void(bool watchedToEnd)> onResult);

/// Whether `screen` is polling for a video's result.
bool isAwaitingVideo(const Node* screen);

}  // namespace brisquel
