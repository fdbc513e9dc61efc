/*
 * Names the keys of the store in groups, so that tests can damage or compare a whole group at
 * once. The position in a list matters to Ledger, which reads values into vectors of the same
 * order.
 */
#include "tests/whole/Keys.h"

namespace brisquel::keys {
namespace {

/// Adds each stem with the numbers from 0 up to its count.
List numbered(std::initializer_list<std::pair<std::string, int>> stems, List list = {}) {
    // Numbers stop one short of the count, so a count of 5 adds 0 to 4, after the names already in
    // the list.
    for (const auto& [stem, count] : stems) {
        for (int number = 0; number < count; ++number) list.push_back(stem + std::to_string(number));
    }
    return list;
}

}  // namespace

const List kProgress = numbered({{"gWSPCrntLvl_", 5}, {"gCrntBblTan_", 6}, {"gIsBblTan_", 6}},
                                {"gLZW5P", "gStar", "gObjIndex", "isgObjIndex", "isDemo", "isPopItDemo",
                                 "isWtrSortDemo", "isFTZW5P", "isBblTanDemo", "FirstTimeRateUs", "gRateusCnt"});
// Ledger's Balance enum indexes this list, so both must keep the same order.
const List kBalances{"gCoin", "gCoinWtrSort", "gGems", "gBTHint"};
// Ledger looks toys up by id: number 3 of the second stem stands at 20 + 3 = 23.
const List kToys = numbered({{"gPnlObj_0_", 20}, {"gPnlObj_1_", 20}, {"gPnlObj_2_", 20}, {"gPnlObj_3_", 14}});
const List kBoards = numbered({{"gPnlPopIt_0_", 25}, {"gPnlPopIt_1_", 25}});
const List kThemes = numbered({{"gWtrTheme_0_", 9}});
const List kFirstStart{"LaunchVUNK", "LaunchVUNK1", "LaunchVUNK2"};
const List kOthers =
    numbered({{"RewardAd_", 2}},
             {"RewardAdUserDefalt", "isSFX", "isVIBRATE", "Is_Review_Done", "gCoinWon", "RateUsShow", "WhichMiniGame",
              "gRCoin", "globleUndo", "WtrSortLvl10", "gWtr", "isThemeChange", "gZW5PGBPer", "gBblTanPro"});

}  // namespace brisquel::keys
