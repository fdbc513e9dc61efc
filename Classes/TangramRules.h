#pragma once

#include <vector>

#include "engine/base/Geometry.h"

/// The geometry of the bubble tangram, in design units.
namespace tangram {

/// Cells are numbered `kColumns` * row + column, row 0 at the top. Odd columns sit half a step lower than even ones.
inline constexpr int kColumns = 8;
inline constexpr int kRows = 6;
inline constexpr int kCellCount = kColumns * kRows;
inline constexpr int kHexStepX = 90;
inline constexpr int kHexStepY = 104;

inline constexpr int kMaxPieces = 6;
inline constexpr int kMaxBubbles = 9;  ///< Of one piece.

inline constexpr engine::Vec2 kBubbleSize{116, 102};
inline constexpr float kTrayScale = 0.4f;

struct Piece {
    bool operator==(const Piece&) const = default;

    engine::Vec2 origin;     ///< Where the anchor waits in a phone's tray, in design units.
    std::vector<int> cells;  ///< The cell of each bubble in the solution. Bubble 0 is the anchor.
};

/// The pieces of one level, in piece order.
using Level = std::vector<Piece>;

/// Which of the board's outer columns and rows an outline leaves empty.
struct FreeEdges {
    bool operator==(const FreeEdges&) const = default;

    bool isCol7Free = true;
    bool isCol6Free = true;
    bool isCol0Free = true;
    bool isCol1Free = true;
    bool isRow5Free = true;
    bool isRow0Free = true;
};

constexpr int columnOf(int cell) {
    return cell % kColumns;
}

constexpr int rowOf(int cell) {
    return cell / kColumns;
}

/// The centre of a board cell before the outline is centred.
engine::Vec2 cellPlace(int cell);

/// For each bubble, the anchor's place minus the bubble's, at full size.
std::vector<engine::Vec2> bubbleOffsets(const Piece& piece);

/// Where a piece's bubbles lie at full size when its anchor is at `anchor`: on its tray origin, its cell or the finger.
std::vector<engine::Vec2> placesAround(engine::Vec2 anchor, const std::vector<engine::Vec2>& offsets);

/// Where the piece's anchor waits in the tray. A tall phone's tray is lower.
engine::Vec2 trayOriginOf(const Piece& piece, bool isTallPhone);

/// Where a bubble lies in the tray, in which its piece is shrunk to `kTrayScale` about the anchor.
engine::Vec2 trayPlace(engine::Vec2 anchor, engine::Vec2 offset);

/// The cells of all pieces, in piece and bubble order: one for every bubble to pop.
std::vector<int> outlineOf(const Level& level);

/// The edges on which none of `cells` lies.
FreeEdges freeEdges(const std::vector<int>& cells);

/// How far board and guides move so that the outline sits in the middle.
engine::Vec2 centringShift(const FreeEdges& edges);

/// Whether a bubble at `a` snaps to a cell at `b`, or bumps into a bubble there.
bool withinReach(engine::Vec2 a, engine::Vec2 b);

}  // namespace tangram
