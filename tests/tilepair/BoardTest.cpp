/*
 * Checks the tile board: how it is dealt, how tiles are picked, dragged and paired, and what
 * stars, combos, hints and the free gems popup do. openLevel deals a board, and pairDownTo leaves
 * a given number of pairs, so a test can start just before the moment it looks at. Stars and gems
 * are read from the store, while the counters on the screen may lag behind. Many rules are about
 * time, so the lengths of the waits are part of what is tested.
 */
#include "Classes/TilePairDemo.h"
#include "tests/tilepair/TilePairTest.h"

namespace brisquel::tilepair {
namespace {

using TilePairBoardTest = TilePairTest;

/// How many tiles, at the scale at which they were scattered, lie on the centre of one dealt before them.
int crowdedTiles(const std::vector<Sprite*>& drawingOrder) {
    // The size class follows from the number of tiles, so the list must be a full deal. It must
    // also run from the last tile dealt to the first, because the inner search looks only at the
    // tiles further on in the list.
    const SizeClass size = sizeClassOf(static_cast<int>(drawingOrder.size()));
    int crowded = 0;
    for (auto tile = drawingOrder.begin(); tile != drawingOrder.end(); ++tile) {
        // The slide-in may move a tile by a rounding error.
        const Vec2 extent = (*tile)->boundingBox().size * (size.placeScale / size.showScale) - Vec2(0.1f, 0.1f);
        const Rect box{(*tile)->position() - extent / 2, extent};
        // Adds at most 1 for a tile, however many others it covers. The probe is a square of 25
        // that starts at the earlier tile's position and reaches towards higher x and y; it is not
        // centred there.
        crowded += std::any_of(tile + 1, drawingOrder.end(), [&](Sprite* earlier) {
            return box.meets({earlier->position(), {25, 25}});
        });
    }
    return crowded;
}

TEST_F(TilePairBoardTest, TheFullestBoardOfEverySizeClassScattersAndCanBeCleared) {
    const std::pair<int, int> fullest[]{{16, 60}, {31, 90}, {62, 120}, {175, 160}, {1000, 220}};
    for (const PixelSize device : {kPhone, kTallPhone}) {
        setDevice(device);
        for (const auto& [index, tiles] : fullest) {
            SCOPED_TRACE(format("%d tiles on a height of %d", tiles, device.height));
            do {
                openLevel(*this, index);
            } while (index > 125 && tileCount() != tiles);
            ASSERT_EQ(tileCount(), tiles);
            EXPECT_EQ(crowdedTiles(tilesLeft(*this)), 0);
            const int starsBefore = store().getInt("gStar");
            winLevel(*this);
            // Three stars a pair: 60 tiles are 30 pairs and give 90 stars.
            EXPECT_EQ(store().getInt("gStar") - starsBefore, 3 * tiles / 2);
            EXPECT_EQ(level(), index + 1);
        }
    }
}

/// The stars of a pair are the child's once the pair is made: a kill while they fly keeps them, and the count on the
/// board rises only when they have landed.
TEST_F(TilePairBoardTest, APairsStarsAreStoredWhenItIsMadeAndCountedWhenTheyLand) {
    const auto shownStars = [this] {
        const Sprite* panel = sprites("p_star.png").front();
        // Relies on the panel's first child being the label, with a plain number as its text.
        return std::stoi(static_cast<const Label&>(*panel->children().front()).text());
    };
    // The last kill is at 0.5 s because the stars land at 0.6 s. The negative value is the round
    // that lets them land.
    for (const double killAfter : {0.0, 0.1, 0.3, 0.5, -1.0}) {
        SCOPED_TRACE(killAfter < 0 ? "no kill" : format("a kill %.1f s after the pair", killAfter));
        openLevel(*this, 0);
        const int before = store().getInt("gStar");
        Sprite* tile = topTile();
        tapTile(*this, tile);
        tapTile(*this, twinOf(*this, tile));
        EXPECT_EQ(store().getInt("gStar"), before + 3);
        if (killAfter >= 0) {
            wait(killAfter);
            EXPECT_EQ(shownStars(), before);
            // The restart ends the flight, so the stars can only come from the store.
            launch();
            EXPECT_EQ(store().getInt("gStar"), before + 3);
            continue;
        }
        const double landed = waitUntil([&] { return shownStars() != before; });
        EXPECT_NEAR(landed, 0.6, 0.05);
        EXPECT_EQ(shownStars(), before + 3);
        EXPECT_EQ(store().getInt("gStar"), before + 3);
    }
}

/// The hint makes the last pair under the settings, opened just after it was bought: the result that comes as they
/// close finds the pair's stars stored.
TEST_F(TilePairBoardTest, TheResultAfterSettingsOpenedOverTheLastPairFindsItsStarsStored) {
    for (const double backAfter : {0.0, 0.2}) {
        SCOPED_TRACE(backAfter);
        openLevel(*this, 0);
        pairDownTo(*this, 1);
        wait(1);
        // Read a second after the earlier pairs, so the difference of 3 belongs to the one pair
        // that the hint makes.
        const int before = store().getInt("gStar");
        tap("p_hint_btn.png");
        wait(backAfter);
        openSettings();
        closeSettings();
        waitUntil([this] { return find<LCTilePair>() != nullptr; });
        EXPECT_EQ(store().getInt("gStar"), before + 3);
    }
}

TEST_F(TilePairBoardTest, TheTutorialTakesOnlyTheTileUnderTheHandAndComesUntilItIsFinished) {
    launchToMenu();
    openFromMenu(kMenuButton);
    // Neither these taps nor the back key may be answered during the tutorial, which shows in the
    // button sound staying unheard.
    for (Sprite* tile : tilesLeft(*this)) tap(tile);
    wait(1);
    tap(tilesLeft(*this).front());
    pressBack();
    EXPECT_EQ(timesHeard("button_common.mp3"), 0);

    // The first visit ended unfinished, so the same button opens the tutorial again. Finishing it
    // stores the flag, and after a further launch the button leads to the game itself.
    launchToMenu();
    openFromMenu(kMenuButton);
    ASSERT_TRUE(find<TilePairDemo>());
    playTutorial(*this);
    EXPECT_EQ(timesHeard("flip_card.mp3"), 3);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"LEVEL 1", "01:30", "400"}));
    EXPECT_TRUE(store().getBool("isFTZW5P"));

    launchToMenu();
    openFromMenu(kMenuButton);
    EXPECT_TRUE(find<TilePair>());
}

