/*
 * Draws every number from one shared generator, seeded by the system at first use, so a repeated
 * run needs the same seed and the same order of calls.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {
namespace {

std::minstd_rand& generator() {
    static std::minstd_rand instance(std::random_device{}());
    return instance;
}

}  // namespace

void seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

int randomInt(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, highest)(generator());
}

float randomAround(float middle, float variance) {
    return middle + variance * std::uniform_real_distribution(-1.0f, 1.0f)(generator());
}

}  // namespace engine
