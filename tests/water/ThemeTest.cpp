/*
 * Checks how tube themes are chosen, bought and shown, from the board's own button and from the
 * settings. Each test begins on the first level, gives itself themes or coins by saving them, and
 * works the chooser by touch. It then compares the saved balance with the coin plate and the
 * locks, or checks that the tubes have changed while their balls have not. Where the board is in
 * front again, a lifted tube shows that touch has come back.
 */
#include "Classes/MainScreen.h"
#include "Classes/Setting.h"
#include "Classes/ThemeWtrSort.h"
#include "tests/harness/ShownBalance.h"
#include "tests/water/WaterTest.h"

namespace brisquel {
namespace {

constexpr const char* kRandom = "h_0_unlock_random_btn.png";
constexpr const char* kVideo = "h_coin_+150_video_btn.png";

class ThemeTest : public WaterTest {
protected:
    void SetUp() override { start(0, 0); }

    static void own(std::initializer_list<int> themes) {
        // Saved under the same keys that a draw writes, so the chooser must be opened after this
        // to show them as owned.
        for (const int theme : themes) store().setBool(format("gWtrTheme_0_%d", theme), true);
    }
    int lockedThemes() const { return std::ssize(sprites("h_lock_btn.png")); }
    static int coins() { return store().getInt("gCoinWtrSort"); }

