#include "tests/whole/Ledger.h"

#include <numeric>
#include <set>
#include <stdexcept>

#include "Classes/Economy.h"
#include "Classes/ToyTable.h"
#include "engine/storage/Store.h"
#include "tests/harness/Player.h"
#include "tests/harness/StoreFiles.h"
#include "tests/whole/Grownup.h"
#include "tests/whole/Keys.h"

namespace brisquel {
namespace {

using Values = std::vector<int>;

enum Balance { kCoins, kWaterCoins, kGems, kHints };

Values read(const keys::List& list) {
    Values values(list.size());
    std::ranges::transform(list, values.begin(), [](const std::string& key) { return Store::get().getInt(key); });
    return values;
}

int sum(const Values& values) {
    return std::reduce(values.begin(), values.end());
}

void requireAll(const keys::List& list, const Values& before, const Values& after,
                const std::function<bool(int index, int fall)>& mayFall) {
    for (int index = 0; index < std::ssize(list); ++index) {
        const int fall = before[index] - after[index];
        if (after[index] >= 0 && (fall <= 0 || mayFall(index, fall))) continue;
        throw std::runtime_error(format("%s went from %d to %d", list[index].c_str(), before[index], after[index]));
    }
}

/// Whether `fall` is what some of the toys that the stock gained cost. A toy may also come back from the table, or
/// from the trader, beside one that was bought.
bool buysNewToys(const Values& before, const Values& after, int fall) {
    std::set<int> payable{0};
    for (const Toy toy : allToys()) {
        if (after[toy.id()] <= before[toy.id()] || toyPrice(toy) == 0) continue;
        for (const int sum : std::set(payable)) payable.insert(sum + toyPrice(toy));
    }
    return payable.contains(fall);
}

}  // namespace

Ledger::Ledger()
    : progress_(read(keys::kProgress)),
      balances_(read(keys::kBalances)),
      toys_(read(keys::kToys)),
      boards_(read(keys::kBoards)),
      themes_(read(keys::kThemes)),
      coinsWon_(Store::get().getInt("gCoinWon")) {}

void Ledger::audit() {
    Ledger now;
    const auto never = [](int, int) { return false; };
    requireAll(keys::kProgress, progress_, now.progress_, never);
    requireAll(keys::kBoards, boards_, now.boards_, never);
    requireAll(keys::kThemes, themes_, now.themes_, never);
    // Toys leave the stock only in a deal, which offers at least 100 coins and pays none with the toys: its overlay
    // pays them. A toy may have been bought meanwhile.
    const int coinsGained = now.balances_[kCoins] - balances_[kCoins];
    const bool mayBeADeal = now.coinsWon_ >= economy::kDealLeast && buysNewToys(toys_, now.toys_, -coinsGained);
    requireAll(keys::kToys, toys_, now.toys_, [&](int, int) { return mayBeADeal; });
    requireAll(keys::kBalances, balances_, now.balances_, [&](int balance, int fall) {
        const int newBoards = sum(now.boards_) - sum(boards_);
        switch (balance) {
            case kCoins:
                return buysNewToys(toys_, now.toys_, fall) || mayBeADeal ||
                       (fall % economy::kPopItBoardPrice == 0 && fall <= economy::kPopItBoardPrice * newBoards);
            case kWaterCoins:
                return fall == economy::kThemePrice * (sum(now.themes_) - sum(themes_));
            case kGems:
                return fall == economy::kBoosterPrice;
            default:
                return fall == economy::kHintPrice;
        }
    });
    *this = std::move(now);
}

void Ledger::requireEarningsOf(const Ledger& other) const {
    const auto requireEach = [](const keys::List& list, const Values& these, const Values& others, auto counts) {
        for (int index = 0; index < std::ssize(list); ++index) {
            if (!counts(list[index]) || these[index] == others[index]) continue;
            throw std::runtime_error(format("%s is %d, not %d", list[index].c_str(), these[index], others[index]));
        }
    };
    // Tutorials, the rate-us count and the picture packs are no earnings of a result.
    const auto isLevel = [](const std::string& key) {
        return key.starts_with("gWSPCrntLvl_") || key.starts_with("gCrntBblTan_") || key == "gLZW5P" || key == "gStar";
    };
    requireEach(keys::kProgress, progress_, other.progress_, isLevel);
    requireEach(keys::kBalances, balances_, other.balances_, [](const std::string&) { return true; });
}

void killAsLeaving(Player& player) {
    if (!grownup::showsEarnings(topPlace())) return player.launch();
    const std::string shown = describe(placesShown());
    const std::filesystem::path atKill = player.dataFolder() / "at-kill";
    copyStore(player.dataFolder(), atKill);
    // The game that leaves is one that the kill does away with: the host never heard from it.
    const std::vector<std::string> hostCalls = player.recorded.hostCalls;
    grownup::goHome(player);
    player.recorded.hostCalls = hostCalls;
    const Ledger left;
    player.launchOn(atKill);
    std::filesystem::remove_all(atKill);
    try {
        Ledger().requireEarningsOf(left);
    } catch (const std::runtime_error& difference) {
        throw std::runtime_error("a kill on \"" + shown + "\" did not end as leaving it would: " + difference.what());
    }
}

}  // namespace brisquel
