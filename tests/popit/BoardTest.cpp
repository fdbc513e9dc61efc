#include "Classes/LCPopIt.h"
#include "Classes/MainScreen.h"
#include "Classes/Setting.h"
#include "tests/popit/PopItTest.h"

namespace brisquel {
namespace {

using namespace popit_moves;
using testing::AnyOf;
using testing::ElementsAre;

using BoardTest = PopItTest;

TEST_F(BoardTest, ABubblePopsOnceOnTheTouchItselfAndTheFirstPopEndsTheHintForGood) {
    Sprite* first = readyBubbles(*this).front();
    EXPECT_EQ(sprite("hand1.png")->position(), first->position());
    touchDown(pointOf(first));
    EXPECT_EQ(first->picture(), "tap_1_1.png");
    touchUp(pointOf(first));
    tap(first);
    EXPECT_EQ(timesHeard("sfx-pop3.mp3"), 1);
    EXPECT_THAT(recorded.vibrations, ElementsAre(0.02f));
    wait(1);
    EXPECT_FALSE(shows("hand1.png") || shows("partical_blast") || shows("hand_tap_round.png"));

    relaunch();
    EXPECT_FALSE(shows("hand1.png"));
}

TEST_F(BoardTest, EachSidePaysJustAfterItsHalfAndNothingPopsDuringTheFlip) {
    choose(*this, 3);  // 27 bubbles
    const Vec2 firstBubble = pointOf(readyBubbles(*this).front());
    pop(*this, 14);
    EXPECT_EQ(coins(), 500);
    pop(*this, 1);
    const int first = coins() - 500;
    EXPECT_THAT(first, AnyOf(25, 50));

    pop(*this, 12);
    for (int frame = 0; frame < 80; ++frame) tap(firstBubble);
    EXPECT_EQ(timesHeard("sfx-pop3.mp3"), 27);
    wait(0.2);
    pop(*this, 14);
    EXPECT_EQ(coins(), 500 + first);
    pop(*this, 1);
    EXPECT_THAT(coins() - 500 - first, AnyOf(50, 75));
}

TEST_F(BoardTest, ARebuildDropsAPendingFlipAndPaysAnew) {
    pop(*this, 35);
    tap(thumbnail(*this, 1));
    wait(0.25);
    pop(*this, 1);
    waitUntil([this] { return showsBoard(1); }, 0.3);
    pop(*this, 3);
    wait(2);
    EXPECT_EQ(readyCount(), 25);

    const int before = coins();
    winLevel(*this);
    EXPECT_GE(coins() - before, 75);
}

TEST_F(BoardTest, TheOverlayWaitsForSettingsOpenedAfterTheLastPop) {
    popSide(*this);
    popSide(*this);
    pressBack();
    wait(3);
    EXPECT_FALSE(find<LCPopIt>());
    tap("s_close_btn.png");
    waitFor<LCPopIt>();
    EXPECT_TRUE(isPushScene);
    EXPECT_FALSE(find<Setting>());
}

TEST_F(BoardTest, TheOverlayIgnoresTheBackKeyAtFirstAndThenLeavesAtOnce) {
    popSide(*this);
    popSide(*this);
    wait(2.6);
    pressBack();
    ASSERT_TRUE(find<LCPopIt>());
    waitForInput();
    pressBack();
    EXPECT_TRUE(find<MainScreen>());
}

TEST_F(BoardTest, WithNoBoardSelectedTheShopAndTheHomeButtonStillWork) {
    for (const int nonsense : {-1, popit::kBoardCount}) {
        whichSubLevel = nonsense;
        cutTo(PAPopIt::createScene());
        wait(1.2);
        EXPECT_EQ(readyCount(), 0);
        choose(*this, 2);
        EXPECT_EQ(readyCount(), 28);
    }
    goHome(*this);
}

}  // namespace
}  // namespace brisquel
