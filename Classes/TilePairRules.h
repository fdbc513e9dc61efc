#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The sizes, pictures and times of a tile-pair level.

namespace brisquel::tilepair {

inline constexpr int kPairSize = 2;
inline constexpr int kSecondsPerPair = 9;
/// Picture ids run from 0 to this.
inline constexpr int kLastPicture = 200;
/// How many pictures a pack unlocks.
inline constexpr int kPackSize = 6;

/// The pairs of a level. Beyond the table of early levels, `randomBits` picks the count within the level's band.
int pairCount(int level, std::uint32_t randomBits);

/// The more tiles a board has, the smaller they are and the more room they get.
struct SizeClass {
    float marginY = 0;     ///< Narrows the play box from above and below.
    float showScale = 0;   ///< Of a tile at rest.
    float placeScale = 0;  ///< Of a tile while it is scattered.
};
SizeClass sizeClassOf(int tileCount);

/// Gives the ids from `lo` to `hi` in a random order.
using GenerateRand = std::function<std::vector<int>(int lo, int hi)>;
/// The picture id of each pair, none above `objPool`. Once a pack has been shown, the newest pictures come first.
std::vector<int> pairPictures(int pairs, int objPool, bool hasPack, const GenerateRand& generateRand);

/// Minutes and seconds, as in "01:30".
std::string clockText(int seconds);
/// The seconds within which the next pair must land to continue a combo of this length.
float comboWindow(int comboCount);
/// Whether finishing `level` brings a pack of new pictures.
bool isPackDue(int level, int topPicture);

}  // namespace brisquel::tilepair
