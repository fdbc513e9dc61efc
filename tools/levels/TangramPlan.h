#pragma once

#include <optional>
#include <vector>

#include "Classes/TangramRules.h"
#include "tools/levels/Dice.h"

namespace tangram {

/// The smallest and the largest outlines, which only a level that asks for them gets.
inline constexpr FreeEdges kNoEdge;
inline constexpr FreeEdges kEveryEdge{false, false, false, false, false, false};

/// What is settled about a piece before its level is made.
struct PiecePlan {
    int size = 0;
    std::vector<int> cells;  ///< Its first cells: none, the anchor's alone, or all of them.
    std::optional<engine::Vec2> origin;
};

/// What is settled about a level before it is made.
struct LevelPlan {
    int totalBubbles = 0;
    int groupCount = 1;
    std::optional<FreeEdges> edges;
    std::vector<PiecePlan> pieces;
};

/// The plans of all levels, by mode and index, with each mode's piece sizes dealt out among its levels.
std::vector<std::vector<LevelPlan>> planLevels(levels::Dice& dice);

}  // namespace tangram