    // Leaves tube 0 lifted, so a pour from it afterwards would first put it down.
    void expectBoardAnswers() {
        waitForInput();
        tapTube(*this, 0);
        EXPECT_EQ(tube(0)->y(), 870);
    }
};

TEST_F(ThemeTest, TheBoardsButtonReskinsTheTubesWithAnOwnedThemeOnly) {
    own({2});
    openThemeChooser(*this);
    // Theme 1 is not owned and theme 0 is already in use, so neither counts as a change.
    pickTheme(*this, 1);
    pickTheme(*this, 0);
    EXPECT_FALSE(store().getBool("isThemeChange"));
    pickTheme(*this, 2);
    closeThemeChooser(*this);
    EXPECT_EQ(store().getInt("gWtr"), 2);
    // Theme 2 in tubes of three balls: the first number in the name is the theme plus one.
    EXPECT_EQ(tube(0)->picture(), "tube_3_3.png");
    EXPECT_EQ(slotsOf(tube(0))[2]->picture(), "tube_3_3_color_3.png");
    EXPECT_EQ(board(), kFirstLevel);

    expectBoardAnswers();
    wait(0.6);
    EXPECT_FALSE(shows("1theme_btn.png")) << "the first tap takes the button away";
}

TEST_F(ThemeTest, TheSettingsCloseWithTheChooserOnlyAfterAChange) {
    store().setInt("gCoinWtrSort", 150);
    // The settings open only after a board's first tap, and this pour provides it. It also leaves
    // a position that the new theme has to keep.
    pour(*this, 0, 3);
    openSettings(*this);
    openThemeChooser(*this);
    pressBack();
    wait(1);
    ASSERT_TRUE(find<Setting>());

    openThemeChooser(*this);
    tap(kRandom);
    wait(2.5);
    closeThemeChooser(*this);
    EXPECT_FALSE(find<Setting>());
    const int won = store().getInt("gWtr");
    // With none of the themes owned, the draw gives one of 3 to 7.
    EXPECT_TRUE(won >= 3 && won <= 7) << won;
    EXPECT_TRUE(store().getBool(format("gWtrTheme_0_%d", won)));
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(tube(3)->picture(), format("tube_%d_3.png", won + 1));
    EXPECT_EQ(board(), "00 210 212 1 - -");
    expectBoardAnswers();
}

TEST_F(ThemeTest, AVideoPaysForTheLastTheme) {
    own({1, 2, 3, 4, 5, 6, 7});
    // One coin short of the price of 150, so the draw is refused until a video adds 150 and makes
    // 299.
    store().setInt("gCoinWtrSort", 149);
    openThemeChooser(*this);
    pressAndWait(kRandom);
    EXPECT_TRUE(showsText("Not Enough Coins"));
    for (const bool watched : {false, true}) {
        EXPECT_EQ(coins(), 149);
        pressForVideo(kVideo, watched);
    }
    EXPECT_EQ(coins(), 299);
    EXPECT_NEAR(waitUntil([this] { return showsText("299"); }), 1.4, 0.02);

    tap(kRandom);
    EXPECT_NEAR(waitUntil([this] { return lockedThemes() == 0; }), 1.9, 0.04);
    EXPECT_EQ(flgWtr, 8);
    // 299 - 150 = 149. With no theme left to win, the button is dimmed.
    EXPECT_TRUE(showsText("149"));
    EXPECT_EQ(sprite(kRandom)->opacity(), 150);
}

// The plate shows the coins of a video once they have landed on it, whatever else it shows meanwhile: a theme paid
// for while they fly, or the landing of an earlier video's coins.
TEST_F(ThemeTest, ThePlateShowsEachVideosCoinsOnlyOnceTheyHaveLanded) {
    own({1, 2, 3, 4, 5, 6, 7});
    store().setInt("gCoinWtrSort", 150);
    openThemeChooser(*this);
    const auto watchUntil = [this](const std::vector<Flight>& flights, const std::function<bool()>& isDone) {
        EXPECT_EQ(watchBalance(*this, "h_coin_btn.png", "gCoinWtrSort", flights, isDone), std::nullopt);
    };
    const auto watchVideo = [this] {
        tap(kVideo);
        finishVideo(true);
        // finishVideo lets one frame pass after paying, so the flight is timed from one frame
        // earlier and lands 1.4 s after that.
        return Flight{150, now() - kFrame + 1.4};
    };

    tap(kRandom);
    // The draw is under way but not yet paid when the video is asked for, so its price is taken
    // while the video's coins are in the air: 150 + 150 - 150 = 150.
    wait(0.1);
    const Flight first = watchVideo();
    watchUntil({first}, [&] { return now() > first.landsAt + 0.5; });
    ASSERT_EQ(lockedThemes(), 0) << "the draw was paid while the coins flew";
    EXPECT_EQ(coins(), 150);

    const Sprite* video = sprite(kVideo);
    const Flight second = watchVideo();
    // Waits just until the button can be pressed again. The second coins are still flying then, so
    // the third flight overlaps them and both are watched together.
    watchUntil({second}, [video] { return video->isIdle(); });
    const Flight third = watchVideo();
    watchUntil({second, third}, [&] { return now() > third.landsAt + 0.5; });
    EXPECT_EQ(coins(), 450);
    EXPECT_TRUE(showsText("450"));
}

// A draw may spend coins that are still on their way to the plate, which then shows none.
TEST_F(ThemeTest, ThePlateShowsNoLessThanNothingWhenADrawSpendsCoinsStillOnTheirWay) {
    own({1, 2, 3, 4, 5, 6, 7});
    openThemeChooser(*this);
    tap(kVideo);
    wait(0.1);
    // There are no coins yet; the draw can be paid because the video adds 150 in time. The balance
    // is then back at 0 with 150 still flying, and the difference, -150, must not appear on the
    // plate.
    tap(kRandom);
    finishVideo(true);
    for (const double end = now() + 3; now() < end; waitFrames(1)) {
        ASSERT_GE(numberOn(*this, "h_coin_btn.png"), 0) << "at " << now();
    }
    EXPECT_EQ(lockedThemes(), 0);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(numberOn(*this, "h_coin_btn.png"), 0);
}

TEST_F(ThemeTest, ADrawIsPaidOnceAndNotAtAllIfTheChooserClosesFirst) {
    store().setInt("gCoinWtrSort", 200);
    openThemeChooser(*this);
    pressAndWait(kRandom);
    pressBack();
    wait(3);
    EXPECT_EQ(coins(), 200);

    openThemeChooser(*this);
    pressAndWait(kRandom);
    // The second press must not start another draw: the button does not even move, and 200 - 150 =
    // 50 is paid once.
    tap(kRandom);
    EXPECT_TRUE(sprite(kRandom)->isIdle());
    wait(4);
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(lockedThemes(), 7);
}

TEST_F(ThemeTest, ClosingTheChooserDropsTheVideoOfferThatItsButtonStarted) {
    for (const bool byKey : {false, true}) {
        for (const double gap : {0.0, 0.3, 0.68, 1.0}) {
            SCOPED_TRACE(testing::Message() << (byKey ? "back key " : "close button ") << gap);
            start(0, 0);
            videoCoversGame = false;
            openThemeChooser(*this);
            const auto asked = std::ranges::count(recorded.hostCalls, "showRewardAd");
            tap(kVideo);
            wait(gap);
            // Read just before closing, because the gap alone does not tell whether the request
            // has gone out. If it has, one request is right; if not, closing must prevent it.
            const bool isVideoUnderWay = isVideoPlaying();
            if (byKey) {
                pressBack();
            } else {
                tap("hoop_s_close_btn.png");
            }
            wait(1);
            EXPECT_EQ(std::ranges::count(recorded.hostCalls, "showRewardAd") - asked, isVideoUnderWay ? 1 : 0);
            if (isVideoPlaying()) finishVideo(true);
            wait(2);
            EXPECT_FALSE(find<ThemeWtrSort>());
            EXPECT_EQ(coins(), 0) << "a video of a closed chooser pays nothing";
            expectBoardAnswers();
        }
    }
}

TEST_F(ThemeTest, TheSettingsTakeNoTapOnceTheirThemeButtonIsPressed) {
    struct Case {
        const char* name;
        std::function<void()> overlap;
    };
    const Case cases[]{{"close", [this] { tap("s_close_btn.png"); }},
                       {"home", [this] { tap("s_home_btn.png"); }},
                       {"back key", [this] { pressBack(); }}};
    for (const auto& [name, overlap] : cases) {
        for (const double gap : {0.0, 0.2, 0.35}) {
            SCOPED_TRACE(testing::Message() << name << " " << gap);
            start(0, 0);
            own({1, 2});
            // Picks the owned theme that is not in use. Choosing the current one would be no
            // change, and the settings would then stay open.
            const int theme = flgWtr == 1 ? 2 : 1;
            pour(*this, 0, 3);
            openSettings(*this);
            tap("bs_theme_btn.png");
            // The gaps fall between the press on the theme button and the opening of the chooser,
            // when the settings are still in front and could take another tap.
            wait(gap);
            overlap();
            waitFor<ThemeWtrSort>();
            wait(1.5);
            ASSERT_TRUE(find<ThemeWtrSort>()) << "the chooser stays open";
            ASSERT_TRUE(find<Setting>());
            ASSERT_TRUE(find<WtrSort>());
            pickTheme(*this, theme);
            closeThemeChooser(*this);
            EXPECT_FALSE(find<Setting>());
            EXPECT_EQ(tube(0)->picture(), format("tube_%d_3.png", theme + 1));
            expectBoardAnswers();
        }
    }
}

TEST_F(ThemeTest, ABoardThatGoesBeforeItsChooserOpensClearsTheFlag) {
    tap("1theme_btn.png");
    ASSERT_TRUE(isTheme);
    cutTo(MainScreen::createScene());
    waitFrames(1);
    // The flag is set by the tap, before a chooser exists to clear it, so the board has to clear
    // it when it goes.
    EXPECT_FALSE(isTheme);
}

TEST_F(ThemeTest, ASecondBackKeyWhileTheChooserShrinksIsIgnored) {
    openThemeChooser(*this);
    pressBack();
    waitForInput();
    // Touch is back while the chooser is still shrinking, so this key does arrive and must not
    // close it a second time.
    pressBack();
    wait(0.3);
    EXPECT_EQ(timesHeard("pop back.mp3"), 1);
    expectBoardAnswers();
}

}  // namespace
}  // namespace brisquel
