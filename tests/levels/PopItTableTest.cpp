/*
 * Checks the table of pop-it boards by measurement and by its text dump. The limits on spacing and
 * position are the ones the boards must keep to, and the total count notices a bubble gained or
 * lost anywhere.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

#include "Classes/PopItTable.h"
#include "tools/levels/Command.h"

namespace popit {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

double nearestNeighbour(const Board& on, const Bubble& bubble) {
    // A bubble alone on its board keeps infinity and so fails the upper limit of the caller.
    double nearest = INFINITY;
    for (const Bubble& other : on.bubbles) {
        // Skips by address, not by position, so two bubbles in one place still measure 0.
        if (&other == &bubble) continue;
        nearest =
            std::min(nearest, std::hypot(other.position.x - bubble.position.x, other.position.y - bubble.position.y));
    }
    return nearest;
}

TEST(PopItTable, BubblesNeitherOverlapNorStrayAndEveryBoardHasItsOwnPicture) {
    std::size_t bubbleCount = 0;
    for (int number = 0; number < kBoardCount; ++number) {
        SCOPED_TRACE(number);
        // Strictly rising designs cannot repeat. Board 0 is compared with board -1, so the lookup
        // has to answer for -1 with a lower design.
        EXPECT_GT(board(number).design, board(number - 1).design);
        bubbleCount += board(number).bubbles.size();
        for (const Bubble& bubble : board(number).bubbles) {
            EXPECT_THAT(nearestNeighbour(board(number), bubble), AllOf(Ge(77.9), Le(142.7)));
            EXPECT_THAT(bubble.position.x, AllOf(Ge(46.08), Le(719.64)));
            EXPECT_THAT(bubble.position.y, AllOf(Ge(216.24), Le(891.29)));
        }
    }
    EXPECT_EQ(bubbleCount, 1404u);
}

TEST(PopItTable, TheDumpListsStemsAndPositionsInOrder) {
    std::ostringstream dump;
    levels::Game::all().at("popit")->dump(dump);
    // Texts with a line break in them pin the end of one board together with the start of the
    // next.
    for (const char* text : {"popit 0 1 1_1:150.75,784.05 1_1:244.05,784.05 ", " 6_1:617.25,317.55\npopit 1 2 ",
                             " 1_5:382.29,316.71\npopit 4 5 1_1:", "popit 12 35 1_35:259.98,779.54 "}) {
        EXPECT_THAT(dump.str(), HasSubstr(text));
    }
}

}  // namespace
}  // namespace popit
