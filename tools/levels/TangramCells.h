#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "Classes/TangramRules.h"

namespace tangram {

/// A set of board cells: bit J stands for cell J.
using Cells = std::uint64_t;

constexpr Cells only(int cell) {
    return Cells{1} << cell;
}

constexpr int sizeOf(Cells cells) {
    return std::popcount(cells);
}

/// How many half steps a cell lies below the top of the board.
constexpr int depthOf(int cell) {
    return 2 * rowOf(cell) + columnOf(cell) % 2;
}

/// The set moved by one step in each of the six directions, clockwise from straight up.
constexpr std::array<Cells, 6> stepsFrom(Cells cells) {
    constexpr Cells kBoard = only(kCellCount) - 1;
    constexpr Cells kEvenColumns = 0x555555555555;
    constexpr Cells kFirstColumn = 0x010101010101;
    constexpr Cells kLastColumn = kFirstColumn << (kColumns - 1);
    const Cells upward = (cells & kEvenColumns) >> kColumns | (cells & ~kEvenColumns);
    const Cells downward = ((cells & kEvenColumns) | (cells & ~kEvenColumns) << kColumns) & kBoard;
    return {cells >> kColumns,          (upward & ~kLastColumn) << 1,    (downward & ~kLastColumn) << 1,
            cells << kColumns & kBoard, (downward & ~kFirstColumn) >> 1, (upward & ~kFirstColumn) >> 1};
}

/// The smallest box round some cells, in columns across and half steps down, its edges included.
struct Extent {
    int width() const { return right - left; }
    int height() const { return bottom - top; }

    int left = kColumns;
    int right = 0;
    int top = 2 * kRows;
    int bottom = 0;
};

Cells setOf(const std::vector<int>& cells);
std::vector<int> listOf(Cells cells);
Extent extentOf(Cells cells);

/// How many sides the cells share with each other. The more, the more compact they are.
int contactsIn(Cells cells);

/// The connected groups that the cells fall into.
std::vector<Cells> groupsOf(Cells cells);

/// A key that two sets share exactly when one is the other moved along the lattice.
using Shape = std::uint64_t;
Shape shapeOf(Cells cells);

/// A key that a set also shares with its mirror images.
Shape familyOf(Cells cells);

}  // namespace tangram
