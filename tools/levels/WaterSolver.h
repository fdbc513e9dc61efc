#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Classes/WtrSortRules.h"

namespace water {

/// One move: tap tube `from`, then tube `to`.
struct Pour {
    int from = 0;
    int to = 0;
};

/// A short way to win from this position, or nothing if there is none. Every tube given may be used, so pass
/// `Level::openTubes()` to leave the locked ones alone. The same position always gives the same answer.
std::optional<std::vector<Pour>> solve(std::span<const Tube> tubes, int maxStack);

/// Replaces `pours` by the allowed pours that change the position by more than the order of its tubes.
void listPours(std::span<const Tube> tubes, int maxStack, std::vector<Pour>& pours);

/// Counts the layers, the stretches of one colour within a tube. A won board has one per colour and a pour joins at
/// most two, so this says how mixed a board is.
int countLayers(std::span<const Tube> tubes);

}  // namespace water
