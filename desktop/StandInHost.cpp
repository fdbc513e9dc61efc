#include "desktop/StandInHost.h"

#include "desktop/Cards.h"
#include "engine/host/FrameLoop.h"
#include "entry/Entry.h"

namespace brisquel::desktop {

using namespace engine;

HostAnswer StandInHost::callStatic(const HostMethod& method, const std::string& text) {
    const std::string& name = method.name;
    logDebug(name + "(" + text + ")", "host");
    if (name == "showRewardAd" || name == "displayAppLovinRewardAd") {
        showVideo();
        return HostAnswer::Yes;
    }
    if (name == "ShowrewardUnityAds") {
        showVideo();
    } else if (name == "initReward") {
        entry::ISRewardAdsAvalable(true);
    } else if (name == "startReviewFlow") {
        showNotice("Thank you! On a phone,\nyou could rate the game here.");
        entry::IsReviewDone(true);
    } else if (name == "exitGame") {
        Director::get().end();
    }
    // A desktop has nothing to share, report or connect to, so the other calls end with their log line.
    return HostAnswer::Done;
}

void StandInHost::openLink(const std::string& link) {
    logDebug("openLink(" + link + ")", "host");
    if (link.starts_with("https://") || link.starts_with("http://")) return Host::openLink(link);
    showNotice("On a phone, the app store\nwould open here.");
}

void StandInHost::showVideo() {
    // As a phone does, a new request ends the video that is playing, which reports that it was not completed.
    if (const auto earlier = videoCard_.lock()) {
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
    if (const auto earlier = notice_.lock()) earlier->removeFromParent();
    notice_ = overlay_.add<Notice>(text)->weak_from_this();
}

}  // namespace brisquel::desktop
