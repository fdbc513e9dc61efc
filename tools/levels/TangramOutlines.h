#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "tools/levels/Dice.h"
#include "tools/levels/TangramCells.h"
#include "tools/levels/TangramPlan.h"

namespace tangram {

/// Every symmetric, solid outline that the centring puts in the middle of the screen, and which of them are taken.
class OutlineStock {
public:
    OutlineStock();

    /// Unused outlines that suit the plan, the most handsome and least familiar first.
    std::vector<Cells> offer(const LevelPlan& plan, levels::Dice& dice) const;

    void take(Cells outline);

private:
    struct Outline {
        Cells cells = 0;
        int beauty = 0;
        int nooks = 0;
    };

    void consider(Cells cells, int symmetryBeauty);
    int familiarityOf(Cells cells) const;

    std::map<std::pair<int, int>, std::vector<Outline>> bySizeAndGroups;
    std::vector<Cells> taken;
    std::set<Shape> takenShapes;
    std::set<Shape> takenFamilies;
};

}  // namespace tangram
