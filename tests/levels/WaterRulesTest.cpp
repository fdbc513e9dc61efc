/*
 * Checks the rules of the ball-sorting game on small boards written as strings: pouring, winning,
 * turning an entry into a board, laying out the tubes and solving. The cases spell tubes from
 * bottom to top, so that the state before and after a pour can be read side by side. The solver is
 * tried here only on boards that are lost or already won.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/WtrSortLevels.h"
#include "tools/levels/WaterSolver.h"

namespace water {
namespace {

using engine::Vec2;
using testing::ElementsAre;

// The last character ends up on top, and digit 0 becomes colour 0, which is a real colour and not
// an empty place.
Tube tube(std::string_view balls) {
    Tube made;
    for (const char ball : balls) made.push(ball - '0');
    return made;
}

TEST(WaterRules, PoursAsMuchOfTheTopRunAsFitsOntoItsOwnColour) {
    const struct {
        const char *from, *to, *fromAfter, *toAfter;
    } cases[] = {
        {"1011", "21", "10", "2111"},    // the run ends at another colour
        {"0111", "221", "011", "2211"},  // only one ball fits
        {"22", "", "", "22"},            // an empty tube takes any colour
        {"01", "10", "01", "10"},        // another colour on top
        {"01", "2221", "01", "2221"},    // full
        {"", "1", "", "1"},              // nothing to pour
        {"1111", "", "1111", ""},        // a completed tube is out of play
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(std::string(given.from) + " into " + given.to);
        Tube from = tube(given.from);
        Tube to = tube(given.to);
        // The returned count must match what left the source tube: "1011" into "21" moves two
        // balls, 4 - 2, and fills the target to 4.
        EXPECT_EQ(pour(from, to, 4), tube(given.from).size() - tube(given.fromAfter).size());
        EXPECT_EQ(from, tube(given.fromAfter));
        EXPECT_EQ(to, tube(given.toAfter));
    }
}

TEST(WaterRules, OnlyFullTubesOfOneColourWin) {
    EXPECT_TRUE(isWon(std::array{tube("000"), tube(""), tube("111")}, 3));
    // Colour 1 is alone in its tubes here but split over two of them, so neither is full and the
    // board is not won.
    EXPECT_FALSE(isWon(std::array{tube("000"), tube("1"), tube("11")}, 3));
    EXPECT_FALSE(isWon(std::array{tube("100"), tube(""), tube("011")}, 3));
}

TEST(WaterRules, AnEntryBecomesABoardWithExtraTubesOfWhichTheLastAreLocked) {
    const Level level(parseEntry("012 3 243 43 410 102", 1));
    EXPECT_THAT(level.ballCount, ElementsAre(3, 1, 3, 2, 3, 3, 0, 0));
    // Places above the top ball read 0 just like colour 0, so only ballCount tells them apart.
    EXPECT_THAT(level.ballColor[3], ElementsAre(4, 3, 0, 0, 0, 0));
    EXPECT_THAT(level.tubes(),
                ElementsAre(tube("012"), tube("3"), tube("243"), tube("43"), tube("410"), tube("102"), Tube(), Tube()));
    EXPECT_THAT(Level(parseEntry("abjm")).ballColor[0], ElementsAre(0, 1, 9, 12, 0, 0));

    // One filled tube of 3, 4, 5 or 6 balls gains 1, 3, 2 or 2 empty ones, of which the last 1, 1,
    // 2 or 2 are locked. Only height 4 therefore starts with added tubes that are open: 4 - 1 = 3.
    for (const auto& [balls, all, open] :
         {std::tuple{"010", 2, 1}, {"0101", 4, 3}, {"01010", 3, 1}, {"010101", 3, 1}}) {
        EXPECT_EQ(std::ssize(Level(parseEntry(balls)).tubes()), all) << balls;
        EXPECT_EQ(std::ssize(Level(parseEntry(balls)).openTubes()), open) << balls;
    }
}

TEST(WaterRules, TubesStandInRowsByTheirNumberAndHeight) {
    using Row = std::vector<int>;
    // Neighbours stand 192, 148 or 128 apart. Four tubes use 148 when they are the only row and
    // 192 when paired with a second row at heights 4 and 5.
    const Row three = {246, 438, 630}, four = {216, 364, 512, 660}, wideFour = {150, 342, 534, 726};
    const Row five = {142, 290, 438, 586, 734}, narrowFive = {182, 310, 438, 566, 694};
    const Row six = {119, 247, 375, 503, 631, 759};
    const struct {
        int maxStack;
        std::vector<Row> rows;
        std::vector<int> heights;
    } cases[] = {
        {3, {three}, {720}},
        {5, {four}, {775}},
        {6, {five}, {785}},
        {3, {three, three}, {820, 430}},
        {4, {wideFour, three}, {860, 380}},
        {5, {wideFour, wideFour}, {915, 385}},
        {3, {five, four}, {820, 430}},
        {6, {five, five}, {925, 395}},
        {5, {six, narrowFive}, {915, 385}},
        {4, {six, six}, {860, 380}},
        {5, {six, six}, {915, 405}},
        {6, {six, six}, {925, 415}},
        {4, {four, five, four}, {1030, 665, 295}},
        {4, {five, four, five}, {1030, 665, 295}},
        {4, {five, five, five}, {1030, 665, 295}},
        {4, {five, six, five}, {1030, 665, 295}},
        {4, {six, six, five}, {1030, 665, 295}},
        {4, {six, six, six}, {1030, 665, 295}},
    };
    for (const auto& [maxStack, rows, heights] : cases) {
        std::vector<Vec2> expected;
        // The layout lists the top row first and each row from left to right, so the order of the
        // expected points matters as well.
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (const int x : rows[row]) expected.emplace_back(x, heights[row]);
        }
        EXPECT_TRUE(tubeLayout(expected.size(), maxStack) == expected) << expected.size() << " of height " << maxStack;
    }
    // Three rows of six hold 18 tubes; one more gives an empty layout.
    EXPECT_TRUE(tubeLayout(19, 4).empty());
}

TEST(WaterSolver, TellsALostPositionFromAWonOne) {
    // A ball can go back and forth between the first two tubes for ever.
    EXPECT_FALSE(solve(std::array{tube("1200"), tube("210"), tube("1021"), tube("3233")}, 4));
    // Both tubes are full, so no pour is possible at all.
    EXPECT_FALSE(solve(std::array{tube("010"), tube("101")}, 3));
    // An empty list of pours means already won, which differs from the missing value of a lost
    // board.
    EXPECT_THAT(solve(std::array{tube("000"), tube("")}, 3), testing::Optional(testing::IsEmpty()));
}

}  // namespace
}  // namespace water
