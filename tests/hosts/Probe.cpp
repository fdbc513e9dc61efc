/*
 * Gives Java tests a way into the native side, to read its state and to make calls that go back
 * out to the host. Most entries pass one value or call straight through; the others set up a
 * special case first, such as a foreign thread, an absent Java method or many repeated calls.
 */
#include <thread>

#include "Classes/HostApp.h"
#include "Classes/NativeAdNetwork.h"
#include "Classes/NativeBridge.h"
#include "entry/Java.h"

namespace brisquel {

extern "C" {

JNIEXPORT jint JNICALL Java_com_brisquel_game_Probe_videoStatus(JNIEnv*, jclass) {
    return NativeAdNetwork::getInstance()->rewardAdStatus();
}

JNIEXPORT jboolean JNICALL Java_com_brisquel_game_Probe_isVideoAvailable(JNIEnv*, jclass) {
    return Rewards_Ads_Valable;
}

JNIEXPORT jfloat JNICALL Java_com_brisquel_game_Probe_effectsVolume(JNIEnv*, jclass) {
    return Audio::get().effectsVolume();
}

JNIEXPORT void JNICALL Java_com_brisquel_game_Probe_askForVideo(JNIEnv*, jclass) {
    NativeAdNetwork::getInstance()->RewardAdShow();
}

JNIEXPORT void JNICALL Java_com_brisquel_game_Probe_vibrate(JNIEnv*, jclass, jfloat seconds) {
    Host::get().vibrate(seconds);
}

JNIEXPORT jboolean JNICALL Java_com_brisquel_game_Probe_askFromNativeThread(JNIEnv*, jclass) {
    bool isConnected = false;
    // A new std::thread is not attached to the Java VM, so the call has to work without an
    // environment of its own. The join comes before the read, which keeps the captured reference
    // valid and the result complete.
    std::thread([&] { isConnected = NativeBridge::InternetConnected(); }).join();
    return isConnected;
}

JNIEXPORT jboolean JNICALL Java_com_brisquel_game_Probe_missingMethodsReadFalse(JNIEnv* env, jclass) {
    // A failed method lookup leaves a Java exception pending, so the last test makes sure that
    // none is left behind.
    return HostApp::get().displayAppLovinRewardAd() == HostAnswer::Missing &&
           HostApp::get().addAnalyticsData1("text") == HostAnswer::Missing && !env->ExceptionCheck();
}

/// Shares the text many times, then has the host look for leaks while this call's local references still count.
JNIEXPORT void JNICALL Java_com_brisquel_game_Probe_share(JNIEnv* env, jclass, jstring text, jint times) {
    // Converted once, so that the repeated calls add only the references they make themselves.
    const std::string bytes = entry::fromJava(env, text);
    for (int time = 0; time < times; ++time) NativeBridge::ShareMenuOpen(bytes);
    NativeAdNetwork::getInstance()->Dummy_Activity_Call();
}

}  // extern "C"

}  // namespace brisquel
