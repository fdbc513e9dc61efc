/*
 * Drives the board's hint and skip buttons and the videos they offer, checking both the stored
 * stock and what the screen shows. A test first writes the state it needs to the store, such as
 * the hint stock in gBTHint, and then calls start(), so that the level opens with it. Many cases
 * act within a button's press, between the tap and its answer, so the waits are part of what is
 * tested. Videos end only when a test reports it through finishVideo() or the host's entry point,
 * which lets an end come late, twice or not at all.
 */
#include "Classes/LCBblTangram.h"
#include "Classes/Setting.h"
#include "entry/Entry.h"
#include "tests/harness/Disk.h"
#include "tests/tangram/TangramTest.h"

namespace brisquel {
namespace {

class TangramHints : public TangramTest {
protected:
    // Waits out the press and its answer. Tests that need something to happen during the press tap
    // the button themselves instead.
    void askForHint() {
        tap("b_hint_icon.png");
        wait(1.5);
    }
    // Counts hexagons with a running action, so a hexagon that moves for another reason would
    // count too. Ask once the board has settled.
    int blinkingGuides() const {
        return countHexagons([](const Sprite* each) { return !each->isIdle(); });
    }
    // A stock of zero makes the button offer a video rather than spend a hint.
    void openFreeHint() {
        store().setInt("gBTHint", 0);
        start();
        openPopup("b_hint_icon.png");
    }
};

using TangramSkip = TangramTest;

TEST_F(TangramHints, TheStockReadsOnItsBadgeAtNearlyItsFullSizeUpToThreeDigitsAndFitsItUpToFive) {
    // Starts the level anew for each stock and measures in window space, so that any scaling of
    // the label or its parents counts.
    const auto shownSize = [this](int stock) {
        store().setInt("gBTHint", stock);
        start();
        for (const Label* label : findAll<Label>()) {
            if (label->text() == std::to_string(stock)) return label->toWindow().bounds({{}, label->size()}).size;
        }
        // Without this a missing label would have no size to compare; the exception fails the test
        // with its reason.
        throw std::runtime_error("the stock is not shown");
    };
    const float oneDigit = shownSize(3).y;
    for (const int stock : {42, 999}) {
        SCOPED_TRACE(stock);
        EXPECT_GE(shownSize(stock).y, 0.8f * oneDigit);
    }
    // Up to three digits the height is what must hold, at 80 percent of a single digit's; at five
    // only the width matters, which must stay within the badge.
    const float fiveDigits = shownSize(12345).x;
    const Sprite* badge = sprite("b_hint_round.png");
    EXPECT_LE(fiveDigits, badge->toWindow().bounds({{}, badge->size()}).size.x);
}

// The level has two pieces, of five and four bubbles. The first hint therefore blinks 5 guides and
// the second 5 + 4 = 9, while the stock goes from 2 to 1 to 0 and the badge ends on a plus sign.
TEST_F(TangramHints, EachHintShowsTheNextPieceAndFixesItOnceItIsThere) {
    store().setInt("gBTHint", 2);
    start();
    askForHint();
    EXPECT_EQ(blinkingGuides(), 5);
    EXPECT_TRUE(showsText("1") && !showsText("+"));
    askForHint();
    EXPECT_EQ(blinkingGuides(), 9);
    EXPECT_TRUE(showsText("+") && !showsText("0"));
    // The stock is now zero, which would normally bring up the video offer, but both pieces
    // already have their guides.
    askForHint();
    EXPECT_FALSE(shows("free_hint_pop.png")) << "there is nothing left to show";
    EXPECT_EQ(hints(), 0);

    // Landing on its place takes away the piece's own 5 guides and leaves the other's 4. From then
    // on the piece is fixed: dragging it off does not send it back to the tray.
    movePiece(*this, 0, solutionOf(0));
    EXPECT_EQ(blinkingGuides(), 4);
    movePiece(*this, 0, kNowhere);
    EXPECT_FALSE(isInTray(0));

    // Starting over clears the guides that were paid for, and the level can still be won.
    tap("replay_btn.png");
    wait(0.5);
    EXPECT_EQ(blinkingGuides(), 0);
    winLevel(*this);
}

// Each case takes away the reason for the hint, or the game itself, between the tap and the guide.
// The stock must stay at 3 throughout, so the payment cannot be made at the tap.
TEST_F(TangramHints, AHintIsPaidOnlyWithTheGuideThatItShows) {
    constexpr int kHints = 3;
    // In this level pieces 1 and 4 are single bubbles, which fit on each other's cells: swapped, they fill the outline
    // with two pieces misplaced.
    constexpr int kMode = 5, kLevel = 9, kSingle = 1, kOtherSingle = 4;
    const struct {
        const char* name;
        std::function<void()> duringThePress;
    } cases[] = {
        {"the last piece lands on its place",
         [this] {
             start();
             movePiece(*this, 0, solutionOf(0));
             tap("b_hint_icon.png");
             movePiece(*this, 1, solutionOf(1));
         }},
        {"the last piece lands on another's place, and popping begins",
         [this] {
             start(kMode, kLevel);
             // Puts down the pieces other than the two singles, so that the swap alone decides how
             // the level fills up.
             for (int piece = 0; piece < std::ssize(tangram::levelAt(kMode, kLevel)); ++piece) {
                 if (piece != kSingle && piece != kOtherSingle) movePiece(*this, piece, solutionOf(piece));
             }
             movePiece(*this, kSingle, solutionOf(kOtherSingle));
             tap("b_hint_icon.png");
             movePiece(*this, kOtherSingle, solutionOf(kSingle));
             // Proves that the case reached popping during the press; without it the test could
             // pass on a board still waiting for pieces.
             ASSERT_TRUE(sprite("b_hint_icon.png")->opacity() < kReady) << "popping has begun";
         }},
        {"the game is killed",
         [this] {
             start();
             tap("b_hint_icon.png");
             // Short enough to fall inside the press, before the hint is paid.
             wait(0.2);
             launch();
         }},
    };
    for (const auto& [name, duringThePress] : cases) {
        SCOPED_TRACE(name);
        store().setInt("gBTHint", kHints);
        duringThePress();
        wait(1.5);
        EXPECT_EQ(hints(), kHints);
        // The killed game may have no board on screen, so there only the stored stock is checked.
        if (find<BubbleJigsaw>()) {
            EXPECT_TRUE(showsText(std::to_string(kHints)));
            EXPECT_EQ(blinkingGuides(), 0);
        }
    }
}

// The press begins with a piece still missing and ends with none, so the offer has to be decided
// at the end of the press. The level must then finish as usual, with no popup in the way of
// popping.
TEST_F(TangramHints, WithNoHintLeftTheOfferIsNotMadeOnceTheLastPieceLandsDuringThePress) {
    store().setInt("gBTHint", 0);
    start();
    movePiece(*this, 0, solutionOf(0));
    tap("b_hint_icon.png");
    movePiece(*this, 1, solutionOf(1));
    wait(1.1);
    EXPECT_FALSE(shows("free_hint_pop.png") || shows("watch_now_btn.png"));
    popBubbles(*this);
    waitFor<LCBblTangram>();
}

// One miss keeps the column and the other keeps the row, so a check of a single coordinate would
// take the piece for placed. The other two pieces are in place, which leaves the single bubble as
// the only one to hint at: 1 guide.
TEST_F(TangramHints, APieceInTheRightColumnOrRowButOnTheWrongCellGetsAHint) {
    constexpr int kSingle = 2;
    for (Vec2 miss : {Vec2(0, -104), Vec2(-180, 0)}) {
        start(1, 0);
        for (int piece : {0, 1}) movePiece(*this, piece, solutionOf(piece));
        movePiece(*this, kSingle, solutionOf(kSingle) + miss);
        // A piece back in the tray would get a hint anyway and prove nothing about a wrong cell.
        ASSERT_FALSE(isInTray(kSingle));
        askForHint();
        EXPECT_EQ(blinkingGuides(), 1);
    }
}

TEST_F(TangramHints, AWatchedVideoBringsAHint) {
    openFreeHint();
    // Under the popup the back key must not open the settings; at the end of the test, with the
    // popup gone, it does.
    pressBack();
    EXPECT_FALSE(find<Setting>());
    tap("watch_now_btn.png");
    finishVideo(true);
    // The hint is stored as soon as the video ends, while the badge follows only when the flight
    // is over: still a plus sign after 1.4 seconds, and 1 after 1.8.
    EXPECT_EQ(hints(), 1);
    wait(1.4);
    EXPECT_TRUE(showsText("+"));
    wait(0.4);
    EXPECT_TRUE(showsText("1"));
    EXPECT_FALSE(shows("free_hint_pop.png") || shows("hint_1_"));
    pressBack();
    EXPECT_TRUE(find<Setting>());
}

// Covers a video broken off and a host that has none. Both must take the popup and its dimming
// away, with no hint paid or flown.
TEST_F(TangramHints, WithoutAWatchedVideoThePopupJustCloses) {
    for (bool isAvailable : {true, false}) {
        setVideoAvailable(isAvailable);
        openFreeHint();
        tap("watch_now_btn.png");
        if (isAvailable) finishVideo(false);
        wait(1.4);
        EXPECT_FALSE(shows("bg_blank.png") || shows("hint_1_"));
        EXPECT_EQ(hints(), 0);
    }
}

TEST_F(TangramHints, AnEndReportedTwicePaysOnceAndLeavesTheNextVideoItsOwn) {
    openFreeHint();
    tap("watch_now_btn.png");
    finishVideo(true);
    // Reports the same end once more straight through the host's entry point, with no video
    // playing.
    entry::rewardAdShowDone();
    wait(2);
    EXPECT_EQ(hints(), 1);
    // Spends the hint just won, so that the stock is zero again and the next press opens the
    // offer.
    askForHint();
    openPopup("b_hint_icon.png");
    tap("watch_now_btn.png");
    wait(1);
    // Had the spare report been kept, it would have paid for this second video before it ended.
    EXPECT_EQ(hints(), 0);
    EXPECT_TRUE(isVideoPlaying() && shows("free_hint_pop.png"));
    finishVideo(true);
    wait(2);
    EXPECT_EQ(hints(), 1);
}

// A refused write is tried on both sides: spending a hint, where the stock stays 2 and no guide
// appears, and earning one, where the stock stays 0 and nothing flies. Setup is stored before the
// disk fills, so that the refusal falls on the hint.
TEST_F(TangramHints, AHintThatTheStoreRefusesIsToldAndNeitherShownNorFlown) {
    Disk disk;
    launchToMenu();
    store().setBool("isBblTanDemo", true);
    store().setInt("gBTHint", 2);
    start();
    disk.fillAfter(0);
    tap("b_hint_icon.png");
    wait(0.5);
    EXPECT_TRUE(showsText("Oops! That was not saved."));
    wait(1);
    EXPECT_EQ(blinkingGuides(), 0) << "a hint shown that was not paid for";
    EXPECT_EQ(hints(), 2);
    EXPECT_TRUE(showsText("2"));
    disk.makeRoom();

    openFreeHint();
    disk.fillAfter(0);
    tap("watch_now_btn.png");
    finishVideo(true);
    wait(0.5);
    EXPECT_TRUE(showsText("Oops! That was not saved."));
    wait(1.5);
    EXPECT_EQ(hints(), 0);
    EXPECT_EQ(timesHeard("collect.mp3"), 0) << "a hint flew that the store does not have";
    EXPECT_FALSE(shows("free_hint_pop.png") || shows("hint_1_"));
    EXPECT_TRUE(showsText("+"));
    disk.makeRoom();
    openPopup("b_hint_icon.png");
    EXPECT_TRUE(shows("free_hint_pop.png")) << "the game goes on";
    // Takes the recorded errors out, leaving the record empty, and checks that each one speaks of
    // the full disk.
    EXPECT_THAT(std::exchange(recorded.errors, {}), testing::Each(testing::HasSubstr("full")));
}

// The three taps follow each other without a wait, so the later two fall within the first one's
// press. After 0.8 seconds the popup is still on its way in, and its button must not yet start a
// video.
TEST_F(TangramHints, OnlyOnePopupOpensAndItsButtonsWaitUntilItStands) {
    store().setInt("gBTHint", 0);
    start();
    tap("b_hint_icon.png");
    tap("skip_lvl_btn.png");
    tap("bbl_setting_btn.png");
    wait(0.8);
    tap("watch_now_btn.png");
    EXPECT_FALSE(isVideoPlaying() || shows("skip_lvl_pop.png") || find<Setting>());
}

// The cases cover three ways on: index 4 leads to level 6, index 40 is the last of its mode's 41
// levels and leads out of the mode, and index 57 completes the last mode at 58 of 58.
TEST_F(TangramSkip, AWatchedVideoCountsTheLevelAndMovesOn) {
    const struct {
        int mode, index;
        const char* nextShows;
    } cases[] = {{0, 4, "LEVEL 6"}, {0, 40, "MANIA"}, {5, 57, "58/58"}};
    for (const auto& [mode, index, nextShows] : cases) {
        start(mode, index);
        openPopup("skip_lvl_btn.png");
        tap("skip_lvl_btn1.png");
        // A video broken off counts nothing and leaves the popup up, so the same button can be
        // pressed again.
        finishVideo(false);
        wait(0.6);
        EXPECT_EQ(progress(mode), index);
        tap("skip_lvl_btn1.png");
        wait(0.6);
        finishVideo(true);
        // Once the skip is earned, another press must not ask for a further video while the popup
        // leaves.
        tap("skip_lvl_btn1.png");
        EXPECT_FALSE(isVideoPlaying());
        wait(0.5);
        waitForInput();
        EXPECT_EQ(progress(mode), index + 1);
        EXPECT_TRUE(showsText(nextShows)) << nextShows;
    }
    // Skipped levels do not bring the chest nearer.
    EXPECT_EQ(store().getInt("gBblTanPro"), 0);
}

TEST_F(TangramSkip, WithoutAVideoThePopupCloses) {
    setVideoAvailable(false);
    start();
    placePieces(*this);
    openPopup("skip_lvl_btn.png");
    tap("skip_lvl_btn1.png");
    wait(1.4);
    EXPECT_FALSE(shows("bg_blank.png"));
    EXPECT_EQ(progress(), 0);
}

// First the button is pressed after the last pop and must not even sound; then it is pressed just
// before, and the popup must not open when the press ends.
TEST_F(TangramSkip, DoesNotAnswerOnceTheLastBubbleIsPopped) {
    start();
    placePieces(*this);
    popBubbles(*this);
    recorded.sounds.clear();
    openPopup("skip_lvl_btn.png");
    EXPECT_EQ(timesHeard(kTapSound), 0);
    EXPECT_FALSE(shows("skip_lvl_pop.png"));

    start();
    placePieces(*this);
    tap("skip_lvl_btn.png");
    popBubbles(*this);
    waitFor<LCBblTangram>();
    EXPECT_FALSE(shows("skip_lvl_pop.png")) << "the level was won during the button's press";
}

/// A slow host leaves the game in front while a video is on its way, so the offer's close button can still be tapped.
class TangramOffers : public TangramTest {
protected:
    struct Offer {
        const char* button;
        const char* watchButton;
    };
    static constexpr Offer kOffers[]{{"b_hint_icon.png", "watch_now_btn.png"},
                                     {"skip_lvl_btn.png", "skip_lvl_btn1.png"}};

