/*
 * Holds the tangram levels to the rules of their making and to chosen values. Most tests go
 * through forEveryLevel, which visits each mode and index, and work on the outline, the cells of
 * all pieces together, or on the places of the bubbles in the tray. Rules such as connection,
 * spacing and uniqueness are measured over all levels, while curves, dumps and hand-picked origins
 * are compared with written-out numbers. A changed level therefore tends to fail in several tests
 * at once.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "Classes/TangramLevels.h"
#include "tools/levels/Command.h"
#include "tools/levels/TangramCells.h"

namespace tangram {
namespace {

using engine::Rect;
using engine::Vec2;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::SizeIs;

using Address = std::pair<int, int>;

// Hands each level to the check along with its mode and index. The trace adds the same two numbers
// to any failure inside the check, so the checks need not print them.
template <class Check>
void forEveryLevel(Check check) {
    for (int mode = 0; mode < kModeCount; ++mode) {
        for (int index = 0; index < levelCount(mode); ++index) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", index " << index);
            check(levelAt(mode, index), Address(mode, index));
        }
    }
}

// Collects the addresses of the levels that pass the test. The set puts them in order by mode and
// then index, which is the order the expected lists must have.
template <class Test>
std::set<Address> levelsWhere(Test holds) {
    std::set<Address> found;
    forEveryLevel([&](const Level& level, Address address) {
        if (holds(level)) found.insert(address);
    });
    return found;
}

auto isBetween(float low, float high) {
    return AllOf(Ge(low), Le(high));
}

/// Measures neighbours on the screen, so as not to share a fault with the generator's bit sets.
int countGroups(std::vector<int> cells) {
    // Sorts the cells in place: those before reached belong to groups already found, and i walks
    // over them looking for neighbours. When i catches up with reached, nothing more is connected
    // and the next cell starts a new group. For A, B, C with only A and C touching, C is swapped
    // in behind A, B is left over, and the answer is 2. No cells give 0.
    int groups = 0;
    for (std::size_t i = 0, reached = 0; i < cells.size(); ++i) {
        if (i == reached) {
            ++groups;
            ++reached;
        }
        for (std::size_t j = reached; j < cells.size(); ++j) {
            const Vec2 gap = cellPlace(cells[i]) - cellPlace(cells[j]);
            // The swap puts at j a cell that was already measured against this one and found too
            // far, so none is passed over.
            if (std::hypot(gap.x, gap.y) <= kHexStepY) std::swap(cells[j], cells[reached++]);
        }
    }
    return groups;
}

std::vector<Vec2> trayPlacesOf(const Piece& piece, bool isTallPhone = false) {
    std::vector<Vec2> places;
    for (Vec2 offset : bubbleOffsets(piece)) places.push_back(trayPlace(trayOriginOf(piece, isTallPhone), offset));
    return places;
}

// In the text, each level is its pieces, a slash and its bubbles, in order of index: 2/9 is two
// pieces with nine bubbles. The map counts the pieces of a mode by size, so mode 0 has 113 of four
// cells and 45 of five, 158 in all. The last list names the levels whose outline falls into two
// separate parts.
TEST(TangramLevels, EveryModeFollowsItsCurve) {
    const struct {
        std::string piecesAndBubbles;
        std::map<int, int> piecesOfSize;
        std::vector<int> twoGroups;
    } curves[] = {
        {"2/9 2/9 3/12 3/12 3/12 3/12 3/12 5/20 4/16 5/20 4/16 4/16 5/20 5/20 5/20 4/16 3/14 4/16 5/24 4/18 3/13 "
         "4/20 4/18 4/17 4/19 3/14 4/18 3/13 3/14 3/14 5/21 5/22 3/12 3/14 4/18 5/23 4/18 6/26 4/16 4/16 4/17 ",
         {{4, 113}, {5, 45}},
         {}},
        {"4/18 4/17 4/22 4/24 4/17 4/20 4/18 4/17 4/17 4/21 4/19 5/24 5/20 5/22 5/15 5/18 5/20 4/15 5/21 5/23 5/20 "
         "5/21 5/19 5/19 5/21 5/21 5/18 5/20 5/20 5/22 5/24 5/19 5/20 5/21 5/23 5/20 5/21 5/20 5/20 5/22 5/24 ",
         {{1, 10}, {2, 17}, {3, 23}, {4, 37}, {5, 81}, {6, 18}, {7, 7}},
         {12, 19, 30, 38}},
        {"4/21 4/19 4/19 4/22 4/18 4/23 4/22 4/23 4/18 4/20 5/19 5/26 5/19 5/26 5/17 5/22 5/24 5/15 5/18 5/16 5/20 "
         "5/23 5/25 5/24 5/22 5/26 5/24 5/22 5/19 5/26 5/31 5/19 5/19 5/20 5/22 5/21 5/24 5/25 5/28 5/22 5/23 5/20 "
         "5/21 5/21 5/15 5/20 5/24 5/18 5/24 5/25 5/24 5/21 5/24 5/26 5/23 5/22 5/21 5/22 5/28 5/28 ",
         {{1, 14}, {2, 35}, {3, 42}, {4, 45}, {5, 70}, {6, 35}, {7, 32}, {8, 8}, {9, 9}},
         {25, 38, 53, 57}},
        {"3/17 4/18 5/17 6/21 5/20 4/20 5/18 6/23 5/20 6/25 4/18 6/22 5/20 4/19 5/20 5/21 5/21 4/18 5/22 6/22 5/19 "
         "4/18 5/20 6/25 5/24 4/20 5/19 6/22 5/24 4/20 5/21 6/24 5/22 5/23 6/25 5/21 4/20 5/25 6/26 5/25 6/21 5/19 "
         "4/18 5/18 6/29 4/22 5/24 6/24 5/21 5/21 4/19 5/21 4/19 5/24 6/21 5/19 4/20 5/21 6/23 5/20 4/15 5/21 6/22 "
         "6/24 5/20 4/20 5/25 ",
         {{1, 16}, {2, 20}, {3, 50}, {4, 76}, {5, 137}, {6, 24}, {7, 11}},
         {5, 13, 18, 28, 38, 44, 56, 65}},
        {"6/26 6/24 6/26 6/23 6/24 6/24 6/24 6/23 6/28 6/23 6/24 6/25 6/27 6/25 6/21 6/26 6/23 6/24 6/25 6/26 6/22 "
         "6/30 6/23 6/20 6/25 6/22 6/26 6/32 6/24 6/24 6/25 6/26 6/24 6/22 6/31 6/24 6/24 6/25 6/21 6/21 6/25 6/18 "
         "6/25 6/21 6/30 6/24 6/24 6/21 6/25 6/28 6/25 ",
         {{1, 20}, {2, 34}, {3, 49}, {4, 65}, {5, 84}, {6, 46}, {7, 7}, {8, 1}},
         {2, 13, 27, 34, 44, 49}},
        {"3/21 5/24 5/21 5/23 5/21 5/22 5/21 5/22 5/23 5/18 5/24 5/21 5/23 5/21 5/20 5/24 5/23 5/26 5/23 5/22 5/21 "
         "6/26 5/23 5/23 5/25 6/20 6/27 6/25 6/27 6/24 6/24 6/23 6/24 6/24 6/24 6/23 6/21 6/22 6/29 6/20 6/21 6/21 "
         "6/24 6/24 6/30 6/26 6/24 6/23 6/20 6/24 6/28 6/27 6/26 6/26 6/24 6/28 6/25 6/25 ",
         {{1, 26}, {2, 26}, {3, 42}, {4, 63}, {5, 89}, {6, 69}, {7, 7}},
         {10, 21, 26, 36, 44, 52}},
    };
    for (int mode = 0; mode < kModeCount; ++mode) {
        std::ostringstream piecesAndBubbles;
        std::map<int, int> piecesOfSize;
        std::vector<int> twoGroups;
        for (int index = 0; index < levelCount(mode); ++index) {
            const Level level = levelAt(mode, index);
            piecesAndBubbles << level.size() << '/' << outlineOf(level).size() << ' ';
            // A size not met before starts at zero in the map, so sizes that do not occur have no
            // entry and the comparison stays exact.
            for (const Piece& piece : level) ++piecesOfSize[piece.cells.size()];
            if (countGroups(outlineOf(level)) > 1) twoGroups.push_back(index);
        }
        EXPECT_EQ(piecesAndBubbles.str(), curves[mode].piecesAndBubbles);
        EXPECT_EQ(piecesOfSize, curves[mode].piecesOfSize) << "mode " << mode;
        EXPECT_EQ(twoGroups, curves[mode].twoGroups) << "mode " << mode;
    }
}

TEST(TangramLevels, AnUndefinedLevelHasNoPieces) {
    // The first three are one past the last index of their modes: mode 0 ends at 40, for instance.
    // Then come one mode too many and negative numbers. Each must give an empty level instead of
    // an error.
    for (auto [mode, index] : {Address{0, 41}, {3, 67}, {5, 58}, {6, 0}, {-1, 0}, {0, -1}}) {
        EXPECT_THAT(levelAt(mode, index), SizeIs(0)) << mode << ' ' << index;
    }
}

TEST(TangramLevels, ConnectedPiecesFillTheOutlineWithoutOverlap) {
    forEveryLevel([](const Level& level, Address) {
        const std::vector<int> outline = outlineOf(level);
        EXPECT_THAT(outline, testing::Each(isBetween(0, kCellCount - 1)));
        // A set drops duplicates, so equal sizes mean that no cell occurs twice in the outline.
        EXPECT_THAT(std::set(outline.begin(), outline.end()), SizeIs(outline.size()));
        // The outline may be in two parts, but a single piece must hang together, as the check
        // below demands.
        EXPECT_LE(countGroups(outline), 2);
        for (const Piece& piece : level) {
            EXPECT_EQ(countGroups(piece.cells), 1);
            // The offsets go in steps of 90 across and 52 up, so these limits are three steps to
            // either side, seven down and three up.
            EXPECT_THAT(bubbleOffsets(piece), testing::Each(AllOf(Field(&Vec2::x, isBetween(-270, 270)),
                                                                  Field(&Vec2::y, isBetween(-364, 156)))));
        }
    });
}

TEST(TangramLevels, NoTwoLevelsHaveTheSamePiecesOrOutline) {
    // Both sets are outside the loop, so levels are compared across modes as well as within one.
    std::set<std::multiset<Shape>> pieceSets;
    std::set<Shape> outlines;
    forEveryLevel([&](const Level& level, Address) {
        // A multiset ignores the order of the pieces but counts equal shapes, so two levels that
        // differ only in how often a shape occurs remain different.
        std::multiset<Shape> shapes;
        for (const Piece& piece : level) shapes.insert(shapeOf(setOf(piece.cells)));
        // The second member of the result is false when the value was already there, which means a
        // repeated level.
        EXPECT_TRUE(pieceSets.insert(shapes).second);
        EXPECT_TRUE(outlines.insert(shapeOf(setOf(outlineOf(level)))).second);
    });
}

TEST(TangramLevels, OutlinesAreLargeEnoughAndCentred) {
    forEveryLevel([](const Level& level, Address) {
        const std::vector<int> outline = outlineOf(level);
        std::set<float> xs;
        std::set<float> ys;
        for (int cell : outline) {
            // The shift depends on which edges the outline leaves free, so the centre is measured
            // where the outline is actually drawn.
            const Vec2 place = cellPlace(cell) + centringShift(freeEdges(outline));
            xs.insert(place.x);
            ys.insert(place.y);
        }
        EXPECT_GE(xs.size(), 3U);
        // A difference of 2 between the top and bottom rows means at least three rows. Taking the
        // rows of the greatest and least cells relies on cells being numbered row by row.
        EXPECT_GE(rowOf(std::ranges::max(outline)) - rowOf(std::ranges::min(outline)), 2);
        // The middle between the outermost bubble centres may be off by 15 across and by 26
        // upwards, because shifts cannot centre every outline exactly.
        EXPECT_NEAR((*xs.begin() + *xs.rbegin()) / 2, 384, 15);
        EXPECT_NEAR((*ys.begin() + *ys.rbegin()) / 2, 694, 26);
    });
}

TEST(TangramLevels, TrayPiecesLieApartAndOnScreen) {
    // The hand-made origins of these levels put one corner of one bubble up to 7 units past the left edge.
    const std::set<Address> overhanging{{4, 0}, {4, 1}};
    // Half a bubble at the tray's scale: a centre must stay this far from an edge for the bubble
    // to be wholly on the screen.
    const Vec2 half = kBubbleSize * kTrayScale / 2;
    forEveryLevel([&](const Level& level, Address address) {
        const float leftmost = overhanging.contains(address) ? 17 : half.x;
        std::vector<Vec2> others;
        for (const Piece& piece : level) {
            // The rectangle is a corner and a size, so origins run from 17 to 734 across and from
            // 82 to 242 up. Both ends are in use by some piece.
            EXPECT_TRUE(Rect({17, 82}, {717, 160}).contains(piece.origin));
            const std::vector<Vec2> places = trayPlacesOf(piece);
            for (Vec2 place : places) {
                EXPECT_THAT(place.x, isBetween(leftmost, 768 - half.x));
                EXPECT_THAT(place.y, isBetween(82, 258.4f));
                for (Vec2 other : others) {
                    EXPECT_GE(std::hypot(place.x - other.x, place.y - other.y), 62);
                }
            }
            // Added only after the piece has been measured, so its bubbles are held against those
            // of earlier pieces but not against each other.
            others.insert(others.end(), places.begin(), places.end());
            // On a tall phone the tray has another origin, and there only the lower edge of the
            // screen is tested.
            for (Vec2 place : trayPlacesOf(piece, true)) EXPECT_GE(place.y, half.y);
        }
    });
}

// A level's first piece has at least two cells everywhere, and exactly two in the four levels
// listed. Indexing with 0 needs a level with pieces, which forEveryLevel supplies.
TEST(TangramLevels, OnlyFourLevelsOpenWithATinyPiece) {
    EXPECT_THAT(levelsWhere([](const Level& level) { return level[0].cells.size() == 1; }), SizeIs(0));
    EXPECT_THAT(levelsWhere([](const Level& level) { return level[0].cells.size() == 2; }),
                ElementsAre(Address(2, 31), Address(2, 32), Address(2, 33), Address(5, 27)));
}

// Each piece is written as its tray origin, a colon and its cells in their stored order, with
// spaces between pieces. The order of pieces and cells is therefore pinned along with the values.
TEST(TangramLevels, TheOpeningLevelsAreDumpedAsDrawn) {
    const struct {
        int mode;
        int index;
        const char* pieces;
    } drawn[] = {
        {0, 1, "490,133:27,19,11,20,18 218,133:36,28,29,21"},
        {0, 0, "250,113:36,27,19,11,34 521,126:29,21,13,20"},
        {1, 0, "605,141:26,18,19,11,20 106,136:28,12,21,13,5 268,157:36 479,134:45,37,29,44,35,27,34"},
        {2, 0, "349,126:33,25,32,24,34 141,144:26,18,17,9,27,28,16 548,116:38,30,22,21,13,20 686,141:37,29,36"},
        {3, 0, "135,146:33,25,17,41,42,26 370,162:27,19,35,36,34 628,166:20,28,21,11,18,10"},
        {4, 0,
         "58,129:42,34,26,33,43,35 239,109:44,36,37 420,143:28,19,27,18,21,29 693,131:11,3,12,2 167,224:1,10,8 "
         "540,131:24,16,17,9"},
        {5, 0, "143,149:34,26,42,35,27,19,33 348,155:17,9,25,18,10,11,12 629,155:29,13,21,37,28,20,44"},
    };
    std::ostringstream dump;
    levels::Game::all().at("tangram")->dump(dump);
    for (const auto& [mode, index, pieces] : drawn) {
        std::ostringstream line;
        // The line break at the end makes the match fail if the level has further pieces after
        // those listed.
        line << "tangram " << mode << ' ' << index << ' ' << pieces << '\n';
        EXPECT_THAT(dump.str(), HasSubstr(line.str()));
    }
}

TEST(TangramLevels, HandPickedCellsAndEdgesAreKept) {
    const struct {
        Address address;
        std::vector<int> anchors;
        FreeEdges edges;
    } cases[] = {
        {{0, 11}, {35, 11, 29, 21}, {.isCol6Free = false, .isRow0Free = false}},
        {{0, 26}, {35, 11, 29, 21}, {.isCol6Free = false, .isRow0Free = false}},
        {{0, 20}, {44, 18, 35}, {.isRow5Free = false}},
        {{0, 40}, {44, 34, 36, 21}, {.isCol6Free = false, .isRow5Free = false}},
        {{2, 30}, {44, 46, 42, 18, 13}, {false, false, false, false, false, false}},
    };
    for (const auto& [address, anchors, edges] : cases) {
        const Level level = levelAt(address.first, address.second);
        // Only the first cell of each piece is compared. The anchors are in piece order, and at()
        // throws if the level has fewer pieces than there are anchors.
        for (std::size_t p = 0; p < anchors.size(); ++p) EXPECT_EQ(level.at(p).cells[0], anchors[p]);
        EXPECT_EQ(freeEdges(outlineOf(level)), edges) << address.first << ' ' << address.second;
    }
    // The outline joins the pieces in order: 44, 18 and 35, the three anchors above, start the
    // runs of five, four and four cells.
    EXPECT_THAT(outlineOf(levelAt(0, 20)), ElementsAre(44, 36, 28, 37, 29, 18, 10, 11, 12, 35, 27, 19, 20));
    // Offsets count from the piece's first cell, so the first is zero and the rest are whole steps
    // of 90 and 52 from it.
    EXPECT_THAT(placesAround({}, bubbleOffsets(levelAt(1, 3).at(3))),
                ElementsAre(Vec2(0, 0), Vec2(-180, 0), Vec2(-90, 52), Vec2(-270, 52), Vec2(90, -52)));

    const auto levelsWith = [](FreeEdges edges) {
        return levelsWhere([&](const Level& level) { return freeEdges(outlineOf(level)) == edges; });
    };
    // Members left out of the braces keep their defaults, so this asks for the levels with a
    // default FreeEdges. There are eight, all in mode 0; the six falses below match four levels in
    // other modes.
    EXPECT_EQ(levelsWith({}), (std::set<Address>{{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 5}, {0, 6}, {0, 27}, {0, 32}}));
    EXPECT_EQ(levelsWith({false, false, false, false, false, false}),
              (std::set<Address>{{2, 30}, {3, 30}, {3, 44}, {5, 52}}));
}

TEST(TangramLevels, HandPickedTrayOriginsAreKept) {
    // Compares the origin alone, while sized also asks for the number of cells, to tell apart a
    // tiny piece that was placed by hand.
    const auto at = [](int x, int y) { return Field(&Piece::origin, Vec2(x, y)); };
    const auto sized = [&](int x, int y, int size) { return AllOf(at(x, y), Field(&Piece::cells, SizeIs(size))); };
    EXPECT_THAT(levelAt(0, 7), ElementsAre(at(237, 115), at(500, 139), at(88, 135), at(678, 141), at(357, 129)));
    EXPECT_THAT(levelAt(1, 18), ElementsAre(at(670, 130), at(105, 112), at(321, 87), at(487, 109), sized(321, 184, 1)));
    // ElementsAre above demands every piece in order, but Contains is content with one matching
    // piece anywhere in the level.
    EXPECT_THAT(levelAt(1, 15), Contains(at(475, 82)));
    // Here and below are origins on the limits of the tray test: 242 is its greatest height, 17
    // its left end and 734 its right end.
    EXPECT_THAT(levelAt(3, 19), Contains(sized(331, 242, 1)));
    EXPECT_THAT(levelAt(4, 1), Contains(sized(17, 213, 2)));
    EXPECT_THAT(levelAt(4, 37), Contains(sized(134, 242, 1)));
    EXPECT_THAT(levelAt(5, 27), Contains(at(734, 151)));
}

}  // namespace
}  // namespace tangram
