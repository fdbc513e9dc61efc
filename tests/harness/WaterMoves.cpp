/*
 * Plays water sort by reading tubes and colours off the screen and tapping what it finds. Tube
 * numbers come from tubes(), which sorts by position on each call, so they hold only while the
 * tubes stand in their places. For a win, the shown colours become numbered solver tubes,
 * winningPours solves them, and pour carries out one step at a time, each waiting for its tube to
 * rest before the next begins.
 */
#include "tests/harness/WaterMoves.h"

#include <stdexcept>

#include "Classes/LCWtrSort.h"
#include "Classes/Setting.h"
#include "Classes/ThemeWtrSort.h"
#include "Classes/WtrSort.h"
#include "Classes/WtrSortDemo.h"
#include "Classes/WtrSortLevels.h"

namespace brisquel::water_moves {
namespace {

/// By then every piece of a popup has popped in.
constexpr double kPopIn = 0.7;

void waitForRest(Player& player, const Sprite* tube) {
    player.waitUntil([tube] { return tube->isIdle(); });
}

/// The open tubes as the solver takes them. Only empty tubes are locked, and they come last.
std::vector<water::Tube> readOpenTubes(const Player& player) {
    // Colours get numbers in the order in which they are first seen, because the solver takes
    // ints. Tubes showing red, blue and then red again give 0, 1 and 0.
    std::vector<Color> seen;
    std::vector<water::Tube> open;
    for (const std::vector<Color>& colors : shownColors(player)) {
        water::Tube& tube = open.emplace_back();
        for (const Color color : colors) {
            if (std::ranges::count(seen, color) == 0) seen.push_back(color);
            tube.push(static_cast<int>(std::ranges::find(seen, color) - seen.begin()));
        }
    }
    const std::vector<Sprite*> all = tubes(player);
    // Cuts the list at the first locked tube. With none locked, find_if gives the end and the
    // whole list stays. Both lists come from tubes(), so their indexes match.
    open.resize(std::ranges::find_if(all, isLocked) - all.begin());
    return open;
}

}  // namespace

std::vector<Sprite*> tubes(const Player& player) {
    std::vector<Sprite*> found = player.sprites("tube_");
    // Other sprites may share the name prefix; only a tube has slots as children.
    std::erase_if(found, [](const Sprite* each) { return slotsOf(each).empty(); });
    // A lifted tube is still much nearer to its own row than to the next.
    std::ranges::sort(found, [](const Sprite* one, const Sprite* other) {
        // Tubes more than 100 apart in height are in different rows, and the higher one comes
        // first, as y grows upwards. Within a row the order is from left to right.
        return std::abs(one->y() - other->y()) > 100 ? one->y() > other->y() : one->x() < other->x();
    });
    return found;
}

std::vector<ProgressBar*> slotsOf(const Sprite* tube) {
    std::vector<ProgressBar*> slots;
    for (const auto& child : tube->children()) {
        auto* bar = dynamic_cast<ProgressBar*>(child.get());
        // The order of the children is kept, and the readers of colours rely on its running from
        // the bottom up.
        if (bar && bar->picture().starts_with("tube_")) slots.push_back(bar);
    }
    return slots;
}

bool isLocked(const Sprite* tube) {
    return std::ranges::any_of(tube->children(), [](const auto& child) {
        const auto* icon = dynamic_cast<const Sprite*>(child.get());
        // The icon must also be shown: a hidden one does not make the tube locked.
        return icon && icon->picture().ends_with("_tube_video_icon.png") && Player::isShown(icon);
    });
}

std::vector<std::vector<Color>> shownColors(const Player& player) {
    std::vector<std::vector<Color>> shown;
    for (const Sprite* tube : tubes(player)) {
        shown.emplace_back();
        for (const ProgressBar* slot : slotsOf(tube)) {
            // An empty slot is a bar at zero and is skipped, so an empty tube gives an empty list
            // but keeps its place in the result.
            if (slot->percentage() > 0) shown.back().push_back(slot->color());
        }
    }
    return shown;
}

void openBoard(Player& player) {
    player.openFromMenu("mini_game_1.png");
    if (player.find<WtrSortDemo>()) playTutorial(player);
}

void launchToLevel(Player& player, int pack, int level) {
    player.launchToMenu();
    stored::waterTutorialDone.set(true);
    for (int each = 0; each < water::kPackCount; ++each) {
        // Packs before the wanted one are stored as finished and later ones as untouched. For pack
        // 1 and level 4, pack 0 gets its full size, pack 1 gets 4 and the rest get 0. All of it
        // must be stored before the board opens.
        stored::waterProgress(each).set(each < pack ? water::kPackSizes[each] : each == pack ? level : 0);
    }
    openBoard(player);
}

void playTutorial(Player& player) {
    pour(player, 0, 1);
    player.waitFor<WtrSort>();
}

void tapTube(Player& player, int tube) {
    const Sprite* tapped = tubes(player).at(tube);
    player.tap(tapped);
    waitForRest(player, tapped);
}

void startPour(Player& player, int from, int to) {
    tapTube(player, from);
    player.tap(tubes(player).at(to));
}

void pour(Player& player, int from, int to) {
    // Looked up before the first tap, because the numbering goes by position and a pouring tube
    // may be out of its place.
    const Sprite* source = tubes(player).at(from);
    startPour(player, from, to);
    waitForRest(player, source);
}

std::vector<water::Pour> winningPours(const Player& player) {
    // The slots of the first tube give the capacity for the whole board. A board that is already
    // sorted has an empty solution, and that throws too.
    const auto pours = water::solve(readOpenTubes(player), std::ssize(slotsOf(tubes(player).at(0))));
    if (!pours || pours->empty()) throw std::runtime_error("no pour wins this board");
    return *pours;
}

void startWinningPour(Player& player) {
    const std::vector<water::Pour> pours = winningPours(player);
    // Leaving out the last pour is sound because winningPours does not return an empty list.
    for (const auto& [from, to] : std::span(pours).first(pours.size() - 1)) pour(player, from, to);
    startPour(player, pours.back().from, pours.back().to);
}

void winLevel(Player& player) {
    startWinningPour(player);
    player.waitFor<LCWtrSort>();
}

void leaveOverlay(Player& player) {
    player.tap("lc_next_btn.png");
    player.waitUntil([&] { return !player.find<LCWtrSort>(); });
    player.waitForInput();
}

void openSettings(Player& player) {
    const Sprite* button = player.sprite("1b_setting_btn.png");
    player.waitUntil([button] { return button->isIdle(); });
    player.tap(button);
    player.waitFor<Setting>();
    player.wait(kPopIn);
}

void openThemeChooser(Player& player) {
    player.tap(player.find<Setting>() ? "bs_theme_btn.png" : "1theme_btn.png");
    player.waitFor<ThemeWtrSort>();
    player.wait(kPopIn);
}

void pickTheme(Player& player, int theme) {
    player.tap(format("h1_theme_0_%d.png", theme));
}

void closeThemeChooser(Player& player) {
    player.tap("hoop_s_close_btn.png");
    player.waitUntil([&] { return !player.find<ThemeWtrSort>(); });
    player.wait(0.4);
}

}  // namespace brisquel::water_moves