TEST_F(TilePairBoardTest, AClearPixelOfATilesBoxPicksNothing) {
    openLevel(*this, 0);
    pairDownTo(*this, 1);
    Sprite* tile = topTile();
    const Vec2 corner = pointIn(tile, {2, 2});
    // If the twin had a visible pixel here, the tap could pick it instead, and an idle tile would
    // prove nothing about clear pixels.
    ASSERT_FALSE(isPixelOf(twinOf(*this, tile), corner));
    tap(corner);
    EXPECT_EQ(tile->opacity(), PairTile::kIdle);
}

TEST_F(TilePairBoardTest, ASelectionSurvivesDragsAndEndsWithATapOrAnotherPicture) {
    openLevel(*this, 0);
    Sprite* tile = topTile();
    grab(*this, tile);
    touchMove(onBoard({900, 1300}));
    // The finger goes beyond the board and the tile stops at its limits: 727 and 1029 at the high
    // end, 55 and 140.1 at the low end.
    EXPECT_EQ(tile->position(), Vec2(727, 1029));
    touchMove(onBoard({-20, 0}));
    EXPECT_FLOAT_EQ(tile->x(), 55);
    EXPECT_FLOAT_EQ(tile->y(), 140.1f);
    touchUp(pointOf(tile));
    tap(onBoard({384, -150}));
    EXPECT_EQ(tile->opacity(), PairTile::kSelected);

    Sprite* other = tilesLeft(*this).front();
    const Vec2 point = grab(*this, other);
    EXPECT_EQ(tile->opacity(), PairTile::kIdle);
    touchUp(point);
    // A second tap on the same spot ends the selection. The tile is still remembered as the last
    // one put down, which the pair below depends on.
    tap(point);
    EXPECT_EQ(other->opacity(), PairTile::kIdle);
    EXPECT_EQ(tileCount(), 20);

    tapTile(*this, twinOf(*this, other));
    EXPECT_EQ(tileCount(), 18) << "the twin of the tile last put down pairs at once";
}

