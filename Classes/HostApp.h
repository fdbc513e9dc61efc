#pragma once

#include <string>

#include "engine/host/Host.h"

namespace brisquel {

enum class HostAnswer {
    Missing,  ///< The host app has no such method; nothing happened.
    Done,     ///< The method ran, and returned nothing or false.
    Yes,      ///< The method ran and returned true.
};

/// The host app that loaded the game, as the game calls it: the device of the engine's host, and a function for each
/// static method of the app's main activity. Each shell that runs the game installs one as the engine's host.
class HostApp : public engine::Host {
public:
    /// The host app in use, or one that has none of these methods.
    static HostApp& get();

    /// Starts loading a rewarded video; whether one is ready comes back through a callback.
    virtual HostAnswer initReward() = 0;
    /// Starts a video of the first network: Yes if one started.
    virtual HostAnswer showRewardAd() = 0;
    /// Starts a video of the second network, whose end comes back through the callbacks.
    virtual HostAnswer ShowrewardUnityAds() = 0;
    /// Starts a video of a third network: Yes if one started.
    virtual HostAnswer displayAppLovinRewardAd() = 0;
    /// Runs the in-app review, whose outcome comes back through a callback.
    virtual HostAnswer startReviewFlow() = 0;
    /// Leaves the app.
    virtual HostAnswer exitGame() = 0;
    /// Yes if the device is online.
    virtual HostAnswer internetConnected() = 0;
    /// Tells the player that the device is offline.
    virtual HostAnswer internetConnectedError() = 0;
    /// Shares `text`.
    virtual HostAnswer gameImageShare(const std::string& text) = 0;
    /// Reports `event` to the app's analytics.
    virtual HostAnswer addAnalyticsData1(const std::string& event) = 0;
    virtual HostAnswer Dummy_Activity_Call() = 0;
};

}  // namespace brisquel
