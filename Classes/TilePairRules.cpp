/*
 * Works out a level's pair count, tile sizes, pictures and timings from the arguments alone.
 * Nothing here keeps state or draws random numbers itself: callers pass in `randomBits` or
 * `generateRand`, so equal inputs give equal results.
 */
#include "Classes/TilePairRules.h"

#include <algorithm>
#include <array>
#include <limits>

namespace brisquel::tilepair {
namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();

// clang-format off
constexpr std::array kPairTable{
    10, 14, 16, 18, 20, 21, 22, 23, 24, 23,
    24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
    34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
    44, 45, 42, 44, 43, 45, 43, 46, 44, 45,
    46, 47, 48, 49, 50, 51, 52, 53, 50, 51,
    52, 53, 54, 55, 56, 55, 56, 57, 58, 59,
    58, 59, 60, 59, 60, 61, 62, 61, 62, 63,
    64, 63, 64, 61, 62, 63, 64, 65, 63, 64,
    65, 63, 65, 63, 60, 62, 63, 65, 64, 62,
    63, 64, 65, 63, 64, 65, 66, 64, 65, 66,
    67, 65, 66, 67, 66, 68, 66, 67, 68, 66,
    67, 68, 69, 67, 68, 69, 66, 67, 68, 69,
    70, 68, 69, 70, 69, 70};
// clang-format on

struct Band {
    int lastLevel;
    int fewestPairs;
    int mostPairs;
};

// Must stay sorted by `lastLevel` for the binary search in `pairCount`, and must end with
// `kNoLimit` so that the search finds a band for any level.
constexpr Band kBands[]{{150, 65, 75},  {175, 70, 80},  {200, 75, 85},   {300, 83, 88},      {400, 85, 92},
                        {500, 90, 100}, {700, 90, 105}, {1000, 95, 110}, {kNoLimit, 90, 110}};

constexpr int kNewestPairs = 9;

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

int pairCount(int level, std::uint32_t randomBits) {
    if (level >= 0 && level < std::ssize(kPairTable)) return kPairTable[level];
    const Band& band = *std::ranges::lower_bound(kBands, level, {}, &Band::lastLevel);
    // Both ends of the band can come up: level 160 falls in the band that ends at 175, and
    // `randomBits` of 25 gives 70 + 25 % 11 = 73 pairs.
    return band.fewestPairs + static_cast<int>(randomBits % (band.mostPairs - band.fewestPairs + 1));
}

SizeClass sizeClassOf(int tileCount) {
    if (tileCount <= 60) return {190, 1.4f, 0.8f};
    if (tileCount <= 90) return {170, 1.3f, 0.6f};
    if (tileCount <= 120) return {150, 1.2f, 0.5f};
    if (tileCount <= 160) return {140, 1.1f, 0.4f};
    return {130, 1.0f, 0.3f};
}

std::vector<int> pairPictures(int pairs, int objPool, bool hasPack, const GenerateRand& generateRand) {
    std::vector<int> pictures;
    if (hasPack) {
        for (int id = objPool - 1; id >= std::max(objPool - kNewestPairs, 0); --id) pictures.push_back(id);
    }
    // The floor of 0 keeps the range from being empty, as the loop below ends only if each draw
    // adds ids.
    const int lastDrawn = hasPack ? std::max(objPool - kPackSize, 0) : objPool;
    // A board with more pairs than pictures goes through them again.
    while (std::ssize(pictures) < pairs) std::ranges::copy(generateRand(0, lastDrawn), std::back_inserter(pictures));
    // Cuts off what the last draw added beyond `pairs`, or surplus newest pictures on a board of
    // fewer than nine pairs.
    pictures.resize(pairs);
    return pictures;
}

std::string clockText(int seconds) {
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

float comboWindow(int comboCount) {
    // Shrinks by 0.3 seconds per pair, so a combo of 10 leaves 2 seconds; from 16 on it stays at
    // about 0.2.
    return std::max(5 - 0.3f * comboCount, 0.2f);
}

bool isPackDue(int level, int topPicture) {
    // Level 0 also divides by 10, hence the lower bound.
    return topPicture < kLastPicture && level >= 1 && level % 10 == 0;
}

}  // namespace brisquel::tilepair
