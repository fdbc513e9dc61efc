/*
 * Plays the whole app as one long life on one store: the tutorials, the ways between screens, and
 * then the levels of the games. Each chapter picks up the progress that the earlier ones left in
 * the store, so the level loops start from stored counters and not from the first level. take() is
 * the step between scenes that the chapters share, and it checks that the new scene shows just the
 * expected screen. The order of the chapters matters, since later totals include levels that were
 * won on the way.
 */
#include "Classes/PopItTable.h"
#include "Classes/TangramLevels.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/PopItMoves.h"
#include "tests/harness/TangramMoves.h"
#include "tests/harness/TilePairMoves.h"
#include "tests/harness/TradeMoves.h"
#include "tests/harness/WaterMoves.h"
#include "tests/whole/Grownup.h"

namespace brisquel {
namespace {

using enum Place;
using testing::ElementsAre;
using testing::IsSupersetOf;

// take() reads a null button as a press of the back key, so tables and loops can list the key
// among the buttons.
constexpr const char* kBackKey = nullptr;
constexpr const char* kPopItButton = "play_game_1.png";

/// Each chapter begins and ends on the main menu.
class Playthrough : public GameTest, public testing::WithParamInterface<PixelSize> {
protected:
    /// Taps a button or presses the back key, and expects a new scene that shows `screen` and nothing over it.
    void take(const char* button, Place screen) {
        SCOPED_TRACE(format("%s on %s", button ? button : "the back key", describe(placesShown()).c_str()));
        // Holds the old scene weakly, so that its release can be seen. Comparing places would not
        // do: a trade that leads to a new trade shows the same place before and after.
        const std::weak_ptr<Node> left = Director::get().scene()->weak_from_this();
        button ? tap(button) : pressBack();
        waitUntil([&] { return left.expired(); });
        waitForInput();
        // Compared as text, so that a failure prints the names of the screens.
        EXPECT_EQ(describe(placesShown()), describe({screen}));
    }

    // Opens the settings over the current board and leaves through one of their buttons. Water
    // sort is the one board where this taps the settings button; elsewhere the back key opens
    // them. The pause comes before the button is tapped.
    void leaveBySettings(const char* button = "s_home_btn.png", Place screen = Place::Menu) {
        topPlace() == Water ? tap("1b_setting_btn.png") : pressBack();
        wait(1.5);
        take(button, screen);
    }

    // The popup does not come after every trade, so its absence is fine: after the first second
    // the wait ends at once if it is not on top.
    void putRatingOff() {
        wait(1);
        if (topPlace() == RateUs) tap("later_btn.png");
        waitUntil([] { return topPlace() != RateUs; });
    }

    // Has to run on an empty store, because it expects the tutorial screens of water sort and tile
    // pair, and the keys checked at the end must have been set by this play.
    void playTutorials() {
        take(menuButtonOf(Place::Trade), Place::Trade);
        trade::makeDeal(*this);
        take("lose_tex.png", Place::Trade);
        leaveBySettings();

        take(menuButtonOf(PopIt), PopIt);
        popit_moves::pop(*this, 1);
        leaveBySettings();

        take(menuButtonOf(Water), WaterTutorial);
        water_moves::playTutorial(*this);
        leaveBySettings();

        take(menuButtonOf(Tiles), TileTutorial);
        tilepair::playTutorial(*this);
        leaveBySettings();

        take(menuButtonOf(Tangram), Modes);
        take("mode_btn_1", Tangram);
        tangram_moves::winLevel(*this);
        wait(0.5);
        take("tr_next_level_btn.png", Tangram);
        leaveBySettings();

        for (const char* key : {"isDemo", "isPopItDemo", "isWtrSortDemo", "isFTZW5P", "isBblTanDemo"}) {
            EXPECT_TRUE(store().getBool(key)) << key;
        }
    }

