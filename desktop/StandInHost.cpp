/*
 * Answers the game's requests to its host with log lines and with cards on the overlay. The ad
 * calls share showVideo(), which marks the frame loop as covered until the card closes and reports
 * the outcome through entry. Weak pointers to the latest card and notice let a new one replace the
 * old without keeping it alive.
 */
#include "desktop/StandInHost.h"

#include "desktop/Cards.h"
#include "engine/host/FrameLoop.h"
#include "entry/Entry.h"

namespace brisquel::desktop {

using namespace engine;

// The fixed answer lets a call that needs nothing but its log line return this directly.
HostAnswer StandInHost::logged(const std::string& name, const std::string& text) {
    logDebug(name + "(" + text + ")", "host");
    return HostAnswer::Done;
}

HostAnswer StandInHost::showRewardAd() {
    logged("showRewardAd");
    showVideo();
    return HostAnswer::Yes;
}

HostAnswer StandInHost::displayAppLovinRewardAd() {
    logged("displayAppLovinRewardAd");
    showVideo();
    return HostAnswer::Yes;
}

HostAnswer StandInHost::ShowrewardUnityAds() {
    logged("ShowrewardUnityAds");
    showVideo();
    // Answers Done where the other two ad calls answer Yes; the video's outcome comes later,
    // through entry.
    return HostAnswer::Done;
}

HostAnswer StandInHost::initReward() {
    logged("initReward");
    entry::ISRewardAdsAvalable(true);
    return HostAnswer::Done;
}

HostAnswer StandInHost::startReviewFlow() {
    logged("startReviewFlow");
    showNotice("Thank you! On a phone,\nyou could rate the game here.");
    entry::IsReviewDone(true);
    return HostAnswer::Done;
}

HostAnswer StandInHost::exitGame() {
    logged("exitGame");
    Director::get().end();
    return HostAnswer::Done;
}

void StandInHost::openLink(const std::string& link) {
    logDebug("openLink(" + link + ")", "host");
    // The qualified name reaches the base class; a plain openLink() would call this override again
    // without end.
    if (link.starts_with("https://") || link.starts_with("http://")) return Host::openLink(link);
    showNotice("On a phone, the app store\nwould open here.");
}

void StandInHost::showVideo() {
    // As a phone does, a new request ends the video that is playing, which reports that it was not completed.
    if (const auto earlier = videoCard_.lock()) {
        // Removing the card from outside bypasses VideoCard::end(), so its callback stays silent
        // and the failure has to be reported here.
        earlier->removeFromParent();
        entry::rewardAdShowFailed(entry::kVideoNotCompleted);
    }
    FrameLoop::setCovered(true);
    videoCard_ = overlay_
                     .add<VideoCard>([](bool watchedToEnd) {
                         if (watchedToEnd) {
                             entry::rewardAdShowDone();
                         } else {
                             entry::rewardAdShowFailed(entry::kVideoNotCompleted);
                         }
                         FrameLoop::setCovered(false);
                     })
                     ->weak_from_this();
}

void StandInHost::showNotice(const std::string& text) {
    // The lock yields null once the earlier notice has gone, so only one that still exists is
    // removed.
    if (const auto earlier = notice_.lock()) earlier->removeFromParent();
    notice_ = overlay_.add<Notice>(text)->weak_from_this();
}

}  // namespace brisquel::desktop
