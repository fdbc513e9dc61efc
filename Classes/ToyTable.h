#pragma once

#include <array>
#include <string>
#include <vector>

// The catalogue of the trading game.

namespace brisquel {

inline constexpr int kToyCategories = 4;
/// How many toys each category has.
inline constexpr std::array<int, kToyCategories> catSize{20, 20, 20, 14};

struct Toy {
    static constexpr int kIdsPerCategory = 20;

    /// From 0 to 73, without gaps.
    int id() const { return category * kIdsPerCategory + index; }
    std::string tablePicture() const;
    std::string panelPicture() const;
    bool operator==(const Toy&) const = default;

    int category = 0;
    int index = 0;
};

std::vector<Toy> toysOf(int category);
/// In the order of their ids.
std::vector<Toy> allToys();

/// What an unlock costs in coins; 0 for a toy that a rewarded video unlocks.
int toyPrice(Toy toy);
/// How many copies an unlock grants.
int toyGet(Toy toy);
/// What the toy counts for in a trade.
int toyValue(Toy toy);
/// The fewest copies with which the player ever begins a trade.
int toyFloor(Toy toy);

}  // namespace brisquel
