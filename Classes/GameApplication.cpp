#include "Classes/GameApplication.h"

#include "Classes/NativeAdNetwork.h"
#include "Classes/NativeBridge.h"
#include "Classes/RewardedVideo.h"
#include "Classes/SplaceScreen.h"

namespace brisquel {
namespace {

constexpr int kTallPhoneHeight = 2000;

void classifyDevice(PixelSize frame) {
    isAndroid = true;
    isIphoneX = frame.height >= kTallPhoneHeight;
    isIphone = !isIphoneX;
    Scale_XY = byDevice(0.76f, 0.63f);
}

}  // namespace

GameApplication::~GameApplication() {
    Audio::get().end();
}

void GameApplication::chooseSurfaceFormat() {
    View::setSurfaceFormat({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0});
}

bool GameApplication::launchFinished() {
    Director& director = Director::get();
    if (!director.view()) director.setView(std::make_unique<View>("Brisquel"));
    director.view()->setDesignSize(kDesignSize);
    director.setFrameInterval(1.0 / 60);
    classifyDevice(director.view()->frameSize());
    NativeAdNetwork::getInstance()->AndroidRewardAdLoad();
    // A video's end comes in before any tap of the frame acts, so that a tap cannot throw it away, and before any
    // step of the frame, so that a step that asks for a video sees what the end has paid.
    director.input().setBeforeEachEvent(takeInVideoEnds);
    director.setBeforeEachStep(takeInVideoEnds);
    // And one that comes while the game is away is taken in there: the phone may kill the game before it comes back.
    director.setWhilePaused(takeInVideoEnds);
    // Every popup starts with the dimmer, which takes no room once it is loaded.
    director.keepLoaded("bg_blank.png");
    director.runScene(SplaceScreen::createScene());
    return true;
}

void GameApplication::enteredBackground() {
    Director::get().pause();
    Audio::get().setVolumes(0, 0.001f);
}

void GameApplication::returningToForeground() {
    Director::get().resume();
    if (SFX) NativeBridge::SoundOn();
}

}  // namespace brisquel
