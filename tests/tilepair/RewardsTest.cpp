#include <set>

#include "tests/tilepair/TilePairTest.h"

namespace brisquel::tilepair {
namespace {

class TilePairRewardsTest : public TilePairTest {
protected:
    void win(int index, int chestProgress = 0) {
        store().setInt("gZW5PGBPer", chestProgress);
        openLevel(*this, index);
        winLevel(*this);
    }
    int gemsOnOffer() {
        waitUntil([this] { return shows("l_gems.png"); });
        return std::stoi(static_cast<const Label&>(*sprite("l_gems.png")->children().back()).text());
    }
    std::vector<std::string> packPictures() {
        waitUntil([this] { return shows("new_itempop.png"); });
        std::vector<std::string> pictures;
        for (const auto& child : sprite("new_itempop.png")->children()) {
            pictures.push_back(static_cast<const Sprite&>(*child).picture());
        }
        return pictures;
    }
};

TEST_F(TilePairRewardsTest, EveryWayOutKeepsTheLevelsGemsAndTheProgress) {
    win(0, 8);
    const int first = gemsOnOffer();
    EXPECT_THAT(first, testing::AllOf(testing::Ge(5), testing::Le(10)));
    wait(0.5);
    EXPECT_TRUE(showsText("12 %"));
    leaveOverlay(*this);
    EXPECT_EQ(gems(), 400 + first);
    EXPECT_TRUE(showsText(std::to_string(400 + first)));

    winLevel(*this);
    const int second = gemsOnOffer();
    tapWhenReady(*this, "com_btn_hn_0.png");
    waitFor<MainScreen>();
    tap(kMenuButton);
    waitForBoard(*this);
    winLevel(*this);
    const int third = gemsOnOffer();
    pressBack();
    waitFor<MainScreen>();
    EXPECT_EQ(gems(), 400 + first + second + third);
    EXPECT_EQ(level(), 3);
    EXPECT_EQ(store().getInt("gZW5PGBPer"), 3);
}

TEST_F(TilePairRewardsTest, TheBalanceShowsOnceFromTheLastPairToTheNextBoard) {
    // The overlay brings a counter of its own, which shows the level's gems as earned: the board's gives way to it.
    openLevel(*this, 0);
    pairDownTo(*this, 1);
    const auto countersShown = [this] { return sprites("gems_btn.png").size(); };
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

TEST_F(TilePairRewardsTest, AKillAfterTheOverlayOpenedKeepsTheLevelsGemsOnce) {
    // After the overlay opened, or after Next while the gems fly and before they land.
    const struct {
        bool tapsNext;
        double killAfter;
    } cases[] = {{false, 0}, {true, 0.5}, {true, 1.2}, {true, 1.6}};
    for (const auto& [tapsNext, killAfter] : cases) {
        SCOPED_TRACE(testing::Message() << "next " << tapsNext << ", kill after " << killAfter);
        win(0);
        const int offered = gemsOnOffer();
        if (tapsNext) tapWhenReady(*this, "com_btn_hn_1.png");
        wait(killAfter);
        launch();
        EXPECT_EQ(gems(), 400 + offered);
        EXPECT_EQ(level(), 1);
    }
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
        const int offered = gemsOnOffer();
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
        EXPECT_EQ(gems(), 400 + offered + 100);

        store().setInt("gLZW5P", 0);
        launchToMenu();
        tap(kMenuButton);
        waitForBoard(*this);
        winLevel(*this);
        const int next = gemsOnOffer();
        wait(0.5);
        EXPECT_TRUE(showsText("12 %"));
        leaveOverlay(*this);
        EXPECT_EQ(gems(), 400 + offered + 100 + next);
    }
}

TEST_F(TilePairRewardsTest, TheEighthWinBringsAChestThatAWatchedVideoDoubles) {
    for (const bool watched : {true, false}) {
        win(0, 7);
        const int offered = gemsOnOffer();
        tapWhenReady(*this, "double_btn.png");
        pressBack();
        finishVideo(watched);
        const int balance = (watched ? 600 : 500) + offered;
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
        const int offered = gemsOnOffer();
        waitUntil([this] { return shows("double_btn.png"); });
        wait(0.7);
        tapForUnansweredVideo("double_btn.png", fault);
        waitUntil([this] { return shows("com_btn_hn_1.png"); }, kLongestVideoWait + 5);
        EXPECT_EQ(gems(), 500 + offered);
        EXPECT_TRUE(showsText(std::to_string(500 + offered)));
        leaveOverlay(*this);
    }
}

TEST_F(TilePairRewardsTest, APacksPicturesAreOnTheNextBoard) {
    win(10);
    EXPECT_THAT(packPictures(), testing::ElementsAre("74.png", "75.png", "76.png", "77.png", "78.png", "79.png"));
    leaveOverlay(*this);
    EXPECT_EQ(store().getInt("gObjIndex"), 80);
    std::set<int> ids;
    for (const Sprite* tile : tilesLeft(*this)) ids.insert(tile->tag());
    EXPECT_THAT(ids, testing::IsSupersetOf({74, 75, 76, 77, 78, 79}));
}

TEST_F(TilePairRewardsTest, TheLastPackStaysWithinThePicturesAndAChestFollowsIt) {
    launchToMenu();
    store().setInt("gObjIndex", 199);
    win(20, 7);
    EXPECT_EQ(packPictures().back(), "199.png");
    tapWhenReady(*this, "receive_btn.png");
    wait(1.5);
    pressBack();
    EXPECT_NEAR(waitUntil([this] { return shows("h_box_close.png"); }), 0.6, 0.06);
    EXPECT_FALSE(shows("com_btn_hn_"));
    const int offered = gemsOnOffer();
    leaveOverlay(*this);
    EXPECT_EQ(gems(), 500 + offered);
    EXPECT_EQ(store().getInt("gObjIndex"), 200);
}

}  // namespace
}  // namespace brisquel::tilepair
