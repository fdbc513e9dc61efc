#include "Classes/HostApp.h"

namespace brisquel {
namespace {

/// Where no shell has installed a host app, as while the game runs without one.
class NoHostApp final : public HostApp {
public:
    HostAnswer initReward() override { return HostAnswer::Missing; }
    HostAnswer showRewardAd() override { return HostAnswer::Missing; }
    HostAnswer ShowrewardUnityAds() override { return HostAnswer::Missing; }
    HostAnswer displayAppLovinRewardAd() override { return HostAnswer::Missing; }
    HostAnswer startReviewFlow() override { return HostAnswer::Missing; }
    HostAnswer exitGame() override { return HostAnswer::Missing; }
    HostAnswer internetConnected() override { return HostAnswer::Missing; }
    HostAnswer internetConnectedError() override { return HostAnswer::Missing; }
    HostAnswer gameImageShare(const std::string&) override { return HostAnswer::Missing; }
    HostAnswer addAnalyticsData1(const std::string&) override { return HostAnswer::Missing; }
    HostAnswer Dummy_Activity_Call() override { return HostAnswer::Missing; }
};

}  // namespace

HostApp& HostApp::get() {
    static NoHostApp none;
    // The cast of a pointer gives null for a host of another kind, where a cast of the reference
    // would throw. It is done on each call, so nothing is remembered between calls.
    auto* installed = dynamic_cast<HostApp*>(&engine::Host::get());
    return installed ? *installed : none;
}

}  // namespace brisquel