    // Ends six trades with a deal and six with a refusal, and leaves each group by the same six
    // ways. Only the replay button differs between the two.
    void takeRoutesFromTrade() {
        take(menuButtonOf(Place::Trade), Place::Trade);
        take(kPopItButton, PopIt);
        take("home_btn.png", Place::Menu);

        // One button leads to a different game after each trade, and both rounds expect the same
        // order from it. A trade added or dropped in this chapter can therefore shift which game
        // is offered.
        for (const auto endTrade : {trade::makeDeal, trade::refuseDeal}) {
            const auto leaveBy = [&](const char* button, Place screen) {
                take(menuButtonOf(Place::Trade), Place::Trade);
                endTrade(*this);
                putRatingOff();
                take(button, screen);
                grownup::goHome(*this);
            };
            // The first trade has had the tangram's turn.
            for (const Place game : {Water, Tiles, Modes}) leaveBy("lc_mini_game_", game);
            leaveBy(kPopItButton, PopIt);
            leaveBy(kBackKey, Place::Menu);
            leaveBy(endTrade == trade::makeDeal ? "lose_tex.png" : "tr_next_level_btn.png", Place::Trade);
        }
    }

    // Each row names the game to win, the button that leaves its win screen, and the screen that
    // must follow. Back leads to the menu from tile pair and tangram, but to the next board from
    // water sort.
    void takeRoutesFromMiniGames() {
        const std::tuple<Place, const char*, Place> waysOnFromAWin[]{
            {PopIt, kBackKey, Place::Menu},           {Water, kBackKey, Water},         {Tiles, kBackKey, Place::Menu},
            {Tiles, "com_btn_hn_0.png", Place::Menu}, {Tangram, kBackKey, Place::Menu}, {Tangram, kPopItButton, PopIt}};
        for (const auto& [game, button, screen] : waysOnFromAWin) {
            grownup::openGame(*this, game);
            grownup::finishLevel(*this);
            wait(2);
            take(button, screen);
            grownup::goHome(*this);
        }

        grownup::openGame(*this, Tiles);
        tilepair::runOutOfTime(*this);
        take("lf_replay_btn.png", Tiles);
        leaveBySettings();

        // The list of modes has two ways out, its own button and the back key, and both must reach
        // the menu.
        for (const char* button : {"back_btn.png", kBackKey}) {
            grownup::openGame(*this, Tangram);
            leaveBySettings("levels_btn.png", Modes);
            take(button, Place::Menu);
        }
    }

    // Numbers run through all the packs, while the store counts from zero: with 2 stored for the
    // first pack, play starts at "LVL 3". The first pass finds the menu and opens the game from
    // there.
    void winAllWaterLevels() {
        const auto videosBefore = std::ranges::count(recorded.hostCalls, "showRewardAd");
        for (int number = store().getInt("gWSPCrntLvl_0") + 1; number <= 1600; ++number) {
            // The end of a pack leads to the menu.
            if (topPlace() == Place::Menu) take(menuButtonOf(Water), Water);
            ASSERT_TRUE(showsText(format("LVL %d", number)));
            water_moves::winLevel(*this);
            water_moves::leaveOverlay(*this);
            // Nothing here checks the sounds, and without this the record would grow through all
            // the levels.
            recorded.sounds.clear();
        }
        EXPECT_THAT(placesShown(), ElementsAre(Place::Menu));
        EXPECT_EQ(store().getInt("gWSPCrntLvl_4"), 300);
        // No level may have needed a rewarded video, so the count of requests has to stay where it
        // was.
        EXPECT_EQ(std::ranges::count(recorded.hostCalls, "showRewardAd"), videosBefore);
    }

    // Plays the modes in order, each from its stored level. After a mode's last level,
    // leaveOverlay() must already have led to the next unfinished mode, since the next check
    // expects that mode's name at once.
    void winAllTangramLevels() {
        grownup::openGame(*this, Tangram);
        for (int mode = 0; mode < tangram::kModeCount; ++mode) {
            for (int index = store().getInt(format("gCrntBblTan_%d", mode)); index < maxLvl[mode]; ++index) {
                ASSERT_THAT(texts(),
                            IsSupersetOf({format("LEVEL %d", index + 1), std::string(tangram::modeName(mode))}));
                tangram_moves::winLevel(*this);
                tangram_moves::leaveOverlay(*this);
            }
        }
        // Two modes have 41 levels, and the matcher needs a separate text for each entry, so
        // "41/41" must appear twice.
        EXPECT_THAT(texts(), IsSupersetOf({"41/41", "41/41", "60/60", "67/67", "51/51", "58/58"}));
        // The six modes have 41 + 41 + 60 + 67 + 51 + 58 = 318 levels. 318 / 8 is 39 in whole
        // numbers, so 44 hints are expected, counting the levels won in earlier chapters.
        EXPECT_EQ(store().getInt("gBTHint"), 5 + 318 / 8);
        EXPECT_EQ(store().getInt("gRateusCnt"), 2);
        take(kBackKey, Place::Menu);
    }

