#pragma once

#include <array>

#include "art/kit/Svg.h"

namespace art {

/// One colour of plastic.
struct Tone {
    /// The paint of a flat face: light at the top, the base colour from 0.7 down.
    Paint face() const { return linear({{0, light}, {0.7, base}}); }
    /// The paint of a ball lit from the upper left.
    Paint dome() const { return radial({{0, light}, {0.55, base}, {1, dark}}, {0.38, 0.3}, 0.8); }
    /// The paint of a hollow under the same light.
    Paint hollow() const { return radial({{0.45, base}, {1, dark}}, {0.55, 0.8}, 0.85); }

    Color light;
    Color base;
    Color dark;  ///< Outline and lip.
};

inline const Color kWhite = "#ffffff";
inline const Color kBlack = "#000000";
inline const Color kInk = "#3a2470";    ///< Dark text, eyes, the title's outline.
inline const Color kPaper = "#fff7e8";  ///< The inside of panels.
inline const Color kVeil = "#170f42";   ///< The backdrop that dims the screen behind a popup.

inline const Tone kRed{"#ff8a94", "#f5455c", "#b92643"};
inline const Tone kOrange{"#ffc46b", "#ff9626", "#c8620c"};
inline const Tone kYellow{"#fff08a", "#ffd23c", "#d19a0b"};
inline const Tone kGreen{"#a6ef7d", "#55c93f", "#2c8f2b"};
inline const Tone kBlue{"#8adcff", "#2eaaf5", "#1470bd"};
inline const Tone kPurple{"#d2a8ff", "#9a5cf0", "#6532b4"};
inline const Tone kPink{"#ffb0dd", "#ff63b5", "#c62f83"};
inline const std::array<Tone, 7> kRainbow{kRed, kOrange, kYellow, kGreen, kBlue, kPurple, kPink};

// For what the rainbow cannot paint.
inline const Tone kTeal{"#8ff2e2", "#22c7b8", "#0e8a86"};
inline const Tone kBrown{"#dba26b", "#b0703c", "#74421f"};
inline const Tone kGrey{"#dcdcea", "#a9a8c2", "#6d6b8d"};
inline const Tone kSnow{"#ffffff", "#eef4ff", "#a9b6dc"};
inline const Tone kNight{"#5a46b4", "#3b2a86", "#1c1650"};

/// A tone made round any base colour.
inline Tone toneOf(const Color& base) {
    return {mix(base, kWhite, 0.42), base, mix(base, "#1c0a38", 0.32)};
}

}  // namespace art
