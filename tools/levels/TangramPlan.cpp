/*
 * Turns the difficulty curve of each mode into one plan per level, which settles the number of
 * pieces, their sizes and the bubble total. planLevels goes mode by mode: sketchMode builds the
 * plans from kModes and lays the choices of kHandmade over them, sizesToDeal works out which sizes
 * are left, and dealSizes hands these to the pieces whose size is still 0. That 0 is the only mark
 * of a piece that waits for the deal. A mode whose sizes cannot be matched to its totals ends in
 * an exception.
 */
#include "tools/levels/TangramPlan.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "Classes/TangramLevels.h"

namespace tangram {

namespace {

/// The difficulty curve of a mode.
struct ModePlan {
    // Must be at least as long as totals, which sets the number of levels. One digit allows at
    // most nine pieces.
    std::string_view pieceCounts;   ///< One digit per level.
    std::vector<int> totals;        ///< The bubbles of each level.
    // The first entry is for size 1. Entries times sizes must add up to the sum of totals: for
    // Novice 113 * 4 + 45 * 5 = 677, which is also what its 41 totals make.
    std::vector<int> piecesOfSize;  ///< How many of the mode's pieces have 1, 2, 3... bubbles.
    std::vector<int> twoGroups;     ///< The levels whose outline falls into two groups.
};

const ModePlan kModes[kModeCount] = {
    // Novice
    {.pieceCounts = "22333335454455543454344443433355334546444",
     .totals = {9,  9,  12, 12, 12, 12, 12, 20, 16, 20, 16, 16, 20, 20, 20, 16, 14, 16, 24, 18, 13,
                20, 18, 17, 19, 14, 18, 13, 14, 14, 21, 22, 12, 14, 18, 23, 18, 26, 16, 16, 17},
     .piecesOfSize = {0, 0, 0, 113, 45},
     .twoGroups = {}},
    // Mania
    {.pieceCounts = "44444444444555555455555555555555555555555",
     .totals = {18, 17, 22, 24, 17, 20, 18, 17, 17, 21, 19, 24, 20, 22, 15, 18, 20, 15, 21, 23, 20,
                21, 19, 19, 21, 21, 18, 20, 20, 22, 24, 19, 20, 21, 23, 20, 21, 20, 20, 22, 24},
     .piecesOfSize = {10, 17, 23, 37, 81, 18, 7},
     .twoGroups = {12, 19, 30, 38}},
    // Rainbow
    {.pieceCounts = "444444444455555555555555555555555555555555555555555555555555",
     .totals = {21, 19, 19, 22, 18, 23, 22, 23, 18, 20, 19, 26, 19, 26, 17, 22, 24, 15, 18, 16,
                20, 23, 25, 24, 22, 26, 24, 22, 19, 26, 31, 19, 19, 20, 22, 21, 24, 25, 28, 22,
                23, 20, 21, 21, 15, 20, 24, 18, 24, 25, 24, 21, 24, 26, 23, 22, 21, 22, 28, 28},
     .piecesOfSize = {14, 35, 42, 45, 70, 35, 32, 8, 9},
     .twoGroups = {25, 38, 53, 57}},
    // Intermediate
    {.pieceCounts = "3456545656465455545654565456545655654565654564565545456545654566545",
     .totals = {17, 18, 17, 21, 20, 20, 18, 23, 20, 25, 18, 22, 20, 19, 20, 21, 21, 18, 22, 22, 19, 18, 20,
                25, 24, 20, 19, 22, 24, 20, 21, 24, 22, 23, 25, 21, 20, 25, 26, 25, 21, 19, 18, 18, 29, 22,
                24, 24, 21, 21, 19, 21, 19, 24, 21, 19, 20, 21, 23, 20, 15, 21, 22, 24, 20, 20, 25},
     .piecesOfSize = {16, 20, 50, 76, 137, 24, 11},
     .twoGroups = {5, 13, 18, 28, 38, 44, 56, 65}},
    // Master
    {.pieceCounts = "666666666666666666666666666666666666666666666666666",
     .totals = {26, 24, 26, 23, 24, 24, 24, 23, 28, 23, 24, 25, 27, 25, 21, 26, 23, 24, 25, 26, 22, 30, 23, 20, 25, 22,
                26, 32, 24, 24, 25, 26, 24, 22, 31, 24, 24, 25, 21, 21, 25, 18, 25, 21, 30, 24, 24, 21, 25, 28, 25},
     .piecesOfSize = {20, 34, 49, 65, 84, 46, 7, 1},
     .twoGroups = {2, 13, 27, 34, 44, 49}},
    // Expert
    {.pieceCounts = "3555555555555555555556555666666666666666666666666666666666",
     .totals = {21, 24, 21, 23, 21, 22, 21, 22, 23, 18, 24, 21, 23, 21, 20, 24, 23, 26, 23, 22,
                21, 26, 23, 23, 25, 20, 27, 25, 27, 24, 24, 23, 24, 24, 24, 23, 21, 22, 29, 20,
                21, 21, 24, 24, 30, 26, 24, 23, 20, 24, 28, 27, 26, 26, 24, 28, 25, 25},
     .piecesOfSize = {26, 26, 42, 63, 89, 69, 7},
     .twoGroups = {10, 21, 26, 36, 44, 52}},
};

/// A choice made by hand for one level.
struct Handmade {
    int mode = 0;
    int index = 0;
    std::vector<PiecePlan> pieces;  ///< Its first pieces.
    std::optional<FreeEdges> edges;
};

// A piece with all its cells given. Its size is settled by their number, so it takes no part in
// the deal.
PiecePlan drawn(const std::vector<int>& cells, std::optional<engine::Vec2> origin = {}) {
    return {static_cast<int>(cells.size()), cells, origin};
}

PiecePlan drawn(int x, int y, const std::vector<int>& cells) {
    return drawn(cells, engine::Vec2(x, y));
}

// A piece whose place in the tray is known but whose cells are not. With size 0 the deal chooses
// its size too.
PiecePlan waitingAt(int x, int y, int size = 0) {
    return {size, {}, engine::Vec2(x, y)};
}

std::vector<PiecePlan> anchoredOn(const std::vector<int>& anchors) {
    std::vector<PiecePlan> pieces;
    for (int cell : anchors) pieces.push_back({.cells = {cell}});
    return pieces;
}

// An empty {} just keeps a position: for mode 1, level 3 the drawn piece is the fourth. No swap
// changes a size given here, so a fully drawn level must meet its total by itself, as 5 + 4 = 9
// does in the very first entry.
const Handmade kHandmade[] = {
    {0, 0, {drawn(250, 113, {36, 27, 19, 11, 34}), drawn(521, 126, {29, 21, 13, 20})}},
    {0, 1, {drawn(490, 133, {27, 19, 11, 20, 18}), drawn(218, 133, {36, 28, 29, 21})}},
    {0, 2, {}, kNoEdge},
    {0, 4, {}, kNoEdge},
    {0, 5, {}, kNoEdge},
    {0, 6, {}, kNoEdge},
    {0, 7, {waitingAt(237, 115), waitingAt(500, 139), waitingAt(88, 135), waitingAt(678, 141), waitingAt(357, 129)}},
    {0, 11, anchoredOn({35, 11, 29, 21}), FreeEdges{.isCol6Free = false, .isRow0Free = false}},
    {0, 20, {drawn({44, 36, 28, 37, 29}), drawn({18, 10, 11, 12}), drawn({35, 27, 19, 20})}},
    {0, 26, anchoredOn({35, 11, 29, 21}), FreeEdges{.isCol6Free = false, .isRow0Free = false}},
    {0, 27, {}, kNoEdge},
    {0, 32, {}, kNoEdge},
    {0, 40, anchoredOn({44, 34, 36, 21}), FreeEdges{.isCol6Free = false, .isRow5Free = false}},
    {1,
     0,
     {drawn(605, 141, {26, 18, 19, 11, 20}), drawn(106, 136, {28, 12, 21, 13, 5}), drawn(268, 157, {36}),
      drawn(479, 134, {45, 37, 29, 44, 35, 27, 34})}},
    {1, 3, {{}, {}, {}, drawn({36, 34, 27, 25, 37})}},
    {1, 15, {waitingAt(475, 82)}},
    {1,
     18,
     {waitingAt(670, 130), waitingAt(105, 112), waitingAt(321, 87, 3), waitingAt(487, 109), waitingAt(321, 184, 1)}},
    {2,
     0,
     {drawn(349, 126, {33, 25, 32, 24, 34}), drawn(141, 144, {26, 18, 17, 9, 27, 28, 16}),
      drawn(548, 116, {38, 30, 22, 21, 13, 20}), drawn(686, 141, {37, 29, 36})}},
    {2, 30, anchoredOn({44, 46, 42, 18, 13}), kEveryEdge},
    {2, 31, {{.size = 2}}},
    {2, 32, {{.size = 2}}},
    {2, 33, {{.size = 2}}},
    {3,
     0,
     {drawn(135, 146, {33, 25, 17, 41, 42, 26}), drawn(370, 162, {27, 19, 35, 36, 34}),
      drawn(628, 166, {20, 28, 21, 11, 18, 10})}},
    {3, 19, {{}, waitingAt(331, 242, 1), {.size = 3}}},
    {3, 30, {}, kEveryEdge},
    {3, 44, {}, kEveryEdge},
    {4,
     0,
     {drawn(58, 129, {42, 34, 26, 33, 43, 35}), drawn(239, 109, {44, 36, 37}),
      drawn(420, 143, {28, 19, 27, 18, 21, 29}), drawn(693, 131, {11, 3, 12, 2}), drawn(167, 224, {1, 10, 8}),
      drawn(540, 131, {24, 16, 17, 9})}},
    {4, 1, {{}, waitingAt(17, 213, 2), {.size = 3}}},
    {4, 37, {{}, waitingAt(134, 242, 1), {.size = 3}}},
    {5,
     0,
     {drawn(143, 149, {34, 26, 42, 35, 27, 19, 33}), drawn(348, 155, {17, 9, 25, 18, 10, 11, 12}),
      drawn(629, 155, {29, 13, 21, 37, 28, 20, 44})}},
    {5, 27, {{.size = 2}, waitingAt(734, 151)}},
    {5, 52, {}, kEveryEdge},
};

/// A level opens with a piece of at least this size, since the first hint goes to it.
constexpr int kSmallestFirstPiece = 3;
constexpr int kSwapsPerMode = 400'000;

std::vector<LevelPlan> sketchMode(int mode) {
    const ModePlan& curve = kModes[mode];
    std::vector<LevelPlan> plans;
    for (int total : curve.totals) plans.push_back({.totalBubbles = total});
    for (int index : curve.twoGroups) plans[index].groupCount = 2;
    for (const Handmade& handmade : kHandmade) {
        if (handmade.mode != mode) continue;
        plans[handmade.index].pieces = handmade.pieces;
        plans[handmade.index].edges = handmade.edges;
    }
    // Comes after the hand-made pieces, since assigning those replaces the whole vector. The
    // pieces added here have size 0 and so wait for the deal.
    for (std::size_t i = 0; i < plans.size(); ++i) plans[i].pieces.resize(curve.pieceCounts[i] - '0');
    return plans;
}

/// The sizes that the mode's hand-made pieces leave for the others.
std::vector<int> sizesToDeal(const std::vector<LevelPlan>& plans, std::vector<int> piecesOfSize) {
    for (const LevelPlan& plan : plans) {
        for (const PiecePlan& piece : plan.pieces) {
            // Novice has seven hand-made pieces of known size, four of 4 and three of 5, so 113
            // and 45 shrink to 109 and 42. Pieces of size 0 are skipped, as index -1 would lie
            // outside the vector.
            if (piece.size > 0) --piecesOfSize[piece.size - 1];
        }
    }
    std::vector<int> sizes;
    // Appends count copies of each size: {0, 2, 1} becomes 2, 2, 3.
    for (int size = 1; int count : piecesOfSize) sizes.insert(sizes.end(), count, size++);
    return sizes;
}

// Too many bubbles count like too few, so a level over its total cannot offset one below it.
int missingBubbles(const LevelPlan& plan) {
    int missing = plan.totalBubbles;
    for (const PiecePlan& piece : plan.pieces) missing -= piece.size;
    return std::abs(missing);
}

/// A wrong total counts most. Tiny pieces fit anywhere and huge ones crowd the tray, so both are spread thinly.
int flawsOf(const LevelPlan& plan) {
    // Size 1 adds 2 here and size 2 adds 1; size 7 adds 1 to huge and size 8 adds 2. The sums are
    // squared, so two single bubbles cost 16 in one level but 4 + 4 in two.
    int tiny = 0;
    int huge = 0;
    for (const PiecePlan& piece : plan.pieces) {
        tiny += std::max(0, 3 - piece.size);
        huge += std::max(0, piece.size - 6);
    }
    return 20 * missingBubbles(plan) + tiny * tiny + huge * huge;
}

/// Deals the sizes at random, then swaps them between pieces wherever that does no harm.
void dealSizes(std::vector<LevelPlan>& plans, std::vector<int> sizes, levels::Dice& dice) {
    struct Seat {
        // The 1000 outweighs any ordinary miss in the total, which costs 20 a bubble. It is
        // charged only to seats, so a first piece that kHandmade fixes at size 2 stays as it is.
        int flaws() const { return flawsOf(*plan) + (isFirst && *size < kSmallestFirstPiece ? 1000 : 0); }

        // Both pointers reach into plans, so neither plans nor a level's pieces may grow or move
        // while the seats are in use.
        const LevelPlan* plan;
        int* size;
        bool isFirst;
    };
    std::vector<Seat> seats;
    for (LevelPlan& plan : plans) {
        for (PiecePlan& piece : plan.pieces) {
            if (piece.size == 0) seats.push_back({&plan, &piece.size, &piece == &plan.pieces.front()});
        }
    }
    dice.shuffle(sizes);
    for (std::size_t i = 0; i < seats.size(); ++i) *seats[i].size = sizes.at(i);
    for (int swap = 0; swap < kSwapsPerMode; ++swap) {
        const Seat& a = seats[dice.below(seats.size())];
        const Seat& b = seats[dice.below(seats.size())];
        const int before = a.flaws() + b.flaws();
        std::swap(*a.size, *b.size);
        // Undone only if things got worse; swaps that make no difference are kept, which lets
        // sizes drift on between levels. If one level lacks a bubble and another has one too many,
        // exchanging a 4 of the first for a 5 of the second takes 40 off.
        if (a.flaws() + b.flaws() > before) std::swap(*a.size, *b.size);
    }
    if (std::ranges::any_of(plans, missingBubbles)) throw std::runtime_error("the piece sizes do not add up");
}

}  // namespace

std::vector<std::vector<LevelPlan>> planLevels(levels::Dice& dice) {
    std::vector<std::vector<LevelPlan>> modes;
    for (int mode = 0; mode < kModeCount; ++mode) {
        std::vector<LevelPlan>& plans = modes.emplace_back(sketchMode(mode));
        // The modes share one dice, so a change in one mode's draws also alters the deals of the
        // modes after it.
        dealSizes(plans, sizesToDeal(plans, kModes[mode].piecesOfSize), dice);
    }
    return modes;
}

}  // namespace tangram
