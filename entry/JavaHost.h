#pragma once

#include <jni.h>

#include <functional>
#include <map>

#include "Classes/HostApp.h"

namespace brisquel::entry {

/// The class of the host app through which it runs the engine, and lends it the device.
inline constexpr const char* kEngineClass = "com/brisquel/game/Engine";
/// The class path of the host app's main activity, on which every call of the game is made.
inline constexpr const char* kMainActivity = "com/brisquel/game/MainActivity";

inline constexpr const char* kReturnsNothing = "()V";
inline constexpr const char* kReturnsBool = "()Z";
inline constexpr const char* kTakesText = "(Ljava/lang/String;)V";

/// A host app in a Java runtime: each call is the static method of that name and signature. It may be called from any
/// thread. A method that throws counts as missing.
class JavaHost final : public HostApp {
public:
    /// Looks the host app's classes up, for the life of the process. It must be made while the library is loaded:
    /// later, and on other threads, the runtime may search with a class loader that does not know them.
    JavaHost(JavaVM* vm, JNIEnv* env);

    /// The class of this path, or null if the host app has none.
    jclass find(const std::string& classPath) const;

    void vibrate(float seconds) override;
    void openLink(const std::string& link) override;

    HostAnswer initReward() override { return callMain("initReward", kReturnsNothing); }
    HostAnswer showRewardAd() override { return callMain("showRewardAd", kReturnsBool); }
    HostAnswer ShowrewardUnityAds() override { return callMain("ShowrewardUnityAds", kReturnsNothing); }
    HostAnswer displayAppLovinRewardAd() override { return callMain("displayAppLovinRewardAd", kReturnsBool); }
    HostAnswer startReviewFlow() override { return callMain("startReviewFlow", kReturnsNothing); }
    HostAnswer exitGame() override { return callMain("exitGame", kReturnsNothing); }
    HostAnswer internetConnected() override { return callMain("internetConnected", kReturnsBool); }
    HostAnswer internetConnectedError() override { return callMain("internetConnectedError", kReturnsNothing); }
    HostAnswer gameImageShare(const std::string& text) override { return callMain("gameImageShare", kTakesText, text); }
    HostAnswer addAnalyticsData1(const std::string& event) override {
        return callMain("addAnalyticsData1", kTakesText, event);
    }
    HostAnswer Dummy_Activity_Call() override { return callMain("Dummy_Activity_Call", kReturnsNothing); }

private:
    /// A static method of one of the host app's classes.
    struct Method {
        const char* classPath;
        const char* name;
        const char* signature;
    };

    /// Calls a static method of the main activity, passing `text` if its signature takes a string.
    HostAnswer callMain(const char* name, const char* signature, const std::string& text = "");
    HostAnswer call(const Method& method, const std::function<jvalue(JNIEnv*)>& makeArgument);

    JavaVM* vm_;
    std::map<std::string, jclass> classes_;
};

}  // namespace brisquel::entry
