/*
 * Turns rows of the generated table into boards. A pack and level number lead to a row, whose text
 * is split into tubes; some levels then get their tubes in a random order before the Level
 * constructor works out the rest.
 */
#include "Classes/WtrSortLevels.h"

#include <algorithm>
#include <ranges>

#include "Classes/WtrSortTable.h"

namespace water {
namespace {

std::vector<std::string> shuffled(const std::vector<std::string>& tubeStrCopy,
                                  const std::function<int(int)>& randomBelow) {
    std::vector<int> tubeOrder;
    std::vector<std::string> tubeStr;
    while (tubeStr.size() < tubeStrCopy.size()) {
        // Draws again until it hits a tube not yet taken, so randomBelow has to be able to reach
        // each number. For three tubes the draws 2, 2, 0, 1 give the order 2, 0, 1.
        const int drawn = randomBelow(static_cast<int>(tubeStrCopy.size()));
        if (std::ranges::count(tubeOrder, drawn) > 0) continue;
        tubeOrder.push_back(drawn);
        tubeStr.push_back(tubeStrCopy.at(drawn));
    }
    return tubeStr;
}

}  // namespace

Entry parseEntry(std::string_view tubes, int lvlEmpty) {
    Entry entry{.lvlEmpty = lvlEmpty};
    for (const auto tube : std::views::split(tubes, ' ')) entry.tubeStr.emplace_back(tube.begin(), tube.end());
    return entry;
}

std::optional<Entry> findEntry(int pack, int level) {
    // The pack is checked first, because the check of the level already indexes kPacks with it.
    if (pack < 0 || pack >= kPackCount || level < 0 || level >= std::ssize(table::kPacks[pack])) return std::nullopt;
    const table::Row& row = table::kRows[table::kPacks[pack][level]];
    return parseEntry(row.tubes, row.lvlEmpty);
}

bool isShuffled(int pack, int level) {
    // Pack 0 shuffles from level 150 and packs 1 to 3 from level 250; pack 4 keeps its written
    // order.
    return pack == 0 ? level >= 150 : pack >= 1 && pack <= 3 && level >= 250;
}

Level dealLevel(int pack, int level, const std::function<int(int)>& randomBelow) {
    std::optional<Entry> entry = findEntry(pack, level);
    if (!entry) return Level(findEntry(0, 0).value());
    if (isShuffled(pack, level)) entry->tubeStr = shuffled(entry->tubeStr, randomBelow);
    return Level(std::move(*entry));
}

}  // namespace water
