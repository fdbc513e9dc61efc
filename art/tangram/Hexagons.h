#pragma once

#include "art/kit/Kit.h"

namespace art {

inline constexpr int kHexagonColours = 8;

/// A bubble of the tangram on its hexagon, 116 x 102 round the origin. Each colour has an emblem of its own.
Svg bubbleHexagon(int colour, bool popped = false);

}  // namespace art
