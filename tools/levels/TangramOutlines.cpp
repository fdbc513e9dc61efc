#include "tools/levels/TangramOutlines.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tangram {

namespace {

constexpr int kFewestCells = 12;
constexpr int kMostCells = 32;
constexpr int kSmallestGroup = 4;
constexpr int kMostThinCells = 4;
constexpr int kMostTips = 3;
constexpr std::size_t kOfferSize = 600;
constexpr int kWhim = 14;
/// Compactness alone breeds plain blobs. Most levels ask for some nooks, which make rings, faces, crowns and arches.
constexpr int kNooksWanted[] = {0, 0, 0, 1, 1, 2, 2};

constexpr engine::Vec2 kBoardCentre{384, 694};
constexpr engine::Vec2 kMostOffCentre{15, 26};

/// Takes a cell's column c to `columnSum` - c and its depth d to `depthSum` - d; a sum of 0 leaves that axis alone.
struct Symmetry {
    int columnSum = 0;
    int depthSum = 0;
    int beauty = 0;
};

/// Upright figures please most. An even number of columns has no upright axis: those lie sideways or turn like an S.
constexpr Symmetry kSymmetries[] = {{6, 0, 16}, {8, 0, 16}, {0, 10, 4}, {0, 12, 4}, {7, 11, 4}};

/// The pairs of cells, and the single cells on the axis, that the symmetry maps onto each other.
std::vector<Cells> orbitsOf(const Symmetry& symmetry) {
    std::vector<Cells> orbits;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int column = symmetry.columnSum > 0 ? symmetry.columnSum - columnOf(cell) : columnOf(cell);
        const int depth = symmetry.depthSum > 0 ? symmetry.depthSum - depthOf(cell) : depthOf(cell);
        if (column < 0 || column >= kColumns || depth < 0 || depth >= 2 * kRows) continue;
        const int image = kColumns * (depth / 2) + column;
        if (image >= cell) orbits.push_back(only(cell) | only(image));
    }
    return orbits;
}

/// What keeps an outline from looking solid.
struct Frills {
    int thinCells = 0;  ///< Cells that belong to no triangle of neighbours.
    int tips = 0;       ///< Cells that hang on by one side.
};

Frills frillsOf(Cells cells) {
    const auto steps = stepsFrom(cells);
    Cells inTriangle = 0;
    Cells touchedOnce = 0;
    Cells touchedTwice = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        inTriangle |= steps[i] & steps[(i + 1) % steps.size()];
        touchedTwice |= touchedOnce & steps[i];
        touchedOnce |= steps[i];
    }
    return {sizeOf(cells & ~inTriangle), sizeOf(cells & ~touchedTwice)};
}

/// Holes and deep notches: empty cells that the outline borders on four sides or more.
int nooksIn(Cells cells) {
    std::array<Cells, 4> bordered{};  // On at least one, two, three and four sides.
    for (Cells moved : stepsFrom(cells)) {
        for (std::size_t i = bordered.size() - 1; i > 0; --i) bordered[i] |= bordered[i - 1] & moved;
        bordered[0] |= moved;
    }
    return sizeOf(bordered.back() & ~cells);
}

bool isCentred(Cells cells) {
    const Extent extent = extentOf(cells);
    const engine::Vec2 middle((extent.left + extent.right) * kHexStepX / 2,
                              (extent.top + extent.bottom) * -kHexStepY / 4);
    const engine::Vec2 off = cellPlace(0) + middle + centringShift(freeEdges(listOf(cells))) - kBoardCentre;
    return std::abs(off.x) <= kMostOffCentre.x && std::abs(off.y) <= kMostOffCentre.y;
}

bool suits(Cells outline, const LevelPlan& plan) {
    const auto liesInside = [&](const PiecePlan& piece) { return (setOf(piece.cells) & ~outline) == 0; };
    if (!std::ranges::all_of(plan.pieces, liesInside)) return false;
    const FreeEdges edges = freeEdges(listOf(outline));
    return plan.edges ? edges == *plan.edges : edges != kNoEdge && edges != kEveryEdge;
}

}  // namespace

OutlineStock::OutlineStock() {
    for (const Symmetry& symmetry : kSymmetries) {
        const std::vector<Cells> orbits = orbitsOf(symmetry);
        // In Gray-code order every set of orbits differs from the one before by a single orbit.
        Cells cells = 0;
        for (std::uint32_t step = 1; step < 1U << orbits.size(); ++step) {
            cells ^= orbits[std::countr_zero(step)];
            consider(cells, symmetry.beauty);
        }
    }
    for (auto& [kind, outlines] : bySizeAndGroups) std::ranges::stable_sort(outlines, std::greater(), &Outline::beauty);
}

void OutlineStock::consider(Cells cells, int symmetryBeauty) {
    const int size = sizeOf(cells);
    if (size < kFewestCells || size > kMostCells) return;
    const Frills frills = frillsOf(cells);
    if (frills.thinCells > kMostThinCells || frills.tips > kMostTips) return;
    const std::vector<Cells> groups = groupsOf(cells);
    if (groups.size() > 2 || std::min(sizeOf(groups.front()), sizeOf(groups.back())) < kSmallestGroup) return;
    if (!isCentred(cells)) return;
    const int beauty = symmetryBeauty + 3 * contactsIn(cells) - 3 * frills.thinCells - 2 * frills.tips;
    bySizeAndGroups[{size, groups.size()}].push_back({cells, beauty, nooksIn(cells)});
}

int OutlineStock::familiarityOf(Cells cells) const {
    // The modes take turns, so the last few dozen outlines hold a mode's last few levels.
    constexpr std::size_t kRecent = 30;
    int familiarity = takenFamilies.contains(familyOf(cells)) ? 14 : 0;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const int difference = sizeOf(cells ^ taken[i]);
        if (difference <= 2) familiarity += 3;
        if (difference <= 4 && i + kRecent >= taken.size()) familiarity += 6;
    }
    return familiarity;
}

std::vector<Cells> OutlineStock::offer(const LevelPlan& plan, levels::Dice& dice) const {
    const bool hasChoice = !plan.edges && plan.groupCount == 1;
    const int fewestNooks = hasChoice ? kNooksWanted[dice.below(std::size(kNooksWanted))] : 0;
    std::vector<Outline> suitable;
    for (const auto& [cells, beauty, nooks] : bySizeAndGroups.at({plan.totalBubbles, plan.groupCount})) {
        if (nooks < fewestNooks || !suits(cells, plan) || takenShapes.contains(shapeOf(cells))) continue;
        suitable.push_back({cells, beauty - familiarityOf(cells) + dice.below(kWhim)});
        if (suitable.size() == kOfferSize) break;
    }
    std::ranges::stable_sort(suitable, std::greater(), &Outline::beauty);
    std::vector<Cells> outlines;
    for (const Outline& outline : suitable) outlines.push_back(outline.cells);
    return outlines;
}

void OutlineStock::take(Cells outline) {
    taken.push_back(outline);
    takenShapes.insert(shapeOf(outline));
    takenFamilies.insert(familyOf(outline));
}

}  // namespace tangram