    /// Asks for the offer's video and closes the popup while the video is on its way.
    void watchAndClose(const Offer& offer) {
        videoCoversGame = false;
        store().setInt("gBTHint", 0);
        start();
        openPopup(offer.button);
        tap(offer.watchButton);
        wait(0.6);
        tap("s_close_btn.png");
        wait(1.4);
    }
};

// The end is reported soon after closing and again well after it. Winning afterwards must bring
// the progress to exactly 1, which a skip paid late would spoil.
TEST_F(TangramOffers, ClosingThePopupDropsItsVideoWhichThenPaysNothing) {
    for (const Offer& offer : kOffers) {
        for (double delay : {0.3, 2.0}) {
            watchAndClose(offer);
            wait(delay);
            finishVideo(true);
            wait(2);
            EXPECT_EQ(hints(), 0) << offer.button;
            EXPECT_TRUE(showsText("+") && showsText("LEVEL 1")) << offer.button;
            EXPECT_EQ(progress(), 0) << offer.button;
            winLevel(*this);
            EXPECT_EQ(progress(), 1) << offer.button;
        }
    }
}

// Here the popup goes away by itself while the video is still unreported, and unlike one closed by
// the player it leaves the video able to pay. With 7 levels counted, this win is the eighth and
// brings a chest: one hint from it and one from the video make 2 in the store before the chest is
// opened.
TEST_F(TangramOffers, AHintVideoThatEndsUnderAWonLevelShowsNoHintThatIsStillInTheChest) {
    videoCoversGame = false;
    store().setInt("gBTHint", 0);
    store().setInt("gBblTanPro", 7);
    start();
    openPopup("b_hint_icon.png");
    tap("watch_now_btn.png");
    wait(5);
    EXPECT_FALSE(shows("free_hint_pop.png"));
    winLevel(*this);
    waitUntil([this] { return shows("h_box_close.png"); });
    finishVideo(true);
    wait(0.5);
    EXPECT_EQ(hints(), 2) << "the level's chest and the video's hint";
    EXPECT_FALSE(showsText("2")) << "the chest's hint shows on the board before the chest is opened";
    wait(0.3);
    tap("collect_btn.png");
    waitUntil([this] { return shows("tr_next_level_btn.png") && sprite("tr_next_level_btn.png")->isIdle(); }, 5);
    tap("tr_next_level_btn.png");
    waitForInput();
    // The next board is the first to show the full stock.
    EXPECT_TRUE(showsText("2"));
}

// The dropped video never reports, yet the chest's own video must still start and pay. The chest
// alone gives 2 hints, and level 2 follows level 1, so the dropped offer added neither a hint nor
// a skipped level.
TEST_F(TangramOffers, AVideoThatNeverEndsUnderAClosedPopupLeavesTheChestItsOwn) {
    for (const Offer& offer : kOffers) {
        store().setInt("gBblTanPro", 7);
        watchAndClose(offer);
        winLevel(*this);
        waitUntil([this] { return shows("double_btn.png"); });
        wait(0.7);
        tap("double_btn.png");
        wait(0.6);
        finishVideo(true);
        wait(1);
        EXPECT_TRUE(showsText("GET 2 HINTS")) << offer.button;
        EXPECT_EQ(hints(), 2) << offer.button;
        waitUntil([this] { return shows("tr_next_level_btn.png") && sprite("tr_next_level_btn.png")->isIdle(); }, 5);
        tap("tr_next_level_btn.png");
        waitForInput();
        EXPECT_TRUE(showsText("LEVEL 2")) << offer.button;
        EXPECT_EQ(hints(), 2) << offer.button;
    }
}

}  // namespace
}  // namespace brisquel
