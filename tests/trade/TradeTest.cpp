/*
 * Plays whole trades at the table, from the guided first one to the rating popup after the sixth
 * deal. The first toy put on the table makes the trader answer, asks bring more from it, and a
 * refusal or a deal ends the round with its own overlay. Until a deal is stored, the toys on the
 * table still count as stock, so tests work out the expected stock from the table before they make
 * the deal. Many of the waits follow from how long hands and toys travel.
 */
#include "Classes/LCTrade.h"
#include "Classes/RateUsPopup.h"
#include "Classes/Setting.h"
#include "Classes/TradeRejct.h"
#include "tests/harness/Disk.h"
#include "tests/trade/TradeFixture.h"

namespace brisquel {
namespace {

using testing::ElementsAre;

class TradeTest : public TradeFixture {
protected:
    // In the order refuse, ask, deal; 100 is a dimmed button and 255 one that can be pressed.
    std::vector<int> buttonOpacities() const {
        std::vector<int> opacities;
        for (const Sprite* button : sprites("down_btn_")) opacities.push_back(button->opacity());
        return opacities;
    }

    int tradersTotal() const {
        int total = 0;
        for (const Toy toy : tradersToys()) total += toyValue(toy);
        return total;
    }

    // Below zero while the player gives more: a toy worth 70 against nothing reads -70.
    float balance() const { return sprite("arrow.png")->y() - sprite("progress.png")->y(); }

