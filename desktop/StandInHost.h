#pragma once

#include "Classes/HostApp.h"
#include "engine/scene/Node.h"

namespace brisquel::desktop {

/// Plays the host app's part on a desktop, with cards in place of the phone's services.
class StandInHost final : public HostApp {
public:
    /// Shows its cards on `overlay`, which must outlive every call.
    explicit StandInHost(engine::Node& overlay) : overlay_(overlay) {}

    /// Opens a web address in the browser; any other link shows a notice.
    void openLink(const std::string& link) override;

    /// Shows a video card; the first network always has a video.
    HostAnswer showRewardAd() override;
    HostAnswer ShowrewardUnityAds() override;
    HostAnswer displayAppLovinRewardAd() override;
    /// Has a video ready at once.
    HostAnswer initReward() override;
    /// Shows a notice, and reports the review done.
    HostAnswer startReviewFlow() override;
    HostAnswer exitGame() override;
    // A desktop has nothing to share, report or connect to, so these calls end with their log line.
    HostAnswer internetConnected() override { return logged("internetConnected"); }
    HostAnswer internetConnectedError() override { return logged("internetConnectedError"); }
    HostAnswer gameImageShare(const std::string& text) override { return logged("gameImageShare", text); }
    HostAnswer addAnalyticsData1(const std::string& event) override { return logged("addAnalyticsData1", event); }
    HostAnswer Dummy_Activity_Call() override { return logged("Dummy_Activity_Call"); }

private:
    /// Logs the call, and answers that it ran.
    static HostAnswer logged(const std::string& name, const std::string& text = "");
    void showVideo();
    void showNotice(const std::string& text);

    engine::Node& overlay_;
    std::weak_ptr<engine::Node> notice_;
    std::weak_ptr<engine::Node> videoCard_;
};

}  // namespace brisquel::desktop
