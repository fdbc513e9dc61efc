#include "tools/levels/WaterGenerator.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "tools/levels/WaterPlan.h"

namespace water {
namespace {

using plan::placeOf;
using plan::Stretch;

/// How often in 100 a careless player should win: often while learning the game, now and then ever after.
constexpr int kLearningLevels = 50;
constexpr int kLearningWins = 60;
constexpr int kLaterWins = 25;

/// The shapes of the levels that have to be made up, by place. Echoes and hand-made levels are left out.
using Outline = std::map<int, Shape>;
/// For a level that is a repeat, the place at which its entry was last shown.
using Repeats = std::map<int, int>;

/// About the length of a solution, before there is a level to solve.
int expectedPours(const Shape& shape) {
    return shape.colors * (shape.height + 4);
}

Outline drawOutline(Dice& dice) {
    Outline outline;
    std::map<int, Shape> given;
    for (const auto& [place, entry] : plan::fixedEntries()) given[place] = Shape::of(entry);
    for (const Stretch& stretch : plan::stretches()) {
        std::vector<Shape> taken;
        std::vector<int> places;
        for (int level = stretch.levels.low; level <= stretch.levels.high; ++level) {
            const int place = placeOf(stretch.pack, level);
            given.contains(place) ? taken.push_back(given[place]) : places.push_back(place);
        }
        std::vector<Shape> shapes = stretch.chooseShapes(taken, dice);
        std::ranges::stable_sort(shapes, {}, expectedPours);
        for (std::size_t i = 0; i < places.size(); ++i) {
            outline[places[i]] = given[plan::echoOf(places[i])] = shapes[i];
        }
    }
    return outline;
}

/// Repeats the longest unseen entry of the right shape wherever that was at least `gap` levels ago.
Repeats repeatsWithGap(const Outline& outline, int gap) {
    Repeats repeats;
    std::map<Shape, std::set<int>> shown;
    for (const auto& [place, shape] : outline) {
        std::set<int>& earlier = shown[shape];
        const auto oldest = std::ranges::min_element(earlier, {}, plan::echoOf);
        if (oldest != earlier.end() && place - plan::echoOf(*oldest) >= gap) {
            repeats[place] = *oldest;
            earlier.erase(oldest);
        }
        earlier.insert(place);
    }
    return repeats;
}

/// Finds the widest gap that leaves enough repeats for the planned number of distinct entries.
Repeats chooseRepeats(const Outline& outline) {
    std::set<Entry> handMade;
    for (const auto& [place, entry] : plan::fixedEntries()) handMade.insert(entry);
    const std::size_t wanted = outline.size() + handMade.size() - plan::kDistinctEntries;

    Repeats repeats;
    for (int gap = placeOf(kPackCount, 0); repeats.size() < wanted; --gap) {
        if (gap == 0) throw std::runtime_error("too few levels share a shape");
        repeats = repeatsWithGap(outline, gap);
    }
    while (repeats.size() > wanted) repeats.erase(repeats.begin());
    return repeats;
}

/// Deals a stretch's made-up levels out again from the easiest to the hardest, as far as the plan allows.
void orderByDifficulty(const Stretch& stretch, std::map<int, Entry>& made) {
    const int packStart = placeOf(stretch.pack, 0);
    const auto first = made.lower_bound(packStart + stretch.levels.low);
    const auto last = made.upper_bound(packStart + stretch.levels.high);
    std::multimap<int, Entry> waiting;
    for (auto it = first; it != last; ++it) waiting.emplace(Rating::of(it->second).difficulty(), it->second);
    for (auto it = first; it != last; ++it) {
        const auto next = std::ranges::find_if(
            waiting, [&](const auto& rated) { return stretch.allows(Shape::of(rated.second), it->first - packStart); });
        if (next == waiting.end()) throw std::runtime_error("no level fits place " + std::to_string(it->first));
        it->second = waiting.extract(next).mapped();
    }
}

std::map<int, Entry> playableLevels(unsigned seed) {
    Dice dice(seed);
    const Outline outline = drawOutline(dice);
    const Repeats repeats = chooseRepeats(outline);
    std::map<int, Entry> made;
    for (const auto& [place, shape] : outline) {
        const int wins = place < kLearningLevels ? kLearningWins : kLaterWins;
        made[place] = repeats.contains(place) ? made.at(repeats.at(place)) : mixLevel(shape, wins, seed + place);
    }
    for (const Stretch& stretch : plan::stretches()) orderByDifficulty(stretch, made);

    std::map<int, Entry> levels = plan::fixedEntries();
    for (const auto& [place, entry] : made) levels[place] = levels[plan::echoOf(place)] = entry;
    return levels;
}

}  // namespace

Packs generatePacks(unsigned seed) {
    const std::map<int, Entry> levels = playableLevels(seed);
    unsigned spareSeed = seed + levels.size();
    Packs packs;
    for (int pack = 0; pack < kPackCount; ++pack) {
        for (int level = 0; level < kPackSizes[pack]; ++level) packs[pack].push_back(levels.at(placeOf(pack, level)));
        const Shape spare{.height = 4, .colors = pack == kPackCount - 1 ? 13 : kMaxDigitColors};
        while (std::ssize(packs[pack]) < kPackEntries[pack])
            packs[pack].push_back(mixLevel(spare, kLaterWins, spareSeed++));
    }
    return packs;
}

}  // namespace water
