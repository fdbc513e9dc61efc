#pragma once

#include "art/kit/Palette.h"

namespace art {

enum class Icon {
    kNone,
    kBack,  ///< An arrow to the left.
    kBulb,
    kCart,
    kCheck,
    kClock,
    kClose,
    kGear,
    kGift,
    kGrid,
    kHapticOff,
    kHapticOn,
    kHeart,
    kHome,
    kLock,
    kNext,  ///< An arrow to the right.
    kPalette,
    kPause,
    kPlay,
    kPlus,
    kReplay,
    kSkip,
    kSnowflake,
    kSoundOff,
    kSoundOn,
    kStar,
    kSwap,  ///< Two arrows, for trading.
    kUndo,
    kVideo,  ///< The mark of whatever starts a video; see also `videoMark`.
};

/// An icon that fills a square of side `size`, outlined like text. Its inner details take the outline's colour too.
Svg icon(Point centre, Icon which, double size, const Color& outline = kInk, const Color& color = kWhite);

}  // namespace art
