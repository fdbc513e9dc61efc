#pragma once

#include <string>
#include <vector>

// The fifty pop-it boards. The game plays this table, and the board pictures are baked from it.

namespace popit {

inline constexpr int kTabCount = 2;
inline constexpr int kBoardsPerTab = 25;
inline constexpr int kBoardCount = kTabCount * kBoardsPerTab;

/// The screen places the middle of a board's picture at `kPictureX`, `kPictureY`, and every bubble `kLift` above
/// its position in the table.
inline constexpr float kPictureX = 384;
inline constexpr float kPictureY = 680;
inline constexpr float kLift = 130;

/// Design units; y points up.
struct Spot {
    double x = 0;
    double y = 0;
};

struct Bubble {
    /// What its pictures are named after: "3_20" is colour 3 of set 20.
    std::string stem() const { return std::to_string(colour) + "_" + std::to_string(set); }

    int band = 0;  ///< From 0. Neighbours in the list that share a stem form a band.
    int colour = 0;
    int set = 0;
    Spot position;
};

struct Board {
    std::string drawing;  ///< The name of the toy that its pictures are drawn from, such as "present".
    int design = 0;       ///< The number of its picture.
    Spot middle;          ///< Of the box round the bubbles.
    std::vector<Bubble> bubbles;
};

/// The board of this number. Beyond the table there is one of design 0 without bubbles.
const Board& board(int number);

}  // namespace popit
