/*
 * Plays the tangram through simulated touches, from the tutorial through placing, replay and
 * popping to the settings popup, and checks what the sprites, sounds and store then show. A test
 * opens a level with start(), then moves pieces by movePiece or hold and pops bubbles by taps.
 * Much of the state is read off the sprites: a piece at the tray's scale is in the tray, and a
 * popped bubble has a picture that starts with "s_". SetUp marks the tutorial as done, so a test
 * of the tutorial must clear that flag before start().
 */
#include "Classes/LCBblTangram.h"
#include "Classes/LvlBblTangram.h"
#include "Classes/Setting.h"
#include "tests/tangram/TangramTest.h"

namespace brisquel {
namespace {

using testing::ElementsAre;

class TangramPlay : public TangramTest {
protected:
    // A previewed cell is told from the other hexagons by its look alone, white at opacity 101. If
    // that look changed, each count would be 0 and the checks for 0 would prove nothing; the check
    // for 5 cells guards against that.
    int previewedCells() const {
        return countHexagons([](const Sprite* each) { return each->opacity() == 101 && each->color() == kWhite; });
    }
    bool isReplayEnabled() const { return sprite("replay_btn.png")->opacity() == 255; }
    /// Copies the tutorial hand's next stroke exactly: down where it starts, along its way a frame at a time, and up
    /// where it ends. Returns the place in the tray where the stroke started.
    Vec2 followHand() {
        const Sprite* hand = sprite("hand1.png");
        // A stroke leads up from the tray to the board, and then the hand jumps back down to begin the next.
        const auto recordUntilJump = [&] {
            // Ends when the hand's y falls below the last recorded one, so a hand that stands
            // still stays in the same stroke. The place after the jump is not recorded, and the
            // last element is where the stroke ended.
            std::vector<Vec2> stroke{hand->position()};
            waitUntil([&] {
                if (hand->position().y < stroke.back().y) return true;
                stroke.push_back(hand->position());
                return false;
            });
            return stroke;
        };
        // The hand may be halfway up at this point, so the rest of that stroke is thrown away and
        // the second recording begins at the bottom.
        recordUntilJump();
        const std::vector<Vec2> stroke = recordUntilJump();
        touchDown(pointIn(find<BubbleJigsaw>(), stroke.front()));
        for (Vec2 place : stroke) {
            touchMove(pointIn(find<BubbleJigsaw>(), place));
            waitFrames(1);
        }
        touchUp(pointIn(find<BubbleJigsaw>(), stroke.back()));
        waitFrames(1);
        return stroke.front();
    }
};

TEST_F(TangramPlay, TheTutorialLeadsThroughBothPiecesToTheFirstPop) {
    store().setBool("isBblTanDemo", false);
    start();
    EXPECT_FALSE(shows("replay_btn.png") || shows("skip_lvl_btn.png"));
    movePiece(*this, 1, solutionOf(1));
    EXPECT_TRUE(isInTray(1)) << "the first piece comes first";
    EXPECT_FALSE(shows("hand1.png"));

    movePiece(*this, 0, kNowhere);
    // Must be read before followHand() moves the piece, because the stroke is expected to start at
    // this third bubble.
    const Vec2 inTray = bubblesOf(*this, 0).at(2)->position();
    EXPECT_EQ(followHand(), inTray);
    EXPECT_EQ(anchorOf(0)->position(), solutionOf(0)) << "the hand's stroke, copied exactly, places the piece";
    // One sound in all: neither the refused second piece nor the drop outside the outline made it.
    EXPECT_EQ(timesHeard("put.mp3"), 1);
    followHand();
    EXPECT_EQ(anchorOf(1)->position(), solutionOf(1));
    EXPECT_EQ(sprite("hand1.png")->position(), Vec2(340, 824));
    EXPECT_FALSE(shows("lc_patti.png") || store().getBool("isBblTanDemo"));

    // The first pop stores the flag; placing both pieces did not, as the check above shows.
    tap(anchorOf(0));
    EXPECT_FALSE(shows("hand1.png"));
    EXPECT_TRUE(store().getBool("isBblTanDemo"));

    start(0, 1);
    placePieces(*this);
    EXPECT_TRUE(shows("hand1.png")) << "the second level shows once more how to pop";
}

TEST_F(TangramPlay, TheTutorialSurvivesLevelsThatItWasNotMadeFor) {
    for (int index = 0; index < 12; ++index) {
        // Set anew in each round, since winning a level includes the pop that marks the tutorial
        // as done.
        store().setBool("isBblTanDemo", false);
        start(4, index);
        winLevel(*this);
    }
    store().setBool("isBblTanDemo", false);
    start(6, 0);
    // No bubble is shown in this level, so the tutorial has nothing to point at, and the back key
    // must still open the settings.
    tap(kCentre);
    EXPECT_FALSE(shows("b_big_"));
    pressBack();
    EXPECT_TRUE(find<Setting>());
}

TEST_F(TangramPlay, APieceSnapsOnlyOntoFreeOutlineCells) {
    start();
    // The anchor is 29 off on both axes, about 41 in a straight line, and still snaps, while 31
    // off along x alone is refused below. The reach is thus taken per axis, with its limit between
    // 29 and 31.
    const Vec2 finger = hold(0, solutionOf(0) + Vec2(29, -29));
    EXPECT_EQ(previewedCells(), 5);
    touchUp(finger);
    EXPECT_EQ(anchorOf(0)->position(), Vec2(430, 564));
    EXPECT_EQ(previewedCells(), 0);
    EXPECT_EQ(timesHeard("put.mp3"), 1);

    const Vec2 outOfReach = solutionOf(1) + Vec2(31, 0);
    const Vec2 halfOutside = solutionOf(1) + Vec2(0, 104);
    // Without a preview, the lift puts the piece back at its place in the tray. Replay stays
    // enabled because the first piece is still on the board; it goes off when that one is taken
    // away at the end.
    for (Vec2 place : {outOfReach, halfOutside}) {
        const Vec2 end = hold(1, place);
        EXPECT_EQ(previewedCells(), 0);
        touchUp(end);
        EXPECT_EQ(anchorOf(1)->position(), Vec2(521, 126));
        EXPECT_TRUE(isInTray(1) && isReplayEnabled());
    }

    movePiece(*this, 0, solutionOf(0));
    EXPECT_FALSE(isInTray(0)) << "a piece never blocks itself";
    movePiece(*this, 0, kNowhere);
    EXPECT_FALSE(isReplayEnabled());
}

TEST_F(TangramPlay, APieceNeverLandsOnAnotherWithOrWithoutAMove) {
    constexpr int kSingle = 2;
    start(1, 0);
    ASSERT_EQ(bubblesOf(*this, kSingle).size(), 1u);
    movePiece(*this, kSingle, solutionOf(kSingle));
    movePiece(*this, 0, solutionOf(0));
    // The cell belongs to piece 0 by now. The refused bubble goes to the tray and not back to the
    // place it had on the board.
    movePiece(*this, kSingle, solutionOf(0));
    EXPECT_TRUE(isInTray(kSingle));

    // A tap lifts a placed bubble to the cell above it, which the last drag has both marked and filled.
    movePiece(*this, kSingle, solutionOf(0) - Vec2(0, tangram::kHexStepY));
    // Piece 0 is put down again on its own cells so that the last drag is the one that marked
    // them, with the single bubble one step below its anchor.
    movePiece(*this, 0, solutionOf(0));
    ASSERT_FALSE(isInTray(kSingle) || isInTray(0));
    tap(anchorOf(kSingle));
    EXPECT_TRUE(isInTray(kSingle));
}

/// A piece belongs to the finger that picked it up: a second finger that drags from the other piece, and lifts, neither
/// moves nor drops it. A trip away puts the held piece back in the tray, and the finger's later moves do nothing.
TEST_F(TangramPlay, APieceFollowsOnlyTheFingerThatHoldsIt) {
    start();
    hold(0, kNowhere);
    const Vec2 held = anchorOf(0)->position();
    touchDown(pointOf(anchorOf(1)), 1);
    touchMove(kCentre, 1);
    EXPECT_EQ(anchorOf(0)->position(), held) << "the second finger moved the held piece";
    touchUp(kCentre, 1);
    EXPECT_FALSE(isInTray(0)) << "the second finger's lift dropped the held piece";
    EXPECT_TRUE(isInTray(1));
    const Vec2 finger = fingerFor(*this, solutionOf(0));
    touchMove(finger);
    touchUp(finger);
    EXPECT_EQ(anchorOf(0)->position(), Vec2(430, 564)) << "the holding finger lost its piece";

    hold(1, kNowhere);
    goToBackground();
    wait(1);
    returnToForeground();
    wait(1);
    EXPECT_TRUE(isInTray(1)) << "a trip away left the piece hanging";
    // Finger 0 was not lifted before the trip, so these are late events of the old touch. It takes
    // the new touch in movePiece to move the piece again.
    touchMove(fingerFor(*this, solutionOf(1)));
    touchUp(fingerFor(*this, solutionOf(1)));
    EXPECT_TRUE(isInTray(1));
    movePiece(*this, 1, solutionOf(1));
    EXPECT_FALSE(isInTray(1));
}

TEST_F(TangramPlay, ReplayEmptiesTheBoardAndLetsGoOfAHeldPiece) {
    start();
    movePiece(*this, 0, solutionOf(0));
    tap("replay_btn.png");
    // The piece is picked up after the tap on replay, and half a second later it must be at its
    // tray place although the finger is still down.
    const Vec2 finger = hold(1, solutionOf(1));
    wait(0.5);
    touchMove(kCentre);
    EXPECT_EQ(anchorOf(1)->position(), Vec2(521, 126));
    EXPECT_EQ(previewedCells(), 0);
    touchUp(finger);
    EXPECT_TRUE(isInTray(0) && isInTray(1));
    EXPECT_FALSE(isReplayEnabled());
    winLevel(*this);
}

TEST_F(TangramPlay, ReplayDoesNothingOncePoppingHasBegun) {
    start();
    movePiece(*this, 0, solutionOf(0));
    tap("replay_btn.png");
    // The second piece completes the outline just after the tap on replay. Popping has then begun,
    // so half a second later piece 0 must still be on the board.
    movePiece(*this, 1, solutionOf(1));
    wait(0.5);
    EXPECT_FALSE(isInTray(0));
    popBubbles(*this);
    waitFor<LCBblTangram>();
}

TEST_F(TangramPlay, TapsAndSwipesPopEachBubbleOnce) {
    start();
    placePieces(*this);
    EXPECT_TRUE(showsText("Pop it all the bubbles!"));
    // Cleared so that the list holds the pops alone: two taps on one bubble must leave a single
    // entry.
    recorded.vibrations.clear();
    const auto column = bubblesOf(*this, 1);
    tap(column[0]);
    tap(column[0]);
    EXPECT_THAT(recorded.vibrations, ElementsAre(0.03f));
    // The swipe begins on the popped bubble and runs on to column[2], so two more pop and the
    // totals become 3.
    drag(pointOf(column[0]), pointOf(column[2]));
    EXPECT_EQ(sprites("s_b_big_").size(), 3u);
    EXPECT_EQ(timesHeard("sfx-pop3.mp3"), 3);

    popBubbles(*this, 1);
    // Three seconds without a win show that the level is not finished by the call above; the win
    // comes about one second after the last pop.
    wait(3);
    EXPECT_FALSE(shows("balloon_blast_") || shows("lc_patti.png") || find<LCBblTangram>());
    popBubbles(*this);
    EXPECT_NEAR(waitUntil([this] { return find<LCBblTangram>(); }), 1.0, 0.05);
}

TEST_F(TangramPlay, ATapThatTremblesWithinTheSlopPopsOnlyTheBubbleItLandsOn) {
    for (float tremble : {0.0f, 1.0f, kTouchSlop - 1}) {
        start();
        placePieces(*this);
        // Neighbouring bubbles overlap at their edges, and the tap lands where both are.
        const auto bubbles = bubblesOf(*this, 0);
        Rect shared;
        for (const Sprite* one : bubbles) {
            for (const Sprite* other : bubbles) {
                const Rect a = one->boundingBox(), b = other->boundingBox();
                const Vec2 low{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
                const Vec2 high{std::min(a.right(), b.right()), std::min(a.top(), b.top())};
                // A later overlapping pair overwrites an earlier one, as one such pair is enough.
                // With none found, the assertion below stops the test.
                if (one != other && low.x < high.x && low.y < high.y) shared = {low, high - low};
            }
        }
        ASSERT_GT(shared.size.x, 0);
        const Vec2 finger = pointIn(find<BubbleJigsaw>(), shared.centre());
        recorded.sounds.clear();
        touchDown(finger);
        touchMove(finger + Vec2(tremble, 0));
        waitFrames(1);
        // Both moves are offsets from the landing point, one along x and one along y, so neither
        // is further from it than the tremble.
        touchMove(finger - Vec2(0, tremble));
        touchUp(finger);
        EXPECT_EQ(timesHeard("sfx-pop3.mp3"), 1) << tremble;
        EXPECT_EQ(sprites("s_b_big_").size(), 1u) << tremble;
    }
}

TEST_F(TangramPlay, ATapWhereTwoBubblesBoxesMeetPopsTheOneUnderTheFinger) {
    start();
    placePieces(*this);
    const auto bubbles = bubblesOf(*this, 0);
    // The corners of the shared box lie nearer one bubble or the other: each tap must pop the nearer.
    for (const Sprite* one : bubbles) {
        for (const Sprite* other : bubbles) {
            const Rect a = one->boundingBox(), b = other->boundingBox();
            const Vec2 low{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
            const Vec2 high{std::min(a.right(), b.right()), std::min(a.top(), b.top())};
            if (one == other || low.x >= high.x || low.y >= high.y) continue;
            // For boxes of equal size, centred on their positions, the middle of the shared box is
            // halfway between the bubbles. The shift of 5% makes it 45% of the gap to `other` and
            // 55% to `one`, so `other` must pop.
            const Vec2 inside = low + (high - low) * 0.5f + (other->position() - one->position()) * 0.05f;
            // In a narrow overlap the shift may leave the shared box, where the tap would no
            // longer be a contest between the two; the next pair is tried then.
            if (!Rect{low, high - low}.contains(inside)) continue;
            tap(pointIn(find<BubbleJigsaw>(), inside));
            EXPECT_TRUE(other->picture().starts_with("s_")) << "the bubble nearer the finger pops";
            EXPECT_FALSE(one->picture().starts_with("s_")) << "not its neighbour";
            return;
        }
    }
    FAIL() << "no two bubbles' boxes meet";
}

TEST_F(TangramPlay, SettingsOpenOnceDropAHeldPieceAndLeadToTheModes) {
    start();
    tap("bbl_setting_btn.png");
    // The touch and the back key come just after the tap on the settings button. The piece must
    // not stay in the finger, and no second popup may open.
    const Vec2 finger = hold(0, kNowhere);
    pressBack();
    touchUp(finger);
    wait(1);
    EXPECT_EQ(findAll<Setting>().size(), 1u);
    EXPECT_TRUE(isInTray(0));
    hold(0, kNowhere);
    EXPECT_TRUE(isInTray(0)) << "the board is still under the popup";
    tap("levels_btn.png");
    waitFor<LvlBblTangram>();
}

TEST_F(TangramPlay, SettingsDoNotOpenUnderTheOverlayOfAWonLevel) {
    start();
    placePieces(*this);
    popBubbles(*this);
    // The overlay comes about a second after the last pop, and the back key falls into that gap.
    pressBack();
    waitFor<LCBblTangram>();
    EXPECT_FALSE(find<Setting>());
}

}  // namespace
}  // namespace brisquel