    // Counts from the call, so time already spent since the press has to be taken off what a test
    // expects.
    template <class Overlay>
    double timeUntil() {
        return waitUntil([this] { return find<Overlay>() != nullptr; });
    }
};

TEST_F(TradeTest, TheFirstTradeIsGuidedStepByStep) {
    // openTable would mark the guide as done, so its other steps are taken here directly.
    launchToMenu();
    trade::open(*this);
    wait(0.1);
    EXPECT_TRUE(shows("hand1.png"));
    EXPECT_THAT(buttonOpacities(), ElementsAre(100, 100, 100));

    // A toy that is let go short of the table goes back, and the hand shows the way again.
    const Vec2 box = pointOf(trade::showToy(*this, {0, 0}));
    touchDown(box);
    EXPECT_FALSE(shows("hand1.png"));
    touchUp(box);
    EXPECT_TRUE(shows("hand1.png"));
    EXPECT_THAT(trade::tableToys(*this), testing::IsEmpty());

    trade::offer(*this, {0, 1});
    trade::offer(*this, {0, 2});
    EXPECT_EQ(trade::tableToys(*this).size(), 1U) << "neither the panel nor the trader adds a toy now";
    EXPECT_FALSE(shows("hand1.png"));
    EXPECT_THAT(buttonOpacities(), ElementsAre(100, 255, 100));

    trade::ask(*this);
    EXPECT_THAT(buttonOpacities(), ElementsAre(255, 100, 255));
    EXPECT_FALSE(store().getBool("isDemo"));

    const Stock expected = stockAfterDeal();
    trade::answer(*this, kDeal);
    EXPECT_THAT(buttonOpacities(), ElementsAre(100, 100, 100));
    EXPECT_TRUE(store().getBool("isDemo"));
    EXPECT_EQ(stock(), expected);
    // One copy has gone, but the trader may have given the same toy back, so those are counted in.
    EXPECT_EQ(copiesOf({0, 1}), 2 + std::ranges::count(tradersToys(), Toy{0, 1}));

    trade::waitForOverlay(*this);
    trade::leaveOverlay(*this);
    wait(0.1);
    EXPECT_FALSE(shows("hand1.png"));
    EXPECT_EQ(coins(), 600);
}

TEST_F(TradeTest, ADealSwapsTheToysAndOpensTheOverlay) {
    setDevice(kTallPhone);
    openTable();
    trade::dragToy(*this, {0, 2}, {10, 1000});
    // Dropped at (10, 1000), the toy comes to rest at (175, 630), in the player's half, which ends
    // below 750.
    EXPECT_EQ(trade::tableToys(*this).at(0)->position(), Vec2(175, 630));
    wait(0.8);
    EXPECT_EQ(balance(), -70);
    EXPECT_NEAR(waitUntil([] { return !isPushScene; }), 3.2, 0.05);
    ASSERT_EQ(tradersToys().size(), 1U);
    EXPECT_EQ(balance(), tradersTotal() - 70);

    trade::offer(*this, {0, 2});
    trade::offer(*this, {0, 3});
    EXPECT_EQ(tradersToys().size(), 1U) << "only the first toy is answered unasked";
    // Two copies are on the table, so the panel shows 3 - 2 = 1 while the store still has 3.
    EXPECT_EQ(shownCopiesOf({0, 2}), 1);
    EXPECT_EQ(copiesOf({0, 2}), 3) << "the store gives them up only with the deal";
    trade::ask(*this);
    ASSERT_EQ(tradersToys().size(), 2U);

    const Stock expected = stockAfterDeal();
    // 210 is what the player's three toys are worth. A gain of 150 would store 195; a gain of 100
    // or less stores 100.
    const int gain = tradersTotal() - 210;
    tap("down_btn_2.png");
    EXPECT_EQ(stock(), expected);
    EXPECT_EQ(store().getInt("gCoinWon"), gain > 100 ? gain + 45 : 100);
    EXPECT_NEAR(timeUntil<LCTrade>(), 4.5, 0.05);
    EXPECT_EQ(coins(), 500) << "the overlay pays the deal's coins";
}

/// The store holds the toys on the table until the deal is stored. A deal that it refuses is not made: the table
/// stays as it was before the press, and the same deal can be made once there is room.
TEST_F(TradeTest, ADealThatTheStoreRefusesLeavesTheTableAsItWas) {
    Disk disk;
    openTable();
    constexpr Toy kOffered{0, 2};
    trade::offer(*this, kOffered);
    const auto onTable = trade::tableToys(*this);
    const Stock before = stock();
    disk.fillAfter(0);
    trade::answer(*this, kDeal);
    EXPECT_TRUE(showsText("Oops! That was not saved."));
    // Longer than the 4.5 s from a deal to its overlay, so a missing overlay shows that no deal
    // was made.
    wait(6);
    disk.makeRoom();
    EXPECT_THAT(std::exchange(recorded.errors, {}), testing::SizeIs(1));
    EXPECT_EQ(stock(), before);
    EXPECT_FALSE(find<LCTrade>());
    EXPECT_FALSE(find<TradeRejct>());
    EXPECT_EQ(trade::tableToys(*this), onTable);
    EXPECT_EQ(shownCopiesOf(kOffered), copiesOf(kOffered) - 1);
    EXPECT_THAT(buttonOpacities(), ElementsAre(255, 255, 255));

    const Stock expected = stockAfterDeal();
    trade::answer(*this, kDeal);
    EXPECT_EQ(stock(), expected);
    // 0.8 s of the 4.5 s have passed by the time trade::answer returns.
    EXPECT_NEAR(timeUntil<LCTrade>(), 4.5 - 0.8, 0.05);
}

TEST_F(TradeTest, AGreedyPlayerIsDeniedAndGetsEverythingBackByRefusing) {
    openTable();
    const Stock before = stock();
    // The asks go on until the trader's side is worth more than 230: 30 for the player's toy, 10
    // for it being one toy, and 190 of margin. Beyond that even a deal is denied. The limit of 430
    // in the rules tests adds up alike: 200 + 4 * 10 + 190.
    trade::offer(*this, kCheapToy);
    while (tradersTotal() <= 30 + 10 + 190) trade::ask(*this);
    EXPECT_EQ(balance(), 205);

    const auto onTable = trade::tableToys(*this);
    for (const TradeAnswer wish : {kAsk, kDeal}) {
        trade::answer(*this, wish);
        wait(1);
        EXPECT_TRUE(shows("add_more_pop.png"));
        wait(4);
        EXPECT_EQ(trade::tableToys(*this), onTable);
        EXPECT_FALSE(find<LCTrade>());
    }

    tap("down_btn_0.png");
    EXPECT_EQ(stock(), before);
    EXPECT_NEAR(timeUntil<TradeRejct>(), 3.2, 0.05);
    EXPECT_EQ(store().getInt("gCoinWon"), 0);
}

TEST_F(TradeTest, ADecidedTradeStaysDecided) {
    for (const TradeAnswer decision : {kRefuse, kDeal}) {
        openTable();
        const Stock before = stock();
        for (const Toy toy : {Toy{0, 2}, Toy{0, 3}}) trade::offer(*this, toy);
        const Stock expected = decision == kDeal ? stockAfterDeal() : before;

        // The toy that this asks for is still on its way when the decision falls.
        trade::answer(*this, kAsk);
        trade::answer(*this, decision);
        for (const Sprite* button : sprites("down_btn_")) tap(button);
        trade::dragToy(*this, {0, 0}, {384, 600});
        wait(6);
        // Two toys of the player's and the one that answered the first; the toy asked for last
        // never arrives.
        EXPECT_EQ(trade::tableToys(*this).size(), 3U);
        EXPECT_EQ(stock(), expected);
        EXPECT_EQ(findAll<LCTrade>().size(), decision == kDeal);
        EXPECT_EQ(findAll<TradeRejct>().size(), decision == kRefuse);
    }
}

TEST_F(TradeTest, EachGrantedAskBringsItsOwnToyHoweverCloseTheAsksCome) {
    // The hand that pressed the first ask is back after 0.8 s; the first toy comes 1.0 s after its ask.
    for (const double gap : {0.85, 0.95}) {
        openTable();
        trade::offer(*this, {0, 2});
        ASSERT_EQ(tradersToys().size(), 1U);
        tap("down_btn_1.png");
        wait(gap);
        // Both gaps lie between 0.8 and 1.0 s, so this press comes while the first toy is still on
        // its way. The three toys are one unasked and one for each ask.
        tap("down_btn_1.png");
        wait(4);
        EXPECT_EQ(tradersToys().size(), 3U) << gap << " s apart";
        EXPECT_FALSE(shows("add_more_pop.png")) << "the trader agreed both times";
    }
}

TEST_F(TradeTest, TheTradersHandStaysOnItsButtonsWhenTwoRepliesOverlap) {
    openTable();
    for (const Toy toy : {Toy{0, 2}, Toy{0, 3}}) trade::offer(*this, toy);
    tap("down_btn_1.png");
    wait(1.1);
    tap("down_btn_2.png");
    float lowest = INFINITY;
    for (int frame = 0; frame < 240; ++frame, waitFrames(1)) {
        for (const Sprite* hand : sprites("hand.png")) {
            // Both hands share one picture, so the anchor tells the trader's from the player's.
            const bool comesFromAbove = hand->anchor().y < 0.5f;
            if (comesFromAbove) lowest = std::min(lowest, hand->y());
        }
    }
    // A hand that went past the button would leave a lower value here, and if no hand had shown at
    // all, the infinity would fail the check.
    EXPECT_EQ(lowest, sprite("up_btn_2.png")->y());
}

/// A toy belongs to the finger that lifted it off the panel: another finger's move or lift leaves it be. A trip away
/// puts it back on the panel, where the next touch finds it.
TEST_F(TradeTest, AToyFollowsOnlyTheFingerThatLiftedIt) {
    openTable();
    const Vec2 onTable = pointIn(find<Trade>(), {384, 600});
    const Vec2 elsewhere = pointIn(find<Trade>(), {200, 700});
    touchDown(pointOf(trade::showToy(*this, kCheapToy)));
    touchMove(onTable);
    ASSERT_EQ(trade::tableToys(*this).size(), 1u);
    const Vec2 held = trade::tableToys(*this).front()->position();
    touchDown(elsewhere, 1);
    touchMove(elsewhere + Vec2(60, 60), 1);
    EXPECT_EQ(trade::tableToys(*this).front()->position(), held) << "another finger moved the toy";
    touchUp(elsewhere + Vec2(60, 60), 1);
    touchMove(onTable + Vec2(10, 0));
    EXPECT_NE(trade::tableToys(*this).front()->position(), held) << "another finger's lift took the toy away";
    touchUp(onTable + Vec2(10, 0));
    wait(1.3);
    waitForInput();
    const Stock offered = stock();
    // Leaves out the trader's toy, which comes by itself after the first offer.
    const auto onTheTable = [this] { return trade::tableToys(*this).size() - tradersToys().size(); };

    touchDown(pointOf(trade::showToy(*this, kCheapToy)));
    touchMove(onTable);
    ASSERT_EQ(onTheTable(), 2u);
    goToBackground();
    wait(1);
    returnToForeground();
    wait(1.5);
    EXPECT_EQ(onTheTable(), 1u) << "the toy floats after a trip away";
    EXPECT_EQ(stock(), offered);
    trade::offer(*this, kCheapToy, {300, 600});
    EXPECT_EQ(onTheTable(), 2u);
}

TEST_F(TradeTest, TheOverlayWaitsForTheSettingsPopupToClose) {
    for (const TradeAnswer decision : {kRefuse, kDeal}) {
        openTable();
        trade::offer(*this, {0, 2});
        trade::answer(*this, decision);
        tap("setting_btn.png");
        // Either overlay would be due by now: 3.2 s after a refusal, 4.5 s after a deal.
        wait(8);
        EXPECT_FALSE(find<LCTrade>() || find<TradeRejct>());
        tap("s_close_btn.png");
        trade::waitForOverlay(*this);
        trade::leaveOverlay(*this);
        // The refusal runs first and leaves 500; the deal's 100 is paid on leaving its overlay.
        EXPECT_EQ(coins(), decision == kDeal ? 600 : 500);
    }
}

TEST_F(TradeTest, TheSettingsPopupOpensOnceAndSendsADraggedToyBack) {
    openTable();
    const Stock before = stock();
    const Vec2 table = pointIn(find<Trade>(), {384, 600});
    tap("setting_btn.png");
    touchDown(pointOf(trade::showToy(*this, {0, 0})));
    touchMove(table);
    // With the popup already asked for, the back key must not bring a second one.
    pressBack();
    wait(1);
    touchUp(table);
    EXPECT_EQ(findAll<Setting>().size(), 1U);
    EXPECT_THAT(trade::tableToys(*this), testing::IsEmpty());
    EXPECT_EQ(stock(), before);
}

TEST_F(TradeTest, NeitherSideOfTheTableTakesMoreThanNinetyToys) {
    store().setInt(keyOf(kBestToy), 100);
    openTable();
    // The 91st copy is turned away: 100 - 90 leaves 10 on the panel.
    for (int copy = 0; copy < 91; ++copy) trade::offer(*this, kBestToy);
    EXPECT_EQ(shownCopiesOf(kBestToy), 10);
    // The trader has already answered the first toy, so 89 granted asks fill its half and the rest
    // bring nothing: 90 + 90 = 180.
    for (int wish = 0; wish < 91; ++wish) trade::ask(*this);
    EXPECT_EQ(trade::tableToys(*this).size(), 180U);

    // Ninety toys out of thirty candidates: some have to be received more than once.
    const Stock expected = stockAfterDeal();
    trade::answer(*this, kDeal);
    EXPECT_EQ(stock(), expected);
}

TEST_F(TradeTest, TheSixthDealAsksForARatingAndSoDoesTheNextIfItWasPutOff) {
    openTable();
    std::vector<int> asked;
    for (int deal = 1; deal <= 8; ++deal) {
        trade::makeDeal(*this);
        // The popup comes at the sixth and seventh deals; put off both times, it stays away at the
        // eighth.
        if (find<RateUsPopup>()) {
            asked.push_back(deal);
            tap("lose_tex.png");
            // Popup and overlay each have a lose_tex.png, and dismissing the one must not press
            // the other.
            EXPECT_EQ(sprite("lose_tex.png")->opacity(), 255) << "the overlay lies still under the popup";
        }
        trade::leaveOverlay(*this);
    }
    EXPECT_THAT(asked, ElementsAre(6, 7));
    EXPECT_EQ(store().getInt("RateUsShow"), 5);
    EXPECT_EQ(store().getInt("gRateusCnt"), 2);
    EXPECT_EQ(coins(), 500 + 8 * 100);
}

}  // namespace
}  // namespace brisquel
