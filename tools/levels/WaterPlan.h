#pragma once

#include <map>
#include <vector>

#include "tools/levels/WaterMixer.h"

/// What the water-sort table has to look like. A place is a playable level's number over all packs, from 0.
namespace water::plan {

/// Distinct entries among the playable levels.
inline constexpr int kDistinctEntries = 770;

int placeOf(int pack, int level);

/// The place at which the end of the first pack shows this level again, if the place lies in that run; else `place`.
int echoOf(int place);

/// The hand-made entries, the packs' defaults among them, by place.
const std::map<int, Entry>& fixedEntries();

struct Range {
    bool holds(int value) const { return low <= value && value <= high; }

    int low = 0;
    int high = 0;
};

/// A run of levels within one pack, and the figures that they have to meet together.
struct Stretch {
    /// Whether a level of this shape may stand at `level`: the tallest tubes and the letters wait for their debut.
    bool allows(const Shape& shape, int level) const;

    /// Chooses the shapes that make up the figures together with those already `given`.
    std::vector<Shape> chooseShapes(const std::vector<Shape>& given, Dice& dice) const;

    int pack = 0;
    Range levels;
    std::array<int, 4> byHeight{};  ///< Levels of tube height 3, 4, 5 and 6.
    Range colors;
    int meanColorsInTenths = 0;
    Range filledTubes;
    Range boardTubes;
    std::array<int, 3> bySlack{};
    int letterLevels = 0;
    std::vector<Shape> rarities;  ///< Small boards that no other stretch has room for.
};

/// All playable levels, in playing order.
const std::vector<Stretch>& stretches();

}  // namespace water::plan
