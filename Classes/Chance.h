#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/Economy.h"
#include "engine/base/Geometry.h"

namespace brisquel {

/// The one draw from which all of the game's chance comes: an `arc4random` value.
std::uint32_t randomBits();
/// Takes the draws from `source`, so that a run can be repeated; an empty one restores `arc4random`.
void setRandomSource(std::function<std::uint32_t()> source);

/// From 0 to `count` - 1.
int randomBelow(int count);
/// From `range.least` to `range.most`.
int randomIn(economy::Range range);
/// Uniform from 0 to 1.
float randomFraction();
/// Uniform within `box`; x is drawn first.
engine::Vec2 randomPointIn(const engine::Rect& box);
/// The numbers from 0 to `count` - 1 in a random order.
std::vector<int> randomOrder(int count);

}  // namespace brisquel
