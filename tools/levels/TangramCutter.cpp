#include "tools/levels/TangramCutter.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>

#include "tools/levels/TangramTray.h"

namespace tangram {

namespace {

constexpr int kAttempts = 20'000;
constexpr int kCutsToCompare = 250;

/// In columns and half steps between the outermost bubbles, and from the anchor.
constexpr int kWidestPiece = 4;
constexpr int kTallestPiece = 7;
constexpr int kFurthestAcross = 3;
constexpr int kFurthestDown = 3;

/// One of the free cells with the fewest free neighbours. Starting there seldom strands a cell.
Cells cornerOf(Cells free, levels::Dice& dice) {
    Cells corner = 0;
    int best = INT_MAX;
    for (int cell : listOf(free)) {
        int openness = dice.below(kCellCount);
        for (Cells neighbour : stepsFrom(only(cell))) openness += (neighbour & free) != 0 ? kCellCount / 2 : 0;
        if (openness >= best) continue;
        best = openness;
        corner = only(cell);
    }
    return corner;
}

/// Adds a free neighbour to the piece, the likelier the more sides it shares with it.
bool grow(Cells& piece, Cells& free, levels::Dice& dice) {
    std::vector<int> choices;
    for (Cells moved : stepsFrom(piece)) {
        for (int cell : listOf(moved & free)) choices.push_back(cell);
    }
    if (choices.empty()) return false;
    piece |= only(choices[dice.below(choices.size())]);
    free &= ~piece;
    return true;
}

/// The cells of each piece, or none if a piece gets walled in.
std::vector<Cells> divide(Cells free, const LevelPlan& plan, levels::Dice& dice) {
    std::vector<Cells> pieces;
    for (const PiecePlan& piece : plan.pieces) free &= ~pieces.emplace_back(setOf(piece.cells));
    std::vector<int> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    dice.shuffle(order);
    for (int p : order) {
        if (pieces[p] == 0) pieces[p] = cornerOf(free, dice);
        free &= ~pieces[p];
        while (sizeOf(pieces[p]) < plan.pieces[p].size) {
            if (!grow(pieces[p], free, dice)) return {};
        }
    }
    return pieces;
}

/// A held piece hangs from its anchor just above the finger, so a low, central anchor keeps all of it in view.
int anchorOf(Cells piece) {
    const Extent extent = extentOf(piece);
    return std::ranges::min(listOf(piece), {}, [&](int cell) {
        return 2 * std::abs(2 * columnOf(cell) - extent.left - extent.right) + 3 * (extent.bottom - depthOf(cell));
    });
}

/// The planned cells, or else the anchor, then the others from the bottom up.
std::vector<int> inBubbleOrder(Cells piece, std::vector<int> cells) {
    if (cells.empty()) cells.push_back(anchorOf(piece));
    const std::vector<int> others = listOf(piece & ~setOf(cells));
    cells.insert(cells.end(), others.rbegin(), others.rend());
    return cells;
}

bool isHandy(const Piece& piece) {
    const Extent extent = extentOf(setOf(piece.cells));
    const int column = columnOf(piece.cells.front());
    return extent.width() <= kWidestPiece && extent.height() <= kTallestPiece &&
           std::max(column - extent.left, extent.right - column) <= kFurthestAcross &&
           extent.bottom - depthOf(piece.cells.front()) <= kFurthestDown;
}

/// Long, wide and stringy pieces are hard to take in at a glance.
int awkwardnessOf(const Level& level) {
    int awkwardness = 0;
    for (const Piece& piece : level) {
        const Cells cells = setOf(piece.cells);
        const Extent extent = extentOf(cells);
        const int contactsWanted = sizeOf(cells) + (sizeOf(cells) - 5) / 2;
        awkwardness += 4 * std::max(0, extent.width() - 2) + 3 * std::max(0, extent.height() - 5);
        if (sizeOf(cells) >= 4) awkwardness += 3 * std::max(0, contactsWanted - contactsIn(cells));
    }
    return awkwardness;
}

std::vector<Shape> shapesOf(const Level& level) {
    std::vector<Shape> shapes;
    for (const Piece& piece : level) shapes.push_back(shapeOf(setOf(piece.cells)));
    std::ranges::sort(shapes);
    return shapes;
}

std::optional<Level> cutAtRandom(Cells outline, const LevelPlan& plan, levels::Dice& dice) {
    Level level;
    for (Cells piece : divide(outline, plan, dice)) {
        level.push_back({.cells = inBubbleOrder(piece, plan.pieces[level.size()].cells)});
    }
    if (level.empty() || !std::ranges::all_of(level, isHandy)) return {};
    return level;
}

}  // namespace

int Cutter::dullnessOf(const std::vector<Shape>& shapes) const {
    constexpr int kTwinCost = 20;
    int dullness = 0;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (i > 0 && shapes[i] == shapes[i - 1]) dullness += kTwinCost;
        if (shapeUses.contains(shapes[i])) dullness += std::bit_width(static_cast<unsigned>(shapeUses.at(shapes[i])));
    }
    return dullness;
}

std::optional<Level> Cutter::cut(Cells outline, const LevelPlan& plan, levels::Dice& dice) const {
    std::optional<Level> best;
    int lowestCost = INT_MAX;
    for (int attempt = 0, compared = 0; attempt < kAttempts && compared < kCutsToCompare; ++attempt) {
        std::optional<Level> level = cutAtRandom(outline, plan, dice);
        if (!level) continue;
        const std::vector<Shape> shapes = shapesOf(*level);
        const std::optional<int> trayCost = layOutTray(*level, plan, dice);
        if (!trayCost || pieceSets.contains(shapes)) continue;
        ++compared;
        const int cost = *trayCost + awkwardnessOf(*level) + dullnessOf(shapes);
        if (cost >= lowestCost) continue;
        lowestCost = cost;
        best = level;
    }
    return best;
}

void Cutter::remember(const Level& level) {
    const std::vector<Shape> shapes = shapesOf(level);
    for (Shape shape : shapes) ++shapeUses[shape];
    pieceSets.insert(shapes);
}

}  // namespace tangram
