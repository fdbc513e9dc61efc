/*
 * Checks the whole table of water levels, pack by pack, against fixed figures and by solving each
 * entry. Most tests walk the table through forEachLevel, which builds a Level from each entry and
 * hands it to a visitor together with its pack and number. Others sample single levels or measure
 * the ranges in kStretches, where a change to one entry can upset counts, means and difficulty at
 * once. The last tests cover shuffled dealing, numbers outside the table and the mixer that makes
 * new entries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>

#include "Classes/WtrSortLevels.h"
#include "tools/levels/WaterMixer.h"
#include "tools/levels/WaterSolver.h"

namespace water {
namespace {

using testing::ElementsAre;

// A number without an entry throws here, so a mistaken coordinate in a test cannot pass by way of
// the fallback that dealLevel uses.
Entry entryAt(int pack, int level) {
    return findEntry(pack, level).value();
}

// Visits packs and levels in ascending order, which the tests for first appearances and repeats
// depend on. The caller picks the range with counts, and a visitor may take the Level as a plain
// Entry. A failed ASSERT leaves only the current visit, so the remaining levels are still checked.
void forEachLevel(const std::array<int, kPackCount>& counts, const std::function<void(int, int, const Level&)>& visit) {
    for (int pack = 0; pack < kPackCount; ++pack) {
        for (int number = 0; number < counts[pack]; ++number) {
            SCOPED_TRACE(testing::Message() << "pack " << pack << " level " << number);
            visit(pack, number, Level(entryAt(pack, number)));
        }
    }
}

TEST(WaterTable, EveryLevelIsWonWithoutALockedTubeAndNoneInAFewPours) {
    // The fixed seed makes the shuffled levels come out the same on each run, so a failure can be
    // repeated.
    Dice dice(7);
    forEachLevel(kPackEntries, [&](int pack, int number, const Level&) {
        const Level level = dealLevel(pack, number, [&](int limit) { return dice.below(limit); });
        // Locked tubes are left out, so a solution has to do without them. For six colours at
        // height 5 the bound below asks for 6 * 6 / 3 = 12 pours, which takes at least 18 layers,
        // since a solved board still has one layer per colour.
        std::vector<Tube> tubes = level.openTubes();
        // A pour joins at most two layers, so no solution can be shorter than this.
        EXPECT_GE(countLayers(tubes) - level.colorCount, level.colorCount * (level.maxStack + 1) / 3);

        const auto solution = solve(tubes, level.maxStack);
        ASSERT_TRUE(solution);
        // The solution is replayed with the game's own pour instead of being taken on trust. A
        // move must shift at least one ball, and at() throws if it names a tube beyond the open
        // ones.
        for (const auto [from, to] : *solution) {
            ASSERT_NE(from, to);
            ASSERT_GT(pour(tubes.at(from), tubes.at(to), level.maxStack), 0);
        }
        const auto isDone = [&](const Tube& tube) { return isComplete(tube, level.maxStack); };
        // Each colour has exactly enough balls for one tube, so this many complete tubes leave
        // nothing over.
        EXPECT_EQ(std::ranges::count_if(tubes, isDone), level.colorCount);
    });
}

TEST(WaterTable, EveryEntryIsWellFormed) {
    std::map<int, std::set<int>> boardsByHeight;
    forEachLevel(kPackEntries, [&](int pack, int number, const Level& level) {
        // Nine colours fit the digits 0 to 8; from ten on, the entry is written with letters, a to
        // j for ten.
        const bool letters = level.colorCount > 9;
        const char base = letters ? 'a' : '0';
        std::string balls;
        int withRoom = 0;
        for (const std::string& tube : level.tubeStr) {
            ASSERT_FALSE(tube.empty());
            // A tube that starts complete would be out of play from the first move, because pour
            // takes nothing from it.
            EXPECT_NE(tube, std::string(level.maxStack, tube[0]));
            withRoom += std::ssize(tube) < level.maxStack;
            balls += tube;
        }
        // The first ball shows which alphabet an entry uses; EveryStretchMeetsItsFigures counts
        // the letter levels by it.
        EXPECT_EQ(balls[0], base);
        EXPECT_EQ(std::ssize(balls), level.colorCount * level.maxStack);
        for (int color = 0; color < level.colorCount; ++color) {
            EXPECT_EQ(std::ranges::count(balls, base + color), level.maxStack);
        }
        // At most two filled tubes more than colours; the three places of Stretch::bySlack rely on
        // this limit.
        EXPECT_LE(level.indexBall, std::min(13, level.colorCount + 2));
        EXPECT_NE(withRoom, 1);
        EXPECT_TRUE(!letters || (pack == 4 && level.maxStack == 4));
        EXPECT_TRUE(pack != 4 || number < 300 || level.colorCount == 13);
        // Only these four levels bring empty tubes of their own, on top of those that the height
        // adds.
        const bool hasOwnEmpty = pack == 0 ? number <= 1 || number == 51 : pack == 1 && number == 118;
        EXPECT_EQ(level.lvlEmpty > 0, hasOwnEmpty);
        EXPECT_EQ(std::ssize(level.tubePos), level.index);
        boardsByHeight[level.maxStack].insert(level.index);
    });
    // The number of heights is checked first, because operator[] below would add a missing one.
    EXPECT_EQ(boardsByHeight.size(), 4u);
    EXPECT_THAT(boardsByHeight[3], ElementsAre(6, 8, 9, 10, 11));
    EXPECT_THAT(boardsByHeight[4], ElementsAre(7, 8, 9, 10, 11, 12, 13, 14, 15, 16));
    EXPECT_THAT(boardsByHeight[5], ElementsAre(6, 7, 8, 9, 10, 11, 12));
    EXPECT_THAT(boardsByHeight[6], ElementsAre(7, 8, 9, 10, 11, 12));
}

TEST(WaterTable, HandMadeLevelsStandInTheirPlaces) {
    const struct {
        int pack, number;
        const char* tubes;
        // index counts all tubes: the filled ones, the entry's own empty ones and those added for
        // the height. The first case gives 3 + 2 + 1 = 6, and level 118 of pack 1 gives 6 + 1 + 2
        // = 9.
        int lvlEmpty, indexBall, maxStack, colorCount, index;
    } cases[] = {
        {0, 0, "001 210 212", 2, 3, 3, 3, 6},
        {0, 1, "012 3 243 43 410 102", 1, 6, 3, 5, 8},
        {0, 2, "01 230 340 423 541 1 662 556", 0, 8, 3, 7, 9},
        {0, 51, "01 203 44 54 315 253 012", 1, 7, 3, 6, 9},
        {1, 0, "0112 3011 0435 5660 7476 5347 3242 6275", 0, 8, 4, 8, 11},
        {1, 1, "0122 3145 3647 6203 0773 4056 1421 5756", 0, 8, 4, 8, 11},
        {1, 2, "0012 33412 55454 2211 43303 21 40550", 0, 7, 5, 6, 9},
        {1, 118, "010 2314 14240 33132 01324 024", 1, 6, 5, 5, 9},
        {2, 0, "0122 3452 6154 7707 5157 6046 3403 2613", 0, 8, 4, 8, 11},
        {2, 1, "00 12113 4332 22505 5250 34431 44150", 0, 7, 5, 6, 9},
        {2, 2, "0123 445 22044 33524 555 10013 21130", 0, 7, 5, 6, 9},
        {3, 0, "001 23103 34014 42540 13 56621 66256 52354", 0, 8, 5, 7, 10},
        {3, 1, "012 3323 2310 4412 11445 55406 55660 66302", 0, 8, 5, 7, 10},
        {3, 2, "0012 3456 0785 3815 4805 7628 6671 2373 4124", 0, 9, 4, 9, 12},
        {4, 0, "012 3323 2310 4412 11445 55406 55660 66302", 0, 8, 5, 7, 10},
        {4, 1, "011 23344 56677 73344 18800 40022 855 32285 6115 86677", 0, 10, 5, 9, 12},
        {4, 2, "0123 4567 1123 4887 0627 0380 7545 6658 2431", 0, 9, 4, 9, 12},
        {4, 45, "abcd bcef fgeh hcge bhig addi faij ijbg jeaj hfcd", 0, 10, 4, 10, 13},
        {4, 136, "abcd efbd gdfh idjk ahbj jcal ljcf ekfi gghh ielg mlam ckme ikbm", 0, 13, 4, 13, 16},
    };
    for (const auto& known : cases) {
        SCOPED_TRACE(known.tubes);
        // Compares the stored entry itself; the figures checked after it are derived from that
        // entry by Level.
        EXPECT_EQ(entryAt(known.pack, known.number), parseEntry(known.tubes, known.lvlEmpty));
        const Level level(entryAt(known.pack, known.number));
        EXPECT_THAT((std::array{level.indexBall, level.maxStack, level.colorCount, level.index}),
                    ElementsAre(known.indexBall, known.maxStack, known.colorCount, known.index));
    }
}

TEST(WaterTable, EachPackShowsItsDefaultAtItsOwnLevels) {
    const std::pair<const char*, std::vector<int>> defaults[kPackCount] = {
        {"01 2 314 402 154 653 502 663", {7, 36, 100, 141}},
        {"001 2231 131 44532 35025 04412 55403", {73, 97, 129, 166, 230}},
        {"01122 31144 55 23365 40066 12277 73300 64477 655", {50, 78, 128, 287}},
        {"0123 4562 0453 7116 8175 2743 2567 0308 4886", {242, 286, 331}},
        {"0100 232 411 54422 133 311644 650066 556622 433550", {21, 280}},
    };
    // Numbers are collected in ascending order, so comparing whole lists finds a default that is
    // missing as well as one that shows up at an extra level.
    std::vector<int> showing[kPackCount];
    forEachLevel(kPackSizes, [&](int pack, int number, const Entry& entry) {
        if (entry == parseEntry(defaults[pack].first)) showing[pack].push_back(number);
    });
    for (int pack = 0; pack < kPackCount; ++pack) EXPECT_EQ(showing[pack], defaults[pack].second);
}

TEST(WaterTable, RepeatsAreCountedAndFarApart) {
    // Levels 130 to 229 of pack 1 repeat levels 150 to 249 of pack 0, which are the ones that pack
    // 0 shuffles.
    for (int number = 130; number <= 229; ++number) EXPECT_EQ(entryAt(1, number), entryAt(0, number + 20)) << number;

    std::map<Entry, int> lastShown;
    std::set<Entry> shownAgainSoon;
    // Runs on from one pack to the next, so distances between repeats are also measured across
    // packs.
    int place = 0;
    forEachLevel(kPackSizes, [&](int, int, const Entry& entry) {
        // The distance is taken to the latest showing, so it must be read before the next line
        // overwrites it. A gap of exactly 200 is far enough.
        if (lastShown.contains(entry) && place - lastShown[entry] < 200) shownAgainSoon.insert(entry);
        lastShown[entry] = place++;
    });
    EXPECT_EQ(place, 1600);
    EXPECT_EQ(lastShown.size(), 770u);
    // The defaults, whose places are fixed; the last pack's two lie further apart.
    EXPECT_THAT(shownAgainSoon,
                testing::UnorderedElementsAre(entryAt(0, 7), entryAt(1, 73), entryAt(2, 50), entryAt(3, 242)));
}

// Holds the expected figures of a run of levels and, in the test, also the figures found. Both
// first and last belong to the run, and each pair is the least and the greatest value.
struct Stretch {
    int pack, first, last;
    // Number of levels with height 3, 4, 5 and 6, in that order.
    std::array<int, 4> byHeight;
    std::pair<int, int> colors;
    double meanColors;
    // Filled tubes at the start, and all tubes including empty and locked ones.
    std::pair<int, int> filled, board;
    // Number of levels with 0, 1 and 2 filled tubes more than colours.
    std::array<int, 3> bySlack;
    int shuffled, letter;
};

// In each row byHeight and bySlack both add up to the length of the run: 19 + 23 + 8 + 0 = 50 and
// 24 + 20 + 6 = 50 for levels 0 to 49. Changing the height of one level therefore moves two
// numbers.
const Stretch kStretches[] = {
    {0, 0, 49, {19, 23, 8, 0}, {3, 7}, 5.5, {3, 8}, {6, 10}, {24, 20, 6}, 0, 0},
    {0, 50, 149, {23, 44, 33, 0}, {5, 9}, 7.0, {5, 10}, {8, 12}, {44, 51, 5}, 0, 0},
    {0, 150, 249, {8, 28, 64, 0}, {5, 9}, 7.1, {6, 10}, {8, 12}, {28, 57, 15}, 100, 0},
    {1, 0, 249, {25, 87, 138, 0}, {5, 9}, 7.4, {6, 10}, {8, 12}, {87, 135, 28}, 0, 0},
    {1, 250, 349, {2, 21, 53, 24}, {5, 9}, 8.0, {6, 10}, {8, 12}, {21, 60, 19}, 100, 0},
    {2, 0, 249, {9, 56, 145, 40}, {4, 9}, 7.5, {5, 10}, {7, 12}, {56, 168, 26}, 0, 0},
    {2, 250, 349, {0, 19, 51, 30}, {5, 9}, 7.9, {6, 10}, {8, 12}, {19, 57, 24}, 100, 0},
    {3, 0, 249, {1, 55, 133, 61}, {5, 9}, 8.0, {7, 10}, {9, 12}, {55, 142, 53}, 0, 0},
    {3, 250, 349, {0, 19, 50, 31}, {5, 9}, 7.8, {6, 10}, {8, 12}, {19, 59, 22}, 100, 0},
    {4, 0, 99, {0, 30, 37, 33}, {5, 11}, 8.0, {6, 11}, {8, 14}, {30, 54, 16}, 0, 10},
    {4, 100, 199, {0, 45, 21, 34}, {5, 13}, 8.8, {6, 13}, {8, 16}, {45, 38, 17}, 0, 25},
    {4, 200, 299, {0, 68, 0, 32}, {6, 13}, 10.6, {7, 13}, {9, 16}, {68, 23, 9}, 0, 58},
};

TEST(WaterTable, EveryStretchMeetsItsFigures) {
    for (const Stretch& stretch : kStretches) {
        SCOPED_TRACE(testing::Message() << "pack " << stretch.pack << " from level " << stretch.first);
        // The braces set all the counters to zero before the loop adds to them.
        Stretch found{};
        std::set<int> colors, filled, board;
        for (int number = stretch.first; number <= stretch.last; ++number) {
            const Level level(entryAt(stretch.pack, number));
            // at() throws for a height outside 3 to 6 instead of writing past the array.
            ++found.byHeight.at(level.maxStack - 3);
            ++found.bySlack.at(level.indexBall - level.colorCount);
            // Adds each level's share of the mean, and 1.0 keeps the division from being cut to a
            // whole number. In a run of 50, a level with 5 colours adds 0.1.
            found.meanColors += level.colorCount / (stretch.last - stretch.first + 1.0);
            found.shuffled += isShuffled(stretch.pack, number);
            found.letter += level.tubeStr[0][0] == 'a';
            colors.insert(level.colorCount);
            filled.insert(level.indexBall);
            board.insert(level.index);
        }
        // A set is sorted, so its ends are the extremes. It must not be empty, which holds while
        // first is not above last.
        const auto range = [](const std::set<int>& values) { return std::pair(*values.begin(), *values.rbegin()); };
        EXPECT_EQ(found.byHeight, stretch.byHeight);
        EXPECT_EQ(range(colors), stretch.colors);
        // The expected means are given to one decimal, hence the tolerance.
        EXPECT_NEAR(found.meanColors, stretch.meanColors, 0.049);
        EXPECT_EQ(range(filled), stretch.filled);
        EXPECT_EQ(range(board), stretch.board);
        EXPECT_EQ(found.bySlack, stretch.bySlack);
        EXPECT_EQ(found.shuffled, stretch.shuffled);
        EXPECT_EQ(found.letter, stretch.letter);
    }
}

TEST(WaterTable, EveryStretchEndsHarderThanItBegins) {
    for (const Stretch& stretch : kStretches) {
        const auto difficulty = [&](int number) { return Rating::of(entryAt(stretch.pack, number)).difficulty(); };
        // Single levels are compared, not averages: 5, 24 and 49 for the run from 0 to 49.
        // Swapping one of them with a neighbour can break the test.
        const int middle = (stretch.first + stretch.last) / 2;
        EXPECT_LT(difficulty(stretch.first + 5), difficulty(middle)) << stretch.pack << ' ' << stretch.first;
        EXPECT_LT(difficulty(middle), difficulty(stretch.last)) << stretch.pack << ' ' << stretch.first;
    }
}

TEST(WaterTable, TallestTubesAndLettersMakeTheirDebut) {
    std::map<int, int> firstTallest, firstLetters;
    forEachLevel(kPackSizes, [&](int pack, int number, const Level& level) {
        // emplace keeps the value already there, so the first level visited in each pack stays.
        // Pack 0 has no tubes of height 6 and so gets no key.
        if (level.maxStack == 6) firstTallest.emplace(pack, number);
        if (level.colorCount > 9) firstLetters.emplace(pack, number);
    });
    EXPECT_EQ(firstTallest, (std::map<int, int>{{1, 253}, {2, 8}, {3, 3}, {4, 3}}));
    EXPECT_EQ(firstLetters, (std::map<int, int>{{4, 45}}));
}

TEST(WaterTable, AShuffleTakesEachTubeOnceInTheOrderDrawn) {
    // Draws 1, 1, 2, 2, ... and last of all 0.
    const auto deal = [](int pack, int number) {
        // With seven tubes the draws are 1, 1, 2, 2 and so on to 6, 6 and then 14 / 2 % 7 = 0. The
        // second of each pair names a tube already taken and must change nothing.
        return dealLevel(pack, number, [draws = 2](int limit) mutable { return draws++ / 2 % limit; });
    };
    for (const auto& [pack, number] : {std::pair{0, 150}, {1, 250}, {3, 250}}) {
        // The level just before the shuffled run keeps the order of the table, whatever the draws.
        EXPECT_EQ(deal(pack, number - 1).tubeStr, entryAt(pack, number - 1).tubeStr);
        Entry expected = entryAt(pack, number);
        // Taking tubes 1, 2, ... and then 0 is the same as moving the first tube to the end.
        std::ranges::rotate(expected.tubeStr, expected.tubeStr.begin() + 1);
        EXPECT_EQ(deal(pack, number).tubes(), Level(expected).tubes());
    }
}

TEST(WaterTable, NumbersOutsideTheTableDealTheFirstLevel) {
    const std::pair<int, int> outside[] = {{-1, 0},  {5, 0},   {0, -1},  {0, 262},          {1, 354},
                                           {2, 350}, {3, 363}, {4, 307}, {INT_MAX, INT_MIN}};
    for (const auto& [pack, number] : outside) {
        EXPECT_FALSE(findEntry(pack, number));
        // There is no function to draw with, so the fallback level has to be dealt without a
        // shuffle.
        EXPECT_EQ(dealLevel(pack, number, nullptr).tubeStr, entryAt(0, 0).tubeStr);
    }
}

TEST(WaterMixer, TheSeedDecidesTheLevelEvenOnTheTightestBoard) {
    // Nine colours of height 6 are 54 balls; ten tubes leave 6 free places, and both tubes added
    // at this height are locked.
    const Shape tight{.height = 6, .colors = 9, .slack = 1};
    const Entry entry = mixLevel(tight, 0, 1);
    EXPECT_EQ(Shape::of(entry), tight);
    EXPECT_TRUE(solve(Level(entry).openTubes(), tight.height));
    EXPECT_EQ(mixLevel(tight, 0, 1), entry);
    // Without this check, a mixer that ignored its seed would pass as well.
    EXPECT_NE(mixLevel(tight, 0, 2), entry);
}

}  // namespace
}  // namespace water
