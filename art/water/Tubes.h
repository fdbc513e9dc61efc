#pragma once

/// The nine looks of the water-sort tubes.

#include "art/kit/Kit.h"

namespace art {

inline constexpr int kTubeThemes = 9;

/// A tube of `slots` slots round the origin, 108 x (62 `slots` + 25), with `liquid` in it from the bottom up.
Svg filledTube(int theme, int slots, const std::vector<Color>& liquid);

}  // namespace art
