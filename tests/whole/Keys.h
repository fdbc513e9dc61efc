#pragma once

#include <string>
#include <vector>

/// Every key of the store, by what it holds.
namespace brisquel::keys {

using List = std::vector<std::string>;

/// Levels reached, tutorials finished and whatever else may only ever grow.
extern const List kProgress;
/// Coins, water-sort coins, gems and hints.
extern const List kBalances;
/// In the order of the toys' ids.
extern const List kToys;
extern const List kBoards;
extern const List kThemes;
/// The marks that the first start leaves.
extern const List kFirstStart;
extern const List kOthers;

}  // namespace brisquel::keys
