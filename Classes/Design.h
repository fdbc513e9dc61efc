#pragma once

#include "Classes/Globals.h"
#include "engine/Engine.h"

// The words and measures that all screens share.

namespace brisquel {

using namespace engine;

/// The view stretches this space to fit any frame exactly. The factors from design units to window units are
/// therefore 1 on every device, and screens write positions and scales as they stand.
inline constexpr Vec2 kDesignSize{768, 1024};
inline constexpr Vec2 kCentre = kDesignSize / 2;

/// Picks the value for this class of device.
template <class T>
T byDevice(T onPhone, T onTallPhone) {
    return isIphoneX ? onTallPhone : onPhone;
}

// A button carries its state in its opacity.
inline constexpr int kReady = 255;
inline constexpr int kPressed = 254;
inline constexpr int kDimmed = 100;

// What lies over a game, as z-orders on its layer.
inline constexpr int kSettingsZ = 100;
inline constexpr int kOverlayZ = 1000;
inline constexpr int kRateUsZ = 2000;

inline constexpr const char* kGameFont = "Jellee-Roman.ttf";
inline constexpr const char* kTapSound = "tap wood level.mp3";
inline constexpr const char* kButtonSound = "button_common.mp3";
inline constexpr const char* kPopupOpenSound = "pop open 2.mp3";
inline constexpr const char* kPopupCloseSound = "pop back.mp3";

}  // namespace brisquel
