#pragma once

#include <cstdint>

namespace engine {

/// Restarts the engine's random generator, so that a run can be repeated.
void seedRandom(std::uint32_t seed);
/// A uniform draw from `lowest` to `highest`, both included.
int randomInt(int lowest, int highest);
/// A uniform draw within `variance` of `middle`.
float randomAround(float middle, float variance);

}  // namespace engine
