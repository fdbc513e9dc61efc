/*
 * Drives a running board with taps, drags and second fingers, and reads the outcome from tile
 * opacity, position and the number of tiles left. Opacity is the state that ties the tests
 * together: a tile is held while the finger is down on it, selected after the lift, and idle once
 * dropped. Tiles are often moved directly to build an overlap, and the touch then goes to a point
 * checked against their pixels. Each test, and each pass of a loop, opens level 0 afresh, because
 * the pass before has changed the board.
 */
#include "tests/tilepair/TilePairTest.h"

namespace brisquel::tilepair {
namespace {

class TilePairTouchTest : public TilePairTest {
protected:
    /// Lays `tile` on `under`, turned the same way, and returns a point where both show a pixel.
    static Vec2 layOn(Sprite* tile, Sprite* under) {
        // Equal position and rotation make the two tiles overlap as far as their shapes allow. The
        // tile is moved without a touch, so no selection changes on the way.
        tile->setPosition(under->position());
        tile->setRotation(under->rotation());
        const auto points = pointsOn(under);
        // Two pictures may be transparent in different places, so a point of one need not be a
        // pixel of the other. A tap there could miss a tile and prove nothing about which one
        // wins.
        const auto both =
            std::ranges::find_if(points, [&](Vec2 point) { return isPixelOf(tile, point) && isPixelOf(under, point); });
        if (both == points.end()) throw std::runtime_error("the two tiles share no pixel");
        return *both;
    }
    /// A tile with a picture of neither of `tiles`, at least `distance` away from the first.
    Sprite* strangerTo(std::initializer_list<const Sprite*> tiles, float distance = 0) const {
        for (Sprite* other : tilesLeft(*this)) {
            const Vec2 way = other->position() - (*tiles.begin())->position();
            // Comparing squares avoids a root. With the default distance of 0 each tile passes
            // this check, so the picture alone decides. The given tiles rule themselves out, since
            // each shares its own tag.
            const bool isFar = way.x * way.x + way.y * way.y >= distance * distance;
            if (isFar && std::ranges::none_of(tiles, [&](const Sprite* tile) { return tile->tag() == other->tag(); })) {
                return other;
            }
        }
        throw std::runtime_error("no tile is far enough");
    }
};

TEST_F(TilePairTouchTest, ATileLaidDownAgainIsOnTopAndATapTakesIt) {
    for (const bool deselected : {true, false}) {
        SCOPED_TRACE(deselected ? "deselected by a tap" : "dropped for another picture");
        openLevel(*this, 0);
        // Of the tiles dealt, this one lies on top of the others.
        Sprite* below = topTile();
        Sprite* laidDown = strangerTo({below});
        tapTile(*this, laidDown);
        if (deselected) {
            tapTile(*this, laidDown);
        } else {
            // The 300 is measured from below, the first in the list. For laidDown only the picture
            // is compared, not the distance.
            Sprite* another = strangerTo({below, laidDown}, 300);
            tapTile(*this, another);
            ASSERT_EQ(another->opacity(), PairTile::kSelected);
        }
        ASSERT_EQ(laidDown->opacity(), PairTile::kIdle);

        // The tile is laid over the other only now that it is idle again. The point shows both, so
        // the one that turns selected is the one the board holds to be on top.
        tap(layOn(laidDown, below));
        EXPECT_EQ(laidDown->opacity(), PairTile::kSelected);
        EXPECT_EQ(below->opacity(), PairTile::kIdle);
    }
}

/// A tap looks only at the idle tiles: where the selection lies over another tile, the tile underneath is taken.
TEST_F(TilePairTouchTest, ATapWhereTheSelectionLiesOverAnotherTileTakesTheTileUnderneath) {
    for (const bool twinUnder : {true, false}) {
        SCOPED_TRACE(twinUnder ? "its twin under it" : "another picture under it");
        openLevel(*this, 0);
        // Read before the pair is made, because the check below expects exactly 3 more than this.
        const int stars = store().getInt("gStar");
        Sprite* selection = topTile();
        tapTile(*this, selection);
        Sprite* under = twinUnder ? twinOf(*this, selection) : strangerTo({selection});
        // The idle tile is brought to the selection, not the other way round, so the selection
        // stays where it was tapped. The point lies on both.
        tap(layOn(under, selection));
        wait(1);
        if (twinUnder) {
            // Level 0 deals 10 pairs, hence 20 tiles, and one pair taken leaves 18. With another
            // picture underneath, all 20 stay and the selection merely changes over.
            EXPECT_EQ(tileCount(), 18);
            EXPECT_EQ(store().getInt("gStar"), stars + 3);
        } else {
            EXPECT_EQ(under->opacity(), PairTile::kSelected);
            EXPECT_EQ(selection->opacity(), PairTile::kIdle);
            EXPECT_EQ(tileCount(), 20);
        }
    }
}

TEST_F(TilePairTouchTest, ASelectionDraggedOntoItsTwinPairsWithItAtTheFirstTapOnTheTwin) {
    // Distances between the drop point and the twin's own point, from fully covered at 0 to
    // shifted sideways by 45. The pair must come at the first tap for each of them.
    for (const float apart : {0.0f, 10.0f, 25.0f, 45.0f}) {
        SCOPED_TRACE(apart);
        openLevel(*this, 0);
        Sprite* selection = topTile();
        Sprite* twin = twinOf(*this, selection);
        tapTile(*this, selection);
        drag(spotOn(*this, selection), pointOf(twin) + Vec2(apart, 0));
        ASSERT_EQ(selection->opacity(), PairTile::kSelected);
        ASSERT_TRUE(isPixelOf(selection, pointOf(twin) + Vec2(apart, 0))) << "the selection is not on its twin";

        const auto points = pointsOn(twin);
        // The point is checked against the twin alone, so the selection may well cover it. The tap
        // must reach the twin all the same.
        tap(*std::ranges::find_if(points, [&](Vec2 point) { return isPixelOf(twin, point); }));
        wait(1);
        EXPECT_EQ(tileCount(), 18);
    }
}

TEST_F(TilePairTouchTest, AFingerThatTremblesWithinTheSlopTapsAndOneThatGoesFurtherDrags) {
    // The last value is the only one past the slop, so two passes expect a tap and one a drag.
    for (const float tremble : {1.0f, kTouchSlop - 1, kTouchSlop + 1}) {
        SCOPED_TRACE(tremble);
        const bool drags = tremble > kTouchSlop;
        openLevel(*this, 0);
        Sprite* tile = topTile();
        const Vec2 resting = tile->position();
        // Expects a finger that is already down, and lifts it where the move ended, so the lift
        // adds no further way.
        const auto trembleFrom = [&](Vec2 finger) {
            touchMove(finger + Vec2(0, tremble));
            touchUp(finger + Vec2(0, tremble));
        };

        trembleFrom(grab(*this, tile));
        EXPECT_EQ(tile->opacity(), PairTile::kSelected);
        // A first touch selects the tile whether it tapped or dragged; only the position tells the
        // two apart.
        EXPECT_EQ(tile->position() != resting, drags);

        // Looked up after the first gesture, since a drag has moved the tile and earlier points
        // would be stale.
        const auto points = pointsOn(tile);
        const Vec2 onSelection = *std::ranges::find_if(points, [&](Vec2 point) { return isPixelOf(tile, point); });
        touchDown(onSelection);
        trembleFrom(onSelection);
        // On a tile already selected the outcomes differ: a tap drops the selection, while a drag
        // keeps it.
        EXPECT_EQ(tile->opacity(), drags ? PairTile::kSelected : PairTile::kIdle);
    }
}

TEST_F(TilePairTouchTest, ASecondFingerNeitherDragsNorDropsTheTileThatTheFirstHolds) {
    openLevel(*this, 0);
    Sprite* tile = topTile();
    const Vec2 finger = grab(*this, tile);
    const Vec2 resting = tile->position();
    const Vec2 elsewhere = onBoard({384, -150});
    // The last argument is the finger's number. Calls without it mean the first finger, which grab
    // has left down on the tile.
    touchDown(elsewhere, 1);
    touchMove(elsewhere + Vec2(200, 100), 1);
    touchUp(elsewhere + Vec2(200, 100), 1);
    EXPECT_EQ(tile->opacity(), PairTile::kHeld);
    EXPECT_EQ(tile->position(), resting);

    // The first finger's lift still completes its tap, which shows that the second one's lift did
    // not end the hold.
    touchUp(finger);
    EXPECT_EQ(tile->opacity(), PairTile::kSelected);
}

/// The selection, once a finger is down on it, follows that finger alone: another finger that lands on empty board and
/// slides neither moves it nor takes it over.
TEST_F(TilePairTouchTest, ASecondFingerNeitherDragsNorTakesOverTheSelectionThatTheFirstHolds) {
    openLevel(*this, 0);
    Sprite* tile = topTile();
    tapTile(*this, tile);
    ASSERT_EQ(tile->opacity(), PairTile::kSelected);
    const Vec2 resting = tile->position();
    // A fresh touch on the selected tile needs a point that is one of its pixels, or the finger
    // would land beside it.
    const auto points = pointsOn(tile);
    const Vec2 finger = *std::ranges::find_if(points, [&](Vec2 point) { return isPixelOf(tile, point); });
    touchDown(finger);
    const Vec2 elsewhere = onBoard({384, -150});
    touchDown(elsewhere, 1);
    touchMove(elsewhere + Vec2(200, 100), 1);
    EXPECT_EQ(tile->position(), resting) << "the second finger dragged the selection";

    touchMove(finger + Vec2(60, 0));
    EXPECT_NE(tile->position(), resting) << "the finger on the selection lost it";
    const Vec2 dragged = tile->position();
    touchUp(elsewhere + Vec2(200, 100), 1);
    // Lifted exactly where it last moved to, so any change of position would come from the second
    // finger's slide or lift.
    touchUp(finger + Vec2(60, 0));
    EXPECT_EQ(tile->position(), dragged);
    EXPECT_EQ(tile->opacity(), PairTile::kSelected);
}

/// A trip away takes the finger that held a tile: the tile goes back to rest, and the board takes the next touch.
TEST_F(TilePairTouchTest, ATripAwayPutsAHeldTileBackAndTheBoardTakesTheNextTouch) {
    openLevel(*this, 0);
    Sprite* tile = topTile();
    // No lift follows in this test. The trip away has to end the hold by itself, and the tile must
    // become idle, not selected as after a lift.
    grab(*this, tile);
    ASSERT_EQ(tile->opacity(), PairTile::kHeld);
    goToBackground();
    wait(1);
    returnToForeground();
    wait(0.5);
    EXPECT_EQ(tile->opacity(), PairTile::kIdle);

    tapTile(*this, tile);
    EXPECT_EQ(tile->opacity(), PairTile::kSelected) << "the board takes no touch after the trip away";
}

}  // namespace
}  // namespace brisquel::tilepair
