#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "Classes/WtrSortLevels.h"

/// The generated data behind `findEntry`.
namespace water::table {

/// The arguments of `parseEntry`.
struct Row {
    std::string_view tubes;
    int lvlEmpty = 0;
};

/// Every distinct entry, in the order of first use.
extern const std::span<const Row> kRows;
/// For each level of each pack, its place in `kRows`.
extern const std::array<std::span<const std::uint16_t>, kPackCount> kPacks;

}  // namespace water::table
