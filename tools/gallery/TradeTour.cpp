/*
 * Plays three trades in a row for their pictures: a guided one that ends in a deal, one of
 * haggling that is refused, and one by a rich player. Each part starts where the one before
 * stopped, so they cannot be reordered or run alone. Fixed waits catch moments of an animation,
 * while loops and waitUntil() follow the game where the number of steps is its own choice.
 */
#include "tests/harness/TradeMoves.h"
#include "tools/gallery/Gallery.h"

namespace brisquel {
namespace {

void shootGuidedTrade(Photographer& player) {
    player.wait(0.55);
    player.shoot("guide_drag");
    trade::offer(player, {0, 2});
    player.tap("down_btn_1.png");
    player.wait(0.55);
    player.shoot("guide_ask");
    player.wait(3.3);
    player.shoot("guide_decide");
    trade::answer(player, kDeal);
    trade::waitForOverlay(player);
    player.shoot("deal");
    player.tap("lose_tex.png");
    player.wait(1.25);
    player.shoot("deal_coins");
    // Waits for the change of scene to begin first. Otherwise waitForInput() could be satisfied by
    // the old scene.
    player.waitUntil([] { return Director::get().isChangingScene(); });
    player.waitForInput();
}

void shootHaggling(Photographer& player) {
    trade::offer(player, {0, 0}, {220, 620});
    trade::offer(player, {1, 1}, {380, 570});
    trade::offer(player, {3, 0}, {530, 630});
    // Asks again until the other side's answer is the wanted one, however many rounds that takes.
    while (!player.shows("add_more_pop.png")) {
        player.wait(1.6);
        trade::answer(player, kAsk);
        player.wait(1.0);
    }
    player.shoot("add_more");
    player.wait(2);
    trade::tapUnlock(player, {3, 13});
    player.wait(1.1);
    player.shoot("table");
    player.pressBack();
    player.wait(1);
    player.shoot("settings");
    // The levers are looked up once, before the first tap, and each is tapped once.
    for (const Sprite* lever : player.sprites("s_on_btn.png")) player.tap(lever);
    player.wait(0.5);
    player.shoot("settings_off");
    player.pressBack();
    player.wait(0.5);
    trade::answer(player, kRefuse);
    trade::waitForOverlay(player);
    player.shoot("refused");
}

void shootRichPlayer(Photographer& player) {
    // The toy whose unlock button shootHaggling() tapped.
    constexpr Toy kBest{3, 13};
    stored::coins.set(88888);
    stored::tradesFinished.set(5);
    stored::toyCount(kBest.category, kBest.index).set(99);
    // Leaves the refused trade only now, so that the next one begins with the values just stored.
    trade::leaveOverlay(player);
    // The copies go down in two rows, the far one first, as a child lines up a collection to show it off.
    const auto place = [](int copy) {
        // Nine places, five in the first row and four in the second, which is set in by 50. Copy 7
        // is in row 1 and column 2, at (440, 545), and copy 9 starts again on the place of copy 0.
        const int row = copy % 9 < 5 ? 0 : 1;
        const int column = copy % 9 - 5 * row;
        return Vec2(190 + 50 * row + 100 * column, 655 - 110 * row);
    };
    // Offers copies until the popup appears. The 99 in store are there so that they do not run out
    // first.
    for (int copy = 0; !player.shows("trade_pop.png"); ++copy) {
        trade::offer(player, kBest, place(copy));
        player.wait(0.55);
    }
    player.shoot("hint");
    player.wait(1);
    trade::answer(player, kDeal);
    trade::waitForOverlay(player);
    player.wait(0.5);
    player.shoot("rate_us");
    // Index 3 is the fourth star in the list.
    player.tap(player.sprites("star_2.png")[3]);
    player.wait(0.6);
    player.shoot("rate_us_stars");
    player.wait(2);
    player.shoot("deal_rich");
}

const Tour kTrade("trade", Tour::Screens, [](Photographer& player) {
    player.launchToMenu();
    trade::open(player);
    shootGuidedTrade(player);
    shootHaggling(player);
    shootRichPlayer(player);
});

}  // namespace
}  // namespace brisquel
