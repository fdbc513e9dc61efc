// A host that starts the game again in the same process, after a run that it left at any moment.

#include "tests/harness/GameTest.h"
#include "tests/whole/Errands.h"

namespace brisquel {
namespace {

class RelaunchTest : public GameTest {
protected:
    void reach(const Places& goal) {
        std::ranges::find(errands(), goal, &Errand::goal)->approach(*this);
        waitUntil([&] { return placesShown() == goal; });
    }
};

/// Whatever the last run showed, the next one's screens take taps as soon as they are in: the pop-it board's settings
/// close at their first tap, and the board goes home at its first.
TEST_F(RelaunchTest, TheNextRunTakesTapsAtOnce) {
    const std::pair<const char*, std::function<void()>> leftAt[]{
        {"the rate-us popup",
         [this] {
             reach({Place::Trade, Place::Deal, Place::RateUs});
         }},
        {"the theme chooser",
         [this] {
             reach({Place::Water, Place::Themes});
         }},
        {"a cross-fade", [this] { tap("play_game_0.png"); }},
    };
    for (const auto& [what, leave] : leftAt) {
        launchToMenu();
        leave();
        wait(0.5);
        launchToMenu();
        reach({Place::PopIt, Place::Settings});
        waitForInput();
        wait(0.5);
        tap("s_close_btn.png");
        EXPECT_NO_THROW(waitUntil([] { return placesShown() == Places{Place::PopIt}; }, 2)) << "after " << what;
        waitForInput();
        tap("home_btn.png");
        EXPECT_NO_THROW(waitUntil([] { return topPlace() == Place::Menu; }, 3)) << "after " << what;
    }
}

}  // namespace
}  // namespace brisquel
