/*
 * Pins the tangram geometry to worked coordinates: cell places, piece shapes, centring and touch
 * reach.
 */
#include <gmock/gmock.h>

#include "Classes/TangramRules.h"

namespace tangram {
namespace {

using engine::Vec2;
using testing::ElementsAre;

TEST(TangramRules, OddColumnsSitLower) {
    EXPECT_EQ(cellPlace(0), Vec2(70, 980));
    // Cell 47 is row 5, column 7 of eight: 70 + 7 * 90 = 700 and 980 - 5 * 104 - 52 = 408.
    EXPECT_EQ(cellPlace(47), Vec2(700, 408));
    EXPECT_EQ(cellPlace(8), Vec2(70, 876));
}

TEST(TangramRules, APieceKeepsItsShapeOnTheBoardAndInTheTray) {
    const Piece piece{{250, 113}, {36, 27, 19, 11, 34}};
    const std::vector<Vec2> offsets = bubbleOffsets(piece);
    // Offsets point from a cell to the first one, so placing subtracts them: 430 - 90 = 340.
    EXPECT_THAT(offsets, ElementsAre(Vec2(0, 0), Vec2(90, -52), Vec2(90, -156), Vec2(90, -260), Vec2(180, 0)));
    EXPECT_THAT(placesAround(cellPlace(36), offsets),
                ElementsAre(Vec2(430, 564), Vec2(340, 616), Vec2(340, 720), Vec2(340, 824), Vec2(250, 564)));
    // The tray scales by 0.4: 250 - 0.4 * 90 = 214 and 113 + 0.4 * 260 = 217.
    EXPECT_EQ(trayPlace(piece.origin, offsets[3]), Vec2(214, 217));
    EXPECT_EQ(trayOriginOf(piece, true), Vec2(250, 63));
}

TEST(TangramRules, TheOutlineIsShiftedAwayFromTheEdgesItUses) {
    const struct {
        std::vector<int> cells;
        Vec2 shift;
    } cases[] = {
        {{}, {0, 0}},           {{10, 13}, {0, 0}},      {{9, 13}, {52, 0}},
        {{8, 9, 13}, {104, 0}}, {{8, 9, 14}, {52, 0}},   {{9, 14}, {0, 0}},
        {{10, 14}, {-52, 0}},   {{9, 14, 15}, {-52, 0}}, {{8, 9, 14, 15}, {0, 0}},
        {{3, 35}, {0, -52}},    {{11, 43}, {0, 52}},     {{3, 43}, {0, 0}},
    };
    // {8, 9, 13} leaves no column free on the left and two on the right, hence 2 * 52 = 104.
    for (const auto& [cells, shift] : cases) {
        EXPECT_EQ(centringShift(freeEdges(cells)), shift) << testing::PrintToString(cells);
    }
}

TEST(TangramRules, ReachIsASquareThatIncludesItsEdges) {
    // 30 off on both axes still counts; 31 on one does not.
    EXPECT_TRUE(withinReach({100, 100}, {130, 70}));
    EXPECT_FALSE(withinReach({100, 100}, {69, 100}));
    EXPECT_FALSE(withinReach({100, 100}, {100, 131}));
}

}  // namespace
}  // namespace tangram
