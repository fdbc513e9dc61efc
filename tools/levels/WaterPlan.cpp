/*
 * Holds the figures that runs of water levels must meet, the boards fixed by hand, and a random
 * search that finds shapes to fit. chooseShapes() fills a stretch with shapes from
 * possibleShapes() and swaps them one at a time until misfit() returns 0. It does not consult
 * allows(), so the order of its result says nothing about which level a shape may stand at. Places
 * run on over all packs; echoOf() maps a run in the first pack to levels of the second, and
 * fixedEntries() follows that mapping.
 */
#include "tools/levels/WaterPlan.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "Classes/WtrSortLevels.h"

namespace water::plan {
namespace {

// Tables by height start here, so height 5 reads element 2 of kBoardTubes. A larger kMaxHeight
// needs a further element there and in Stretch::byHeight.
constexpr int kLowestHeight = 3;
/// Board sizes by tube height, from the lowest.
constexpr Range kBoardTubes[] = {{8, 11}, {7, 16}, {6, 12}, {7, 12}};
/// The first level of each pack with the tallest tubes; the first pack has none.
constexpr int kFirstTallest[kPackCount] = {kPackSizes[0], 253, 8, 3, 3};
constexpr int kFirstLetters = 45;
constexpr Range kEchoedLevels = {150, 249};
// Place 150 shows level 130 of the second pack, and place 249 shows its level 229.
constexpr int kFirstEcho = 130;
constexpr int kMaxPlanningSteps = 1'000'000;

struct HandMade {
    int pack;
    std::vector<int> levels;
    const char* tubes;
    int lvlEmpty = 0;
};

// The vectors are built at startup, so fixedEntries() must not be called from a static initialiser
// in another source file.
const HandMade kHandMade[] = {
    {0, {0}, "001 210 212", 2},
    {0, {1}, "012 3 243 43 410 102", 1},
    {0, {2}, "01 230 340 423 541 1 662 556"},
    {0, {51}, "01 203 44 54 315 253 012", 1},
    {1, {0}, "0112 3011 0435 5660 7476 5347 3242 6275"},
    {1, {1}, "0122 3145 3647 6203 0773 4056 1421 5756"},
    {1, {2}, "0012 33412 55454 2211 43303 21 40550"},
    {1, {118}, "010 2314 14240 33132 01324 024", 1},
    {2, {0}, "0122 3452 6154 7707 5157 6046 3403 2613"},
    {2, {1}, "00 12113 4332 22505 5250 34431 44150"},
    {2, {2}, "0123 445 22044 33524 555 10013 21130"},
    {3, {0}, "001 23103 34014 42540 13 56621 66256 52354"},
    {3, {1}, "012 3323 2310 4412 11445 55406 55660 66302"},
    {3, {2}, "0012 3456 0785 3815 4805 7628 6671 2373 4124"},
    {4, {0}, "012 3323 2310 4412 11445 55406 55660 66302"},
    {4, {1}, "011 23344 56677 73344 18800 40022 855 32285 6115 86677"},
    {4, {2}, "0123 4567 1123 4887 0627 0380 7545 6658 2431"},
    {4, {45}, "abcd bcef fgeh hcge bhig addi faij ijbg jeaj hfcd"},
    {4, {136}, "abcd efbd gdfh idjk ahbj jcal ljcf ekfi gghh ielg mlam ckme ikbm"},
    // Each pack's default, at the levels that have no entry of their own.
    {0, {7, 36, 100, 141}, "01 2 314 402 154 653 502 663"},
    {1, {73, 97, 129, 166, 230}, "001 2231 131 44532 35025 04412 55403"},
    {2, {50, 78, 128, 287}, "01122 31144 55 23365 40066 12277 73300 64477 655"},
    {3, {242, 286, 331}, "0123 4562 0453 7116 8175 2743 2567 0308 4886"},
    {4, {21, 280}, "0100 232 411 54422 133 311644 650066 556622 433550"},
};

// Leaves ownEmpty at 0 and gives slack 0 to height 4 alone. The first stretch wants 24 levels
// without slack but only 23 of height 4, so one of them has to come in through `given`.
std::vector<Shape> possibleShapes(const Stretch& stretch) {
    std::vector<Shape> shapes;
    for (int height = kLowestHeight; height <= kMaxHeight; ++height) {
        // Only boards of height 4 come with open empty tubes; the others need free space in the filled ones.
        const Range slacks = height == 4 ? Range{0, 0} : Range{1, 2};
        for (int slack = slacks.low; slack <= slacks.high; ++slack) {
            for (int colors = stretch.colors.low; colors <= stretch.colors.high; ++colors) {
                const Shape shape{height, colors, slack};
                if (stretch.filledTubes.holds(shape.filledTubes()) && stretch.boardTubes.holds(shape.boardTubes()) &&
                    kBoardTubes[height - kLowestHeight].holds(shape.boardTubes())) {
                    shapes.push_back(shape);
                }
            }
        }
    }
    return shapes;
}

/// 0 when the shapes meet every figure of the stretch.
int misfit(const Stretch& stretch, const std::vector<Shape>& shapes) {
    int error = 0;
    const auto count = [&](auto measure, int value, int wanted) {
        error += std::abs(static_cast<int>(std::ranges::count(shapes, value, measure)) - wanted);
    };
    // Both ends have to be reached, not just respected: with colours wanted from 3 to 7, shapes
    // from 4 to 7 cost 1. `shapes` must not be empty here.
    const auto span = [&](auto measure, Range wanted) {
        const auto [least, most] = std::ranges::minmax(shapes, {}, measure);
        error +=
            std::abs(std::invoke(measure, least) - wanted.low) + std::abs(std::invoke(measure, most) - wanted.high);
    };
    for (int i = 0; i < std::ssize(stretch.byHeight); ++i)
        count(&Shape::height, kLowestHeight + i, stretch.byHeight[i]);
    for (int i = 0; i < std::ssize(stretch.bySlack); ++i) count(&Shape::slack, i, stretch.bySlack[i]);
    count(&Shape::usesLetters, true, stretch.letterLevels);
    span(&Shape::colors, stretch.colors);
    span(&Shape::filledTubes, stretch.filledTubes);
    span(&Shape::boardTubes, stretch.boardTubes);

    // Two height counts off by one each and a colour total off by 3 give 10 * 2 + 3 = 23. A mean
    // of 55 tenths over 50 levels asks for 275 colours in all.
    int colors = 0;
    for (const Shape& shape : shapes) colors += shape.colors;
    // The mean is the easiest figure to mend, so it must not stand in the way of the others.
    return 10 * error + std::abs(colors - stretch.meanColorsInTenths * static_cast<int>(shapes.size()) / 10);
}

}  // namespace

// The level is the starting value of the sum, to which the sizes of all earlier packs are added.
int placeOf(int pack, int level) {
    return std::accumulate(kPackSizes.begin(), kPackSizes.begin() + pack, level);
}

int echoOf(int place) {
    return kEchoedLevels.holds(place) ? placeOf(1, kFirstEcho + place - kEchoedLevels.low) : place;
}

const std::map<int, Entry>& fixedEntries() {
    static const std::map<int, Entry> entries = [] {
        std::map<int, Entry> byPlace;
        for (const HandMade& made : kHandMade) {
            for (const int level : made.levels)
                byPlace[placeOf(made.pack, level)] = parseEntry(made.tubes, made.lvlEmpty);
        }
        // An entry that is fixed inside the echo is thereby fixed in the run that it echoes.
        for (int place = kEchoedLevels.low; place <= kEchoedLevels.high; ++place) {
            // Needs the loop above to be complete, as the echoed levels belong to the second pack.
            // Of its fixed levels only 166 lies within 130 to 229, and it fixes place 186.
            if (byPlace.contains(echoOf(place))) byPlace[place] = byPlace[echoOf(place)];
        }
        return byPlace;
    }();
    return entries;
}

bool Stretch::allows(const Shape& shape, int level) const {
    if (shape.usesLetters() && level < kFirstLetters) return false;
    // In the third pack level 7 refuses the tallest tubes, level 8 takes nothing else, and level 9
    // takes any height.
    if (level == kFirstTallest[pack]) return shape.height == kMaxHeight;
    return shape.height < kMaxHeight || level > kFirstTallest[pack];
}

std::vector<Shape> Stretch::chooseShapes(const std::vector<Shape>& given, Dice& dice) const {
    const std::vector<Shape> possible = possibleShapes(*this);
    std::vector<Shape> shapes = given;
    shapes.insert(shapes.end(), rarities.begin(), rarities.end());
    // Shapes before this index, the given ones and the rarities, count towards the figures but are
    // never swapped out.
    const std::size_t settled = shapes.size();
    while (std::ssize(shapes) <= levels.high - levels.low) shapes.push_back(dice.pick(possible));

    // The span points into `shapes`, which must not grow from here on.
    const std::span<Shape> open = std::span(shapes).subspan(settled);
    for (int step = 0, error = misfit(*this, shapes); error > 0; ++step) {
        if (step == kMaxPlanningSteps) throw std::runtime_error("no levels meet the figures of a stretch");
        Shape& shape = dice.pick(open);
        const Shape before = std::exchange(shape, dice.pick(possible));
        const int newError = misfit(*this, shapes);
        // A swap that leaves the error equal is kept, which lets the search drift across plateaus
        // instead of sticking. After this line `error` matches `shapes` again.
        if (newError > error) shape = before;
        error = std::min(error, newError);
    }
    // The caller already has the given shapes, so only the rarities and the chosen ones go back.
    return {shapes.begin() + std::ssize(given), shapes.end()};
}

const std::vector<Stretch>& stretches() {
    // The values follow the order of the fields in Stretch. In each row byHeight and bySlack both
    // add up to the number of levels, as in 19 + 23 + 8 + 0 = 50 for levels 0 to 49; otherwise
    // misfit() could not reach 0 and chooseShapes() would throw.
    static const std::vector<Stretch> all = {
        {0, {0, 49}, {19, 23, 8, 0}, {3, 7}, 55, {3, 8}, {6, 10}, {24, 20, 6}, 0, {{4, 4, 0}, {5, 3, 1}, {5, 4, 1}}},
        {0, {50, 149}, {23, 44, 33, 0}, {5, 9}, 70, {5, 10}, {8, 12}, {44, 51, 5}},
        {0, {150, 249}, {8, 28, 64, 0}, {5, 9}, 71, {6, 10}, {8, 12}, {28, 57, 15}},
        {1, {0, 249}, {25, 87, 138, 0}, {5, 9}, 74, {6, 10}, {8, 12}, {87, 135, 28}},
        {1, {250, 349}, {2, 21, 53, 24}, {5, 9}, 80, {6, 10}, {8, 12}, {21, 60, 19}},
        {2, {0, 249}, {9, 56, 145, 40}, {4, 9}, 75, {5, 10}, {7, 12}, {56, 168, 26}, 0, {{6, 4, 1}}},
        {2, {250, 349}, {0, 19, 51, 30}, {5, 9}, 79, {6, 10}, {8, 12}, {19, 57, 24}},
        {3, {0, 249}, {1, 55, 133, 61}, {5, 9}, 80, {7, 10}, {9, 12}, {55, 142, 53}},
        {3, {250, 349}, {0, 19, 50, 31}, {5, 9}, 78, {6, 10}, {8, 12}, {19, 59, 22}},
        {4, {0, 99}, {0, 30, 37, 33}, {5, 11}, 80, {6, 11}, {8, 14}, {30, 54, 16}, 10},
        {4, {100, 199}, {0, 45, 21, 34}, {5, 13}, 88, {6, 13}, {8, 16}, {45, 38, 17}, 25},
        {4, {200, 299}, {0, 68, 0, 32}, {6, 13}, 106, {7, 13}, {9, 16}, {68, 23, 9}, 58},
    };
    return all;
}

}  // namespace water::plan
