#pragma once

#include <array>
#include <vector>

#include "Classes/WtrSortLevels.h"

namespace water {

/// The entries of every pack, spares included.
using Packs = std::array<std::vector<Entry>, kPackCount>;

/// Makes a whole table that follows the plan. The same seed always gives the same table.
Packs generatePacks(unsigned seed);

}  // namespace water