TEST_F(TilePairBoardTest, ATileCaughtWhileItSlidesInStaysUnderTheFinger) {
    openLevel(*this, 0);
    launchToMenu();
    openFromMenu(kMenuButton);
    Sprite* tile = topTile();
    // Opened from the menu, the board can be touched while its tiles still slide in. With the
    // slide already over, the test would not catch anything.
    ASSERT_FALSE(tile->isIdle());
    grab(*this, tile);
    touchMove(kCentre);
    // A slide that went on after the grab would carry the tile away from the finger within this
    // second.
    wait(1);
    EXPECT_NEAR(tile->x(), kCentre.x, 0.01);
}

TEST_F(TilePairBoardTest, QuickPairsClimbTheComboScaleAndASlowOneStartsOver) {
    openLevel(*this, 16);
    recorded.sounds.clear();
    // This level has 60 tiles, so 15 of its 30 pairs are made here. The first is no combo, and the
    // other 14 count up to combo_14.
    pairDownTo(*this, 15);
    EXPECT_TRUE(shows("combo_14.png"));
    wait(1);
    makePair(*this);
    EXPECT_FALSE(shows("combo_"));

    std::vector<std::string> expected{"flip_card.mp3"};
    // The sounds stop climbing at 12, so combos 13 and 14 both expect combo_sfx_12.mp3 while the
    // picture goes on to 14.
    for (int combo = 1; combo <= 14; ++combo) expected.push_back(format("combo_sfx_%d.mp3", std::min(combo, 12)));
    expected.push_back("flip_card.mp3");
    std::erase(recorded.sounds, "button_common.mp3");
    EXPECT_EQ(recorded.sounds, expected);
}

TEST_F(TilePairBoardTest, TheLevelEndsSevenTenthsOfASecondAfterTheLastPairHoweverCloseThePairBeforeIt) {
    openLevel(*this, 0);
    pairDownTo(*this, 2);
    makePair(*this);
    makePair(*this);
    // makePair returns once the pair has landed.
    const double sinceLastPair = PairTile::kFlightTime + kFrame;
    // Brings the time since the last pair to 0.6 s, and the 0.1 s measured below makes up the 0.7.
    // A timer started by the pair before it would end the level too early.
    wait(0.6 - sinceLastPair);
    EXPECT_TRUE(shows("combo_"));
    EXPECT_FALSE(find<LCTilePair>());
    EXPECT_NEAR(waitUntil([this] { return find<LCTilePair>() != nullptr; }), 0.1, 0.02);
}

TEST_F(TilePairBoardTest, AHintPairsTheSelectionFirstAndThenTwoMore) {
    openLevel(*this, 0, 200);
    Sprite* selection = topTile();
    tapTile(*this, selection);
    tap("p_hint_btn.png");
    wait(0.5);
    EXPECT_EQ(selection->tag(), PairTile::kMatchedTag);
    // Two seconds after its tap the hint is still at work, so tapping a tile selects nothing. By
    // 2.6 s three pairs are gone, which takes 20 tiles down to 14.
    wait(1.5);
    tapTile(*this, topTile());
    EXPECT_EQ(topTile()->opacity(), PairTile::kIdle) << "the board waits for the hint";
    wait(0.6);
    EXPECT_EQ(tileCount(), 14);

    pairDownTo(*this, 1);
    // One pair is left where a hint would make three, and the level must still end with a single
    // overlay.
    tap("p_hint_btn.png");
    waitFor<LCTilePair>();
    // Two hints took the 200 gems; the overlay pays the level's own by Next.
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(findAll<LCTilePair>().size(), 1u);
}

