/*
 * Measures and compares sets of board cells held as bits of one word. listOf unpacks a set where
 * columns and depths are needed, while contactsIn and groupsOf shift whole sets with stepsFrom.
 * shapeOf and familyOf share reflectedShape, which measures from the edges of the set, so that its
 * place on the board drops out of the key.
 */
#include "tools/levels/TangramCells.h"

#include <algorithm>

namespace tangram {

namespace {

Shape reflectedShape(Cells cells, bool isMirrored, bool isUpsideDown) {
    const Extent extent = extentOf(cells);
    Shape shape = 0;
    for (int cell : listOf(cells)) {
        const int across = isMirrored ? extent.right - columnOf(cell) : columnOf(cell) - extent.left;
        const int down = isUpsideDown ? extent.bottom - depthOf(cell) : depthOf(cell) - extent.top;
        shape |= only(kColumns * (down / 2) + across);
        // Halving loses whether the first column is a high or a low one; a spare bit keeps it.
        if ((across + down) % 2 != 0) shape |= only(kCellCount);
    }
    return shape;
}

}  // namespace

Cells setOf(const std::vector<int>& cells) {
    Cells set = 0;
    for (int cell : cells) set |= only(cell);
    return set;
}

std::vector<int> listOf(Cells cells) {
    std::vector<int> list;
    list.reserve(sizeOf(cells));
    // Each round clears the lowest set bit, so the list comes out in ascending order: 0b10100
    // gives 2, then 4.
    for (; cells != 0; cells &= cells - 1) list.push_back(std::countr_zero(cells));
    return list;
}

Extent extentOf(Cells cells) {
    Extent extent;
    for (int cell : listOf(cells)) {
        extent = {std::min(extent.left, columnOf(cell)), std::max(extent.right, columnOf(cell)),
                  std::min(extent.top, depthOf(cell)), std::max(extent.bottom, depthOf(cell))};
    }
    return extent;
}

int contactsIn(Cells cells) {
    int sides = 0;
    for (Cells moved : stepsFrom(cells)) sides += sizeOf(moved & cells);
    // Each shared side was counted from both of its cells: a triangle scores 6 and has 3.
    return sides / 2;
}

std::vector<Cells> groupsOf(Cells cells) {
    std::vector<Cells> groups;
    while (cells != 0) {
        Cells group = only(std::countr_zero(cells));
        // The group spreads by one step a round, within `cells`, until a round adds nothing.
        for (Cells before = 0; before != group;) {
            before = group;
            for (Cells moved : stepsFrom(before)) group |= moved & cells;
        }
        groups.push_back(group);
        cells &= ~group;
    }
    return groups;
}

Shape shapeOf(Cells cells) {
    return reflectedShape(cells, false, false);
}

Shape familyOf(Cells cells) {
    // Mirroring a set only swaps these four keys among themselves, so the smallest stays the same.
    return std::min({shapeOf(cells), reflectedShape(cells, true, false), reflectedShape(cells, false, true),
                     reflectedShape(cells, true, true)});
}

}  // namespace tangram
