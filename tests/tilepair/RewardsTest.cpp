/*
 * Checks what a won level pays and when: the level's own gems, the chest that the eighth win
 * fills, and the packs of new pictures. Two amounts are kept apart throughout: the stored balance,
 * which rises as soon as something is earned, and the counter on the screen, which rises when the
 * gems land. Tests of the first kill and restart the game at awkward moments, while tests of the
 * second give watchBalance a list of flights with their landing times and let it follow the
 * counter until a condition holds.
 */
#include <set>

#include "tests/harness/ShownBalance.h"
#include "tests/tilepair/TilePairTest.h"

namespace brisquel::tilepair {
namespace {

class TilePairRewardsTest : public TilePairTest {
protected:
    void win(int index, int chestProgress = 0) {
        // Stored before the level is played, because the win counts on from it: 7 makes this win
        // the one that fills the chest.
        store().setInt("gZW5PGBPer", chestProgress);
        openLevel(*this, index);
        winLevel(*this);
    }
    int gemsOnOffer() {
        // The gems come after any pack and chest, so this also waits for those to be over. The
        // number is read from the picture's last child, which must be a label.
        waitUntil([this] { return shows("l_gems.png"); });
        return std::stoi(static_cast<const Label&>(*sprite("l_gems.png")->children().back()).text());
    }
    std::vector<std::string> packPictures() {
        waitUntil([this] { return shows("new_itempop.png"); });
        std::vector<std::string> pictures;
        // Expects each child to be a sprite; the order of the children is the order in which the
        // pack is compared.
        for (const auto& child : sprite("new_itempop.png")->children()) {
            pictures.push_back(static_cast<const Sprite&>(*child).picture());
        }
        return pictures;
    }
};

TEST_F(TilePairRewardsTest, OnlyNextPaysTheLevelsGemsAtItsTapAndEveryWayOutKeepsTheProgress) {
    enum class Way { Next, Home, Back, KillBeforeNext, KillAtNext, KillWhileTheGemsFly };
    const struct {
        const char* name;
        Way way;
        bool paysGems;
    } cases[]{
        {"next", Way::Next, true},
        {"home", Way::Home, false},
        {"back", Way::Back, false},
        {"a kill before next", Way::KillBeforeNext, false},
        {"next, then a kill at once", Way::KillAtNext, true},
        {"a kill while the gems fly", Way::KillWhileTheGemsFly, true},
    };
    for (const auto& [name, way, paysGems] : cases) {
        SCOPED_TRACE(name);
        // From 8 the count starts over, so this win brings no chest and leaves 1 stored, as
        // checked after the restart.
        win(0, 8);
        const int offered = gemsOnOffer();
        EXPECT_THAT(offered, testing::AllOf(testing::Ge(5), testing::Le(10)));
        EXPECT_EQ(gems(), 400) << "the overlay pays by Next alone";
        EXPECT_EQ(level(), 1);
        switch (way) {
            case Way::Next:
            case Way::KillAtNext:
            case Way::KillWhileTheGemsFly:
                tapWhenReady(*this, "com_btn_hn_1.png");
                EXPECT_EQ(gems(), 400 + offered) << "Next pays at its tap";
                // The gems land 1.3 s after the tap, so this kill comes while they are still in
                // the air.
                if (way == Way::KillWhileTheGemsFly) wait(1.2);
                if (way == Way::Next) waitForBoard(*this);
                break;
            case Way::Home:
                tapWhenReady(*this, "com_btn_hn_0.png");
                waitFor<MainScreen>();
                break;
            case Way::Back:
                pressBack();
                waitFor<MainScreen>();
                break;
            case Way::KillBeforeNext:
                break;
        }
        // Runs for each way out, and straight after the tap for KillAtNext. What is checked below
        // has therefore come through the store.
        launch();
        EXPECT_EQ(gems(), 400 + (paysGems ? offered : 0)) << "after a restart";
        EXPECT_EQ(level(), 1) << "after a restart";
        EXPECT_EQ(store().getInt("gZW5PGBPer"), 1) << "after a restart";
    }
}

TEST_F(TilePairRewardsTest, TheBalanceShowsOnceFromTheLastPairToTheNextBoard) {
    // The overlay brings a counter of its own, which shows the level's gems as earned: the board's gives way to it.
    openLevel(*this, 0);
    pairDownTo(*this, 1);
    const auto countersShown = [this] { return sprites("gems_btn.png").size(); };
    // Collects each count seen in any frame. The set must end as exactly {1}: a 0 would be a gap
    // between the two counters, and a 2 an overlap.
    std::set<std::size_t> seen;
    Sprite* last = tilesLeft(*this).front();
    Sprite* twin = twinOf(*this, last);
    tapTile(*this, last);
    tapTile(*this, twin);
    waitUntil([&] {
        seen.insert(countersShown());
        return shows("com_btn_hn_1.png");
    });
    EXPECT_EQ(seen, std::set<std::size_t>{1});
    EXPECT_TRUE(showsText(std::to_string(gems())));
    tapWhenReady(*this, "com_btn_hn_1.png");
    waitUntil([&] {
        seen.insert(countersShown());
        return Director::get().isChangingScene();
    });
    EXPECT_EQ(seen, std::set<std::size_t>{1});
}

TEST_F(TilePairRewardsTest, FromTheLastPairToTheNextBoardTheCounterShowsWhatHasLanded) {
    // With no chest; with one collected; with one doubled by a watched video.
    enum class Chest { None, Collected, Doubled };
    for (const Chest chest : {Chest::None, Chest::Collected, Chest::Doubled}) {
        SCOPED_TRACE(static_cast<int>(chest));
        openLevel(*this, 0);
        // Set after the level is opened but before its last pair, in time for the win to count it.
        store().setInt("gZW5PGBPer", chest == Chest::None ? 0 : 7);
        pairDownTo(*this, 1);
        Sprite* last = tilesLeft(*this).front();
        tapTile(*this, last);
        tap(spotOn(*this, twinOf(*this, last)));
        const auto watch = [this](const std::vector<Flight>& flights, const std::function<bool()>& isDone) {
            EXPECT_EQ(watchBalance(*this, "gems_btn.png", "gGems", flights, isDone), std::nullopt);
        };
        // No flight is listed yet, so the counter must keep the old balance until the overlay is
        // there.
        watch({}, [this] { return find<LCTilePair>() != nullptr; });
        // The level that fills a chest stores its plain prize, which lands when the chest is opened.
        std::vector<Flight> flights;
        if (chest != Chest::None) {
            // The prize is already stored but has no landing time until the lid opens, so the
            // counter must not show it before then.
            flights.push_back({100});
            watch(flights, [this] { return shows("collect_btn.png") && sprite("collect_btn.png")->isIdle(); });
            if (chest == Chest::Collected) {
                tap("collect_btn.png");
            } else {
                tap("double_btn.png");
                finishVideo(true);
                // The video adds a second prize of 100 to the plain one, and both land together.
                flights.push_back({100});
            }
            // The gems land 0.9 s after the lid opens, in the frame that the tap or the video's end let pass.
            for (Flight& flight : flights) flight.landsAt = now() - kFrame + 0.9;
        }
        const int inChest = chest == Chest::None ? 0 : chest == Chest::Collected ? 100 : 200;
        watch(flights, [this] { return shows("com_btn_hn_1.png") && sprite("com_btn_hn_1.png")->isIdle(); });
        EXPECT_TRUE(showsText(std::to_string(400 + inChest)));
        tap("com_btn_hn_1.png");
        // What Next paid at its tap, worked out from the store: with a doubled chest and a balance
        // of 607 it is 607 - 400 - 200 = 7.
        const int paid = gems() - 400 - inChest;
        EXPECT_THAT(paid, testing::AllOf(testing::Ge(5), testing::Le(10)));
        // Next's gems fly after its press, and land 1.3 s after the tap.
        flights.push_back({paid, now() - kFrame + 1.3});
        watch(flights, [this] { return !find<LCTilePair>() && Director::get().input().isEnabled(); });
        EXPECT_TRUE(showsText(std::to_string(400 + inChest + paid)));
    }
}

/// A chest's Double whose video ends watched after the wait, while Next's gems fly or just before them: the counter
/// shows each flight's gems only once they have landed.
TEST_F(TilePairRewardsTest, ALateDoubleAndNextFlyingTogetherShowOnlyWhatHasLanded) {
    for (const double endAfterNext : {-0.1, 0.0, 0.1, 0.5}) {
        SCOPED_TRACE(format("the video ends %.1f s after Next", endAfterNext));
        // A slow host's video that stays behind the game, so that the lid opens after the wait.
        videoCoversGame = false;
        win(0, 7);
        tapWhenReady(*this, "double_btn.png");
        // The Next button comes although the video has not ended, once the overlay has given up
        // waiting for it; the limit must therefore be longer than that wait.
        waitUntil([this] { return shows("com_btn_hn_1.png") && sprite("com_btn_hn_1.png")->isIdle(); },
                  kLongestVideoWait + 5);
        ASSERT_EQ(gems(), 500);
        std::vector<Flight> flights;
        const auto endVideo = [&] {
            finishVideo(true);
            flights.push_back({100, now() - kFrame + 0.9});
        };
        if (endAfterNext < 0) {
            endVideo();
            wait(-endAfterNext);
        }
        tap("com_btn_hn_1.png");
        // A video that ended before Next has already added its 100 and one flight. A balance of
        // 607 then gives 607 - 500 - 100 = 7; without that flight, 507 gives the same 7.
        const int paid = gems() - 500 - static_cast<int>(flights.size()) * 100;
        // The tap let one frame pass, so the moment of the tap lies a frame back.
        const double tappedAt = now() - kFrame;
        flights.push_back({paid, tappedAt + 1.3});
        // The counter is watched up to the end of the video as well, with Next's flight alone in
        // the list; the doubled prize joins it only then.
        if (endAfterNext >= 0) {
            const auto isDue = [&] { return now() >= tappedAt + endAfterNext; };
            EXPECT_EQ(watchBalance(*this, "gems_btn.png", "gGems", flights, isDue), std::nullopt);
            endVideo();
        }
        EXPECT_EQ(watchBalance(*this, "gems_btn.png", "gGems", flights,
                               [this] { return !find<LCTilePair>() && Director::get().input().isEnabled(); }),
                  std::nullopt);
        EXPECT_EQ(gems(), 600 + paid);
        EXPECT_TRUE(showsText(std::to_string(600 + paid)));
    }
}

/// The last pair made while the free gems fly: the result's counter shows them only once they have landed.
TEST_F(TilePairRewardsTest, TheResultsCounterShowsFreeGemsOnlyOnceTheyHaveLanded) {
    openLevel(*this, 0, 99);
    pairDownTo(*this, 1);
    tap("p_snow_btn.png");
    tapWhenReady(*this, "watch_video_btn.png");
    finishVideo(true);
    const double endedAt = now() - kFrame;
    const std::vector<Flight> flights{{100, endedAt + 1.6}};
    // The board takes taps again as the popup goes, well before the gems land.
    while (tileCount() > 0 && now() < endedAt + 1) {
        Sprite* last = tilesLeft(*this).front();
        tapTile(*this, last);
        tap(spotOn(*this, twinOf(*this, last)));
        wait(0.05);
    }
    ASSERT_EQ(tileCount(), 0);
    // The overlay alone would be too early a stop, as the gems may still be flying; the extra time
    // carries the watch past their landing.
    const double shownAt = now() + 1.5;
    EXPECT_EQ(
        watchBalance(*this, "gems_btn.png", "gGems", flights, [&] { return find<LCTilePair>() && now() > shownAt; }),
        std::nullopt);
    EXPECT_TRUE(showsText("199"));
}

TEST_F(TilePairRewardsTest, AChestLeftBeforeItPaysIsStillPaidOnceAndTheNextStartsOver) {
    // Killed before the chest opens, while its double video plays, and by the back key before it.
    enum Exit { KillBeforeChest, KillDuringVideo, BackBeforeChest };
    for (const Exit exit : {KillBeforeChest, KillDuringVideo, BackBeforeChest}) {
        SCOPED_TRACE(exit);
        store().setInt("gZW5PGBPer", 7);
        openLevel(*this, 0);
        pairDownTo(*this, 0);
        waitUntil([this] { return find<LCTilePair>() != nullptr; });
        // Called for its wait alone, so that the overlay is under way before it is left. The
        // number is not used.
        gemsOnOffer();
        if (exit == KillDuringVideo) {
            tapWhenReady(*this, "double_btn.png");
            waitUntil([this] { return isVideoPlaying(); });
            launch();
        } else if (exit == KillBeforeChest) {
            launch();
        } else {
            wait(0.5);
            pressBack();
            waitFor<MainScreen>();
        }
        // 400 and the chest's 100: the prize is in the store even though the chest was not opened.
        EXPECT_EQ(gems(), 500) << "the chest's plain prize, and not the level's gems";

        // The win had moved on to the next level, so this goes back to the first one. The chest's
        // count is left alone, since the check below depends on it.
        store().setInt("gLZW5P", 0);
        launchToMenu();
        tap(kMenuButton);
        waitForBoard(*this);
        winLevel(*this);
        const int next = gemsOnOffer();
        wait(0.5);
        // One win of eight is 12.5 %, shown as 12, so the full chest was used up and the count
        // began again.
        EXPECT_TRUE(showsText("12 %"));
        leaveOverlay(*this);
        EXPECT_EQ(gems(), 500 + next);
    }
}

TEST_F(TilePairRewardsTest, TheEighthWinBringsAChestThatAWatchedVideoDoubles) {
    for (const bool watched : {true, false}) {
        win(0, 7);
        tapWhenReady(*this, "double_btn.png");
        // The back key comes while the video plays and must not cost the player the chest or the
        // doubling.
        pressBack();
        finishVideo(watched);
        // 400 to start with and 100 for the chest, plus 100 more only if the video was watched to
        // its end.
        const int balance = watched ? 600 : 500;
        EXPECT_EQ(gems(), balance);
        EXPECT_TRUE(showsText(watched ? "GET 200 GEMS" : "GET 100 GEMS"));
        waitUntil([this] { return shows("com_btn_hn_1.png"); });
        EXPECT_TRUE(showsText(std::to_string(balance)));
        pressBack();
        waitFor<MainScreen>();
    }
}

TEST_F(TilePairRewardsTest, AChestVideoThatNeverReportsPaysTheChestOnceAndTheOverlayGoesOn) {
    for (const HostFault fault : kHostFaults) {
        SCOPED_TRACE(static_cast<int>(fault));
        videoCoversGame = true;
        win(0, 7);
        waitUntil([this] { return shows("double_btn.png"); });
        wait(0.7);
        tapForUnansweredVideo("double_btn.png", fault);
        // Next appears only after the overlay has given up on the video, so the limit must exceed
        // that wait. The chest then pays its plain 100, and the balance is 500.
        waitUntil([this] { return shows("com_btn_hn_1.png"); }, kLongestVideoWait + 5);
        EXPECT_EQ(gems(), 500);
        EXPECT_TRUE(showsText("500"));
        leaveOverlay(*this);
    }
}

TEST_F(TilePairRewardsTest, APacksPicturesAreOnTheNextBoard) {
    win(10);
    EXPECT_THAT(packPictures(), testing::ElementsAre("74.png", "75.png", "76.png", "77.png", "78.png", "79.png"));
    leaveOverlay(*this);
    EXPECT_EQ(store().getInt("gObjIndex"), 80);
    // Each picture lies on the board at least twice, and the set keeps it once. A tile's tag is
    // the number of its picture until it is paired.
    std::set<int> ids;
    for (const Sprite* tile : tilesLeft(*this)) ids.insert(tile->tag());
    EXPECT_THAT(ids, testing::IsSupersetOf({74, 75, 76, 77, 78, 79}));
}

TEST_F(TilePairRewardsTest, TheLastPackStaysWithinThePicturesAndAChestFollowsIt) {
    launchToMenu();
    // One picture below the end, so that a pack of the usual six would run past 199. The pack must
    // stop there, and the stored index must end at 200.
    store().setInt("gObjIndex", 199);
    win(20, 7);
    EXPECT_EQ(packPictures().back(), "199.png");
    tapWhenReady(*this, "receive_btn.png");
    wait(1.5);
    pressBack();
    // The chest comes by itself about 0.6 s later, and Next must not be offered before it. The
    // back key pressed in between must not skip the chest.
    EXPECT_NEAR(waitUntil([this] { return shows("h_box_close.png"); }), 0.6, 0.06);
    EXPECT_FALSE(shows("com_btn_hn_"));
    const int offered = gemsOnOffer();
    leaveOverlay(*this);
    // 400, the chest's 100 and the gems on offer: the pack before them changes nothing in what is
    // paid.
    EXPECT_EQ(gems(), 500 + offered);
    EXPECT_EQ(store().getInt("gObjIndex"), 200);
}

}  // namespace
}  // namespace brisquel::tilepair