    /// The boards' own coins, and videos, pay for the locked ones.
    void winAllPopItBoards() {
        std::set<int> payouts;
        take(menuButtonOf(PopIt), PopIt);
        for (int board = 0; board < popit::kBoardCount; ++board) {
            SCOPED_TRACE(board);
            popit_moves::choose(*this, board);
            ASSERT_TRUE(shows(format("obj_%d.png", popit::board(board).design)));
            // Read after the board is chosen, so that the price of a locked board does not lower
            // the payout measured below.
            const int coinsBefore = store().getInt("gCoin");
            recorded.sounds.clear();
            popit_moves::winLevel(*this);

            const int paid = store().getInt("gCoin") - coinsBefore;
            payouts.insert(paid);
            // The sounds were cleared just before the win, so the count is for this board alone:
            // 10 bubbles must give 20 pops.
            EXPECT_EQ(timesHeard("sfx-pop3.mp3"), 2 * std::ssize(popit::board(board).bubbles));
            EXPECT_THAT(texts(), IsSupersetOf({format("Earned:    +%d", paid), std::to_string(coinsBefore + paid)}));
            take("pop_it_btn.png", PopIt);
            EXPECT_EQ(whichSubLevel, board);
        }
        // The set is sorted and drops repeats, so this asks for each of the three payouts at least
        // once and for no other.
        EXPECT_THAT(payouts, ElementsAre(75, 100, 125));
        take("home_btn.png", Place::Menu);
    }

    // Starts on the menu and ends there. The store holds the number of levels won: with 150 stored
    // and `last` 151, only "LEVEL 151" is played.
    void winTileLevelsUpTo(int last) {
        grownup::openGame(*this, Tiles);
        wait(0.5);
        for (int number = store().getInt("gLZW5P") + 1; number <= last; ++number) {
            ASSERT_TRUE(showsText(format("LEVEL %d", number)));
            tilepair::winLevel(*this);
            tilepair::leaveOverlay(*this);
        }
        EXPECT_EQ(store().getInt("gLZW5P"), last);
        leaveBySettings();
    }

    void winTileLevelsOfEveryBand() {
        winTileLevelsUpTo(126);
        // The one thing that is not done by hand: the way to the later bands is skipped.
        for (const int index : {150, 175, 200, 300, 400, 500, 700, 1000, 1001}) {
            // Written while the menu is showing, before the game is opened and its level checked.
            // The last entry changes nothing, since winning level 1001 has already stored 1001.
            store().setInt("gLZW5P", index);
            winTileLevelsUpTo(index + 1);
        }
    }
};

// A single test, because separate ones would not be bound to run in this order on one store. The
// slow frame rate leaves fewer frames to run for each simulated second.
TEST_P(Playthrough, OnePlayerGoesFromAnEmptyStoreToTheEndOfEveryGame) {
    setDevice(GetParam());
    setFrameRate(kSlowestFrameRate);
    launchToMenu();
    playTutorials();
    takeRoutesFromTrade();
    takeRoutesFromMiniGames();
    winAllPopItBoards();
    winAllTangramLevels();
    winTileLevelsOfEveryBand();
    winAllWaterLevels();
}

INSTANTIATE_TEST_SUITE_P(, Playthrough, testing::Values(kPhone, kTallPhone),
                         [](const auto& run) { return run.param == kPhone ? "Phone" : "TallPhone"; });

}  // namespace
}  // namespace brisquel
