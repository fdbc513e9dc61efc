#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Classes/TangramLevels.h"

/// The form in which the levels are compiled in. Read them through `levelAt`.
namespace tangram {

struct StoredPiece {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint8_t bubbleCount = 0;  ///< 0 in the slots that a level does not use.
    std::uint8_t cells[kMaxBubbles] = {};
};

using StoredLevel = StoredPiece[kMaxPieces];

extern const std::array<std::span<const StoredLevel>, kModeCount> kTable;

}  // namespace tangram
