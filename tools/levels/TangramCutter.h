#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "tools/levels/Dice.h"
#include "tools/levels/TangramCells.h"
#include "tools/levels/TangramPlan.h"

namespace tangram {

/// Cuts outlines into pieces. It remembers the levels made so far, to keep the pieces varied.
class Cutter {
public:
    /// The best of many random cuts that follow the plan, with its tray laid out; nothing if none succeeds.
    std::optional<Level> cut(Cells outline, const LevelPlan& plan, levels::Dice& dice) const;

    void remember(const Level& level);

private:
    int dullnessOf(const std::vector<Shape>& shapes) const;

    std::map<Shape, int> shapeUses;
    std::set<std::vector<Shape>> pieceSets;
};

}  // namespace tangram