TEST_F(TilePairBoardTest, ATileUnderTheHintButtonIsNotLeftHeld) {
    openLevel(*this, 0);
    Sprite* tile = topTile();
    tile->setPosition(sprite("p_hint_btn.png")->position());
    const auto points = pointsOn(tile);
    // A clear pixel picks nothing, so the tap needs a spot where the tile itself is visible for
    // the touch to concern both tile and button.
    tap(*std::ranges::find_if(points, [&](Vec2 point) { return isPixelOf(tile, point); }));
    wait(3);
    EXPECT_EQ(tile->tag(), PairTile::kMatchedTag);
    winLevel(*this);
}

TEST_F(TilePairBoardTest, ABoosterIsNotSoldForAClearedBoard) {
    openLevel(*this, 0);
    pairDownTo(*this, 0);
    tap("p_snow_btn.png");
    tap("p_hint_btn.png");
    EXPECT_EQ(gems(), 400);
}

TEST_F(TilePairBoardTest, TheFreeGemsPopupPaysOnlyForAWatchedVideo) {
    enum Choice { Close, NoVideo, BreakOff, Watch };
    openLevel(*this, 0, 99);
    // 99 gems are one too few for a booster. Watch must come last: it leaves 199, and the next tap
    // on a booster would then buy it instead of opening the popup.
    for (const Choice choice : {Close, NoVideo, BreakOff, Watch}) {
        SCOPED_TRACE(choice);
        setVideoAvailable(choice != NoVideo);
        tap(choice == Close ? "p_hint_btn.png" : "p_snow_btn.png");
        waitUntil([this] { return shows("free_gems_pop.png"); });
        pressBack();
        EXPECT_TRUE(clockRuns());
        tap(choice == Close ? "close_button.png" : "watch_video_btn.png");
        // The other button is tapped right after the first and must be ignored: a popup that is
        // closing starts no video, and one that waits for a video is not closed.
        tap(choice == Close ? "watch_video_btn.png" : "close_button.png");
        // Relies on the order of the enum, in which the two choices that reach a video come last.
        // The clock stands still while the video plays.
        if (choice >= BreakOff) {
            wait(0.6);
            EXPECT_FALSE(clockRuns());
            finishVideo(choice == Watch);
        }
        wait(1.8);
        EXPECT_FALSE(shows("bg_blank.png") || shows("100_gems") || isVideoPlaying());
        EXPECT_EQ(gems(), choice == Watch ? 199 : 99);
        EXPECT_TRUE(showsText(std::to_string(gems())));
        EXPECT_TRUE(clockRuns());
    }
}

TEST_F(TilePairBoardTest, AGemVideoThatNeverReportsClosesThePopupWithoutGemsAndPlayGoesOn) {
    for (const HostFault fault : kHostFaults) {
        SCOPED_TRACE(static_cast<int>(fault));
        openLevel(*this, 0, 99);
        tap("p_snow_btn.png");
        waitUntil([this] { return shows("watch_video_btn.png"); });
        wait(0.5);
        tapForUnansweredVideo("watch_video_btn.png", fault);
        wait(kLongestVideoWait + 1.5);
        EXPECT_FALSE(shows("free_gems_pop.png"));
        EXPECT_EQ(gems(), 99);
        EXPECT_TRUE(showsText("99"));
        EXPECT_TRUE(clockRuns());
        makePair(*this);
        EXPECT_EQ(tileCount(), 18);
    }
}

TEST_F(TilePairBoardTest, OfTwoButtonsPressedTogetherOnlyTheFirstOpensItsPopup) {
    // With 0 gems both boosters lead to the same popup, so in the third case its picture alone
    // would not show a double opening; the count of the opening sound does.
    const std::array<const char*, 3> cases[]{{"p_setting_btn.png", "p_snow_btn.png", "s_setting_pop.png"},
                                             {"p_snow_btn.png", "p_setting_btn.png", "free_gems_pop.png"},
                                             {"p_snow_btn.png", "p_hint_btn.png", "free_gems_pop.png"}};
    for (const auto& [first, second, popup] : cases) {
        openLevel(*this, 0, 0);
        recorded.sounds.clear();
        tap(first);
        tap(second);
        wait(1);
        EXPECT_TRUE(shows(popup));
        EXPECT_EQ(timesHeard("pop open 2.mp3"), 1) << first << " and " << second;
    }
}

}  // namespace
}  // namespace brisquel::tilepair
