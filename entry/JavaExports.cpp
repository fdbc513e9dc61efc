// What a host app finds in libbrisquel.so; docs/host.md is its side of the contract.

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "Classes/NativeAdNetwork.h"
#include "Classes/NativeBridge.h"
#include "engine/host/FrameLoop.h"
#include "entry/Entry.h"
#include "entry/Java.h"
#include "entry/JavaHost.h"

namespace brisquel::entry {
namespace {

/// Keeps the callbacks that come before the store is open, and runs them in order once it is.
class CallbackGate {
public:
    void pass(std::function<void()> callback) {
        const std::scoped_lock lock(mutex_);
        if (isOpen_) return callback();
        waiting_.push_back(std::move(callback));
    }

    /// For the engine's thread.
    void open() {
        const std::scoped_lock lock(mutex_);
        // Making these layers reads the view, which only the engine's thread may do.
        NativeAdNetwork::getInstance();
        NativeBridge::getInstance();
        for (const auto& callback : std::exchange(waiting_, {})) callback();
        isOpen_ = true;
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
    bool isOpen_ = false;
};

CallbackGate gate;

/// Held by a run until it has returned. An activity made anew may call `run` again at once after `stop`, while the
/// earlier run is still tearing down what the new one would build.
std::mutex runs;

void runEngine(const LaunchSettings& settings) {
    if (settings.frame.width <= 0 || settings.frame.height <= 0) throw std::runtime_error("the frame has no size");
    start();
    FrameLoop loop(settings);
    gate.open();
    loop.launch();
    loop.run();
}

void JNICALL run(JNIEnv* env, jclass, jstring dataFolder, jstring assetFolder, jint width, jint height) {
    const std::scoped_lock oneAtATime(runs);
    try {
        const LaunchSettings settings{kTitle, {width, height}, fromJava(env, dataFolder), fromJava(env, assetFolder)};
        if (!env->ExceptionCheck()) runEngine(settings);
    } catch (const std::exception& failure) {
        jstring message = toJava(env, failure.what());
        jclass type = message ? env->FindClass("java/lang/IllegalStateException") : nullptr;
        if (!type) return;
        jobject exception = env->NewObject(type, env->GetMethodID(type, "<init>", kTakesText), message);
        if (exception) env->Throw(static_cast<jthrowable>(exception));
    }
}

void JNICALL setInBackground(JNIEnv*, jclass, jboolean inBackground) {
    FrameLoop::setCovered(inBackground);
}

void JNICALL stop(JNIEnv*, jclass) {
    FrameLoop::stop();
}

template <class Function>
JNINativeMethod native(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

/// Binds the natives of the host app's Engine class. One that it does not declare is left out.
void bindEngine(JNIEnv* env, jclass engineClass) {
    for (const JNINativeMethod& method :
         {native("run", "(Ljava/lang/String;Ljava/lang/String;II)V", run),
          native("setInBackground", "(Z)V", setInBackground), native("stop", "()V", stop)}) {
        env->RegisterNatives(engineClass, &method, 1);
        clearException(env);
    }
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    const JavaScope scope(vm);
    if (!scope.env()) return JNI_ERR;
    start();
    const auto host = std::make_shared<JavaHost>(vm, scope.env());
    Host::install(host);
    if (jclass engineClass = host->find(kEngineClass)) bindEngine(scope.env(), engineClass);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_brisquel_game_VelmoActivity_rewardAdShowDone(JNIEnv*, jobject) {
    gate.pass(rewardAdShowDone);
}

JNIEXPORT void JNICALL Java_com_brisquel_game_VelmoActivity_rewardAdShowFailed(JNIEnv*, jobject, jint code) {
    gate.pass([code] { rewardAdShowFailed(code); });
}

JNIEXPORT void JNICALL Java_com_brisquel_game_VelmoActivity_ISRewardAdsAvalable(JNIEnv*, jobject, jboolean available) {
    ISRewardAdsAvalable(available);
}

JNIEXPORT void JNICALL Java_com_brisquel_game_VelmoActivity_ISWhichAdsRewardLoaded(JNIEnv*, jobject, jint network) {
    ISWhichAdsRewardLoaded(network);
}

JNIEXPORT jstring JNICALL Java_com_brisquel_game_VelmoActivity_applovinIdSet(JNIEnv* env, jobject) {
    return toJava(env, applovinIdSet());
}

JNIEXPORT void JNICALL Java_com_brisquel_game_MainActivity_IsReviewDone(JNIEnv*, jobject, jboolean done) {
    gate.pass([done] { IsReviewDone(done); });
}

JNIEXPORT void JNICALL Java_com_brisquel_game_MainActivity_soundOn(JNIEnv*, jobject) {
    gate.pass(soundOn);
}

JNIEXPORT void JNICALL Java_com_brisquel_game_MainActivity_soundOff(JNIEnv*, jobject) {
    gate.pass(soundOff);
}

JNIEXPORT void JNICALL Java_com_brisquel_game_MainActivity_shareComplate(JNIEnv*, jobject) {
    gate.pass(shareComplate);
}

}  // extern "C"

}  // namespace brisquel::entry
