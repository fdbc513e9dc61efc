/*
 * Works out where the pieces of a level wait in the tray and scores the result, where lower is
 * better. layOutTray has drawSlots group the pieces in random order into the places of a row, lets
 * spreadEvenly write every origin, and then puts the planned origins over these. Distances and
 * limits are checked after that, on the final places. The slots hold pointers into the level, so
 * its pieces must not move meanwhile. A layout that is turned down leaves its origins in the
 * level.
 */
#include "tools/levels/TangramTray.h"

#include <algorithm>
#include <cmath>

namespace tangram {

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kScreenWidth = 768;
constexpr float kRowY = 166;
constexpr float kBubbleWidth = kBubbleSize.x * kTrayScale;
/// The room at either end of the row, as a share of the room between two pieces.
constexpr float kEndRoom = 0.8f;

/// Where the centres of bubbles may lie; only an origin chosen by hand may lie further out.
constexpr Rect kTray{{34, 82}, {700, 176}};
// Holds for planned origins too, and lies below the tray's top of 82 + 176 = 258, up to which the
// other bubbles may reach.
constexpr float kHighestOrigin = 242;

/// Between the centres of bubbles of different pieces.
constexpr float kLeastDistance = 62;
constexpr float kEasyDistance = 78;
// A little over kLeastDistance, so that rounding the origins cannot push two stacked pieces below
// it.
constexpr float kStackDistance = 66;

constexpr int kStackCost = 8;

/// The box round the centres of a piece's bubbles in the tray, with the anchor at (0, 0).
Rect boxOf(const Piece& piece) {
    Vec2 low;
    Vec2 high;
    for (Vec2 offset : bubbleOffsets(piece)) {
        const Vec2 place = trayPlace({}, offset);
        low = {std::min(low.x, place.x), std::min(low.y, place.y)};
        high = {std::max(high.x, place.x), std::max(high.y, place.y)};
    }
    return {low, high - low};
}

/// One place in the row, with its pieces from the bottom up.
struct Slot {
    void add(Piece& piece) {
        const Rect box = boxOf(piece);
        size = {std::max(size.x, box.size.x), size.y + box.size.y + (pieces.empty() ? 0 : kStackDistance)};
        pieces.push_back(&piece);
    }

    void centreOn(float x) const {
        // Two flat pieces are 66 high together, so they lie at 166 - 33 = 133 and at 199. A tall
        // slot is raised to stay in the tray; the extra 1 makes up for rounding.
        float bottom = std::max(kRowY - size.y / 2, kTray.bottom() + 1);
        for (Piece* piece : pieces) {
            const Rect box = boxOf(*piece);
            piece->origin = {std::round(x - box.centre().x), std::round(bottom - box.bottom())};
            bottom += box.size.y + kStackDistance;
        }
    }

    std::vector<Piece*> pieces;
    Vec2 size;
};

std::vector<Slot> drawSlots(Level& level, levels::Dice& dice) {
    std::vector<Piece*> pieces;
    for (Piece& piece : level) pieces.push_back(&piece);
    dice.shuffle(pieces);
    const bool mayStack = dice.below(2) == 0;
    std::vector<Slot> slots;
    for (Piece* piece : pieces) {
        // Height is what limits a stack: three flat pieces take 132, which is below 176, while a
        // fourth would make 198.
        const bool stacks = mayStack && !slots.empty() && piece->cells.size() <= slots.back().pieces[0]->cells.size() &&
                            slots.back().size.y + kStackDistance + boxOf(*piece).size.y < kTray.size.y;
        (stacks ? slots.back() : slots.emplace_back()).add(*piece);
    }
    return slots;
}

void spreadEvenly(const std::vector<Slot>& slots) {
    float spare = kScreenWidth;
    for (const Slot& slot : slots) spare -= slot.size.x + kBubbleWidth;
    // With three slots and 360 to spare this gives 360 / 3.6 = 100, thus 80 at each end and 100
    // between.
    const float room = spare / (static_cast<float>(slots.size() - 1) + 2 * kEndRoom);
    float left = kEndRoom * room;
    for (const Slot& slot : slots) {
        const float width = slot.size.x + kBubbleWidth;
        slot.centreOn(left + width / 2);
        left += width + room;
    }
}

/// The least distance between bubbles of different pieces.
float clearanceOf(const Level& level) {
    float leastSquare = kScreenWidth * kScreenWidth;
    std::vector<Vec2> earlier;
    for (const Piece& piece : level) {
        // Counted before the piece adds its own bubbles, so it is never measured against itself.
        const std::size_t others = earlier.size();
        for (Vec2 offset : bubbleOffsets(piece)) {
            earlier.push_back(trayPlace(piece.origin, offset));
            for (std::size_t i = 0; i < others; ++i) {
                const Vec2 gap = earlier.back() - earlier[i];
                leastSquare = std::min(leastSquare, gap.x * gap.x + gap.y * gap.y);
            }
        }
    }
    return std::sqrt(leastSquare);
}

bool liesInTray(const Piece& piece) {
    const auto liesInside = [&](Vec2 offset) {
        // The anchor is let through here because a planned one may lie outside; layOutTray has
        // already tested the others.
        return offset == Vec2() || kTray.contains(trayPlace(piece.origin, offset));
    };
    return piece.origin.y <= kHighestOrigin && std::ranges::all_of(bubbleOffsets(piece), liesInside);
}

}  // namespace

std::optional<int> layOutTray(Level& level, const LevelPlan& plan, levels::Dice& dice) {
    const std::vector<Slot> slots = drawSlots(level, dice);
    spreadEvenly(slots);
    float strayed = 0;
    for (std::size_t p = 0; p < level.size(); ++p) {
        const std::optional<Vec2>& planned = plan.pieces[p].origin;
        if (planned) {
            strayed += std::abs(planned->x - level[p].origin.x) + std::abs(planned->y - level[p].origin.y);
            level[p].origin = *planned;
        } else if (!kTray.contains(level[p].origin)) {
            return {};
        }
    }
    const float clearance = clearanceOf(level);
    if (clearance < kLeastDistance || !std::ranges::all_of(level, liesInTray)) return {};
    const int stacks = static_cast<int>(level.size() - slots.size());
    // One stack, a clearance of 70 and 21 of straying give 8 + 18 = 26, the 18 being 8 + 10.5 cut
    // to a whole number.
    return kStackCost * stacks + static_cast<int>(std::max(0.0f, kEasyDistance - clearance) + strayed / 2);
}

}  // namespace tangram
