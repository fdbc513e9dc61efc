/*
 * Computes where bubbles lie on the board and in the tray, and how far an outline must move to be
 * centred. The functions keep no state. Offsets are the anchor's place minus the bubble's, so they
 * are subtracted wherever a place is rebuilt from them.
 */
#include "Classes/TangramRules.h"

#include <algorithm>
#include <cmath>

namespace tangram {

using engine::Vec2;

namespace {

constexpr Vec2 kFirstCell{70, 980};
constexpr int kHalfStep = kHexStepY / 2;
constexpr float kTallTrayDrop = 50;
constexpr float kReach = 30;

// Moves by multiples of 52, half of `kHexStepY`. An outline in columns 0 to 5 goes right by 104,
// one in 1 to 5 by 52, one in 1 to 7 left by 52, and one in 1 to 6 stays.
int shiftAcross(const FreeEdges& edges) {
    if (!edges.isCol7Free) return edges.isCol0Free ? -kHalfStep : 0;
    if (edges.isCol6Free) {
        if (edges.isCol1Free) return 0;
        return edges.isCol0Free ? kHalfStep : kHexStepY;
    }
    if (!edges.isCol0Free) return kHalfStep;
    return edges.isCol1Free ? -kHalfStep : 0;
}

int shiftUp(const FreeEdges& edges) {
    if (edges.isRow0Free == edges.isRow5Free) return 0;
    return edges.isRow0Free ? kHalfStep : -kHalfStep;
}

}  // namespace

Vec2 cellPlace(int cell) {
    const int column = columnOf(cell);
    // Cell 9 is column 1, row 1: x is 70 + 90 = 160, and y is 980 - 52 - 104 = 824.
    const Vec2 topOfColumn = kFirstCell + Vec2(kHexStepX * column, -kHalfStep * (column % 2));
    return topOfColumn - Vec2(0, kHexStepY * rowOf(cell));
}

std::vector<Vec2> bubbleOffsets(const Piece& piece) {
    std::vector<Vec2> offsets;
    for (int cell : piece.cells) offsets.push_back(cellPlace(piece.cells.front()) - cellPlace(cell));
    return offsets;
}

std::vector<Vec2> placesAround(Vec2 anchor, const std::vector<Vec2>& offsets) {
    std::vector<Vec2> places;
    for (Vec2 offset : offsets) places.push_back(anchor - offset);
    return places;
}

Vec2 trayOriginOf(const Piece& piece, bool isTallPhone) {
    return piece.origin - Vec2(0, isTallPhone ? kTallTrayDrop : 0);
}

Vec2 trayPlace(Vec2 anchor, Vec2 offset) {
    return anchor - offset / (1 / kTrayScale);  // Unlike 0.4, its reciprocal is exact in a float.
}

std::vector<int> outlineOf(const Level& level) {
    std::vector<int> cells;
    for (const Piece& piece : level) cells.insert(cells.end(), piece.cells.begin(), piece.cells.end());
    return cells;
}

FreeEdges freeEdges(const std::vector<int>& cells) {
    // Passes `columnOf` or `rowOf` as the projection, so it counts the cells on that line. With no
    // cells every edge is free, and the shift is zero.
    const auto isFree = [&](auto lineOf, int line) { return std::ranges::count(cells, line, lineOf) == 0; };
    return {.isCol7Free = isFree(columnOf, 7),
            .isCol6Free = isFree(columnOf, 6),
            .isCol0Free = isFree(columnOf, 0),
            .isCol1Free = isFree(columnOf, 1),
            .isRow5Free = isFree(rowOf, 5),
            .isRow0Free = isFree(rowOf, 0)};
}

Vec2 centringShift(const FreeEdges& edges) {
    return {shiftAcross(edges), shiftUp(edges)};
}

bool withinReach(Vec2 a, Vec2 b) {
    // The reach is a square, not a circle: 30 off on both axes is still within it, 31 on one is
    // not.
    return std::abs(a.x - b.x) <= kReach && std::abs(a.y - b.y) <= kReach;
}

}  // namespace tangram
