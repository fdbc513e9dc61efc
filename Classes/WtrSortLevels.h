#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "Classes/WtrSortRules.h"

namespace water {

inline constexpr int kPackCount = 5;
/// Playable levels in each pack.
inline constexpr std::array<int, kPackCount> kPackSizes = {250, 350, 350, 350, 300};
/// Entries in each pack. Those past the playable levels are spares.
inline constexpr std::array<int, kPackCount> kPackEntries = {262, 354, 350, 363, 307};

/// Reads tube strings that are separated by spaces, as in "001 210 212".
Entry parseEntry(std::string_view tubes, int lvlEmpty = 0);

/// The table's entry for a level, both numbers counted from 0; nothing for numbers outside the table.
std::optional<Entry> findEntry(int pack, int level);

/// Whether the level's filled tubes stand in a new order at every start.
bool isShuffled(int pack, int level);

/// The board to play, shuffled if the level asks for it. `randomBelow(n)` draws a number from 0 to n - 1.
/// Numbers outside the table give the game's first level, so there is always a board.
Level dealLevel(int pack, int level, const std::function<int(int)>& randomBelow);

}  // namespace water
