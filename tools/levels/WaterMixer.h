#pragma once

#include "Classes/WtrSortRules.h"
#include "tools/levels/Dice.h"

namespace water {

using levels::Dice;

/// The measurements of a level.
struct Shape {
    static Shape of(const Entry& entry);

    int balls() const { return colors * height; }
    int filledTubes() const { return colors + slack; }
    int boardTubes() const { return filledTubes() + ownEmpty + extraTubeCount(height); }
    bool usesLetters() const { return colors > kMaxDigitColors; }
    auto operator<=>(const Shape&) const = default;

    int height = 0;
    int colors = 0;
    int slack = 0;  ///< The free space inside the filled tubes, in tubes' worth.
    int ownEmpty = 0;
};

/// How a level plays with its locked tubes left shut.
struct Rating {
    static Rating of(const Entry& entry);

    /// In hundredths of a pour. Dead ends everywhere weigh as much as ten more pours.
    int difficulty() const { return 100 * pours + 10 * (100 - casualWins); }

    int pours = 0;       ///< The length of the solver's solution.
    int casualWins = 0;  ///< Games in 100 won by a player who joins colours where possible but never looks ahead.
};

/// Makes a well-mixed level that can be won, and works its rating up towards `casualWins`.
Entry mixLevel(const Shape& shape, int casualWins, unsigned seed);

}  // namespace water
