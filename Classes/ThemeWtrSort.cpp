/*
 * Runs the popup in which owned tube themes are selected and locked ones are drawn at random for
 * coins. A tap plays a button's press first and acts afterwards; a draw then runs its roulette,
 * and only `unlock` at its end pays, marks the theme as owned and selects it. The opacity of a
 * lock is what the popup goes by for ownership once the grid is built. Closing runs from
 * `startClosing` through `close` to `handBackInput`, and the destructor steps in if it is cut
 * short.
 */
#include "Classes/ThemeWtrSort.h"

#include "Classes/Chance.h"
#include "Classes/Economy.h"
#include "Classes/RewardedVideo.h"

namespace brisquel {
namespace {

constexpr const char* kBoardPicture = "hoop_s_pop.png";
constexpr int kColumns = 3;
constexpr int kShortageZ = 10;
constexpr float kEntranceDelay = 0.1f;

// Opacities
constexpr int kOwned = 0;          ///< Of a lock.
constexpr int kNothingLeft = 150;  ///< Of the random-unlock button.

}  // namespace

// A change of scene can take the chooser away in the middle of its closing. A new scene sees to the input itself.
ThemeWtrSort::~ThemeWtrSort() {
    // `silencedScene` is set only between `startClosing` and `handBackInput`, so a chooser that
    // closed in full leaves the input alone here. The pointer is compared and not followed.
    if (silencedScene && silencedScene == Director::get().scene()) setGlobalInput(true);
}

void ThemeWtrSort::announceTo(Layer* game) {
    game->expectPicture(kBoardPicture);
}

bool ThemeWtrSort::init() {
    playEffect(kPopupOpenSound);
    isOpen.raise();
    // Read before the grid is built, which puts the selection frame on this theme. `tubeTheme`
    // stays within 0 and 8, so it fits the nine frames.
    flgWtr = selectedTheme = stored::tubeTheme.get();
    buildBoard();
    // Must come before the bottom buttons, as `dimIfAllOwned` looks at the locks made here.
    buildGrid();
    buildBottomButtons();
    rouletteMarker = addSprite(this, "h_lock_playing_btn.png", parkingSpot());
    purse.posCheck({{184, 312}, {400, 400}});
    // Cleared at each opening, so that it is raised again only by a selection made in this one.
    stored::themeChanged.set(false);
    listenForTouches();
    setInputEnabled(true);
    return true;
}

void ThemeWtrSort::buildBoard() {
    addDimmer(this);
    Sprite* board = addSprite(this, kBoardPicture, {384, 540});
    addSprite(board, "1theme_tex_0.png", {board->width() / 2, board->height() - 57});
    closeButton = enter(addSprite(this, "hoop_s_close_btn.png", {630, 1033}), popIn(0.3f));
    purse.addPlate(this);
    enter(addSprite(this, "1pop_0_icon_btn.png", {384, 915}), popIn(kEntranceDelay));
}

void ThemeWtrSort::buildGrid() {
    for (int theme = 0; theme < kThemes; ++theme) {
        // Fills rows of three from the top: theme 5 is in column 2 of row 1, at {154 + 460, 730 -
        // 220}, which is {614, 510}.
        const Vec2 place{154 + 230 * (theme % kColumns), 730 - 220 * (theme / kColumns)};
        frames[theme] = enter(addSprite(this, "h_done_btn.png", place), popIn(kEntranceDelay));
        addCentred(frames[theme], format("h1_theme_0_%d.png", theme));
        locks[theme] = addCentred(frames[theme], "h_lock_btn.png");
        // Theme 0 is open whatever the store holds. Opacity 0 both hides the lock and makes
        // `isLocked` return false.
        if (theme == 0 || stored::themeOwned(theme).get()) locks[theme]->setOpacity(kOwned);
    }
    // Placed after the loop, since it takes its position from a finished frame.
    selectionFrame =
        enter(addSprite(this, "h_select_bg_btn.png", frames[selectedTheme]->position()), popIn(kEntranceDelay));
}

void ThemeWtrSort::buildBottomButtons() {
    videoButton = enter(addSprite(this, "h_coin_+150_video_btn.png", {224, 100}), popIn(kEntranceDelay));
    randomButton = enter(addSprite(this, "h_0_unlock_random_btn.png", {544, 100}), popIn(kEntranceDelay));
    dimIfAllOwned();
    shortageLabel = addLabel(this, "Not Enough Coins", {.font = kWaterFont, .size = 40, .bold = true, .outline = 3},
                             randomButton->position(), kYellow);
    shortageLabel->setZOrder(kShortageZ);
    shortageLabel->setOpacity(0);
}

bool ThemeWtrSort::isLocked(int theme) const {
    return locks[theme]->opacity() != kOwned;
}

std::vector<int> ThemeWtrSort::lockedThemes() const {
    std::vector<int> locked;
    for (int theme = 0; theme < kThemes; ++theme) {
        if (isLocked(theme)) locked.push_back(theme);
    }
    return locked;
}

void ThemeWtrSort::dimIfAllOwned() {
    // The dimming also disables the button, as a tap on it counts only at opacity `kReady`.
    if (lockedThemes().empty()) randomButton->setOpacity(kNothingLeft);
}

void ThemeWtrSort::onKeyReleased(Key key) {
    // A second press of the key is ignored, or `close` would play its sound and run its steps
    // twice.
    if (key != Key::Back || isClosing) return;
    startClosing();
    close();
}

bool ThemeWtrSort::onTouchesBegan(const Touch&) {
    // The opener has read the theme by the time the chooser shrinks, so a later pick would not show.
    if (isClosing) return true;
    if (isTapped(closeButton)) {
        clickedSound();
        startClosing();
        closeButton->run(sequence(press(), call([this] { close(); }), wait(0.1f)));
    } else if (isTapped(videoButton)) {
        pressBottomButton(videoButton, [this] { askForVideo(this, videoButton, [this] { getReward(); }); });
    } else if (isTapped(randomButton) && randomButton->opacity() == kReady && !isDrawing) {
        pressBottomButton(randomButton, [this] { drawRandomTheme(); });
    } else {
        tapGrid();
    }
    return true;
}

void ThemeWtrSort::tapGrid() {
    for (int theme = 0; theme < kThemes; ++theme) {
        // Skips the current theme, so that tapping it neither clicks nor writes to the store.
        if (theme == selectedTheme || isLocked(theme) || !isTapped(frames[theme])) continue;
        clickedSound();
        frames[theme]->run(sequence(scaleTo(0, 0.9f), scaleTo(0.1f, 1), wait(0.1f)));
        return select(theme);
    }
}

void ThemeWtrSort::select(int theme) {
    // Theme and change flag are stored together, so neither can be saved without the other. On a
    // refusal the frame and `selectedTheme` stay on the old theme.
    const bool isStored = stored::together([theme] {
        stored::tubeTheme.set(theme);
        stored::themeChanged.set(true);
    });
    if (!isStored) return;
    selectedTheme = theme;
    selectionFrame->setPosition(frames[theme]->position());
    flgWtr = stored::tubeTheme.get();
}

void ThemeWtrSort::pressBottomButton(Sprite* button, std::function<void()> action) {
    clickedSound();
    // A closing chooser keeps no offer: its video could pay nothing, and its draw would be dropped unpaid.
    const auto offer = [this, action = std::move(action)] {
        if (!isClosing) action();
    };
    // The offer runs after the press and a further 0.3 s, long enough for the player to have
    // closed the chooser meanwhile.
    button->run(sequence(press(1.1f), wait(0.3f), call(offer), wait(0.5f)));
}

void ThemeWtrSort::getReward() {
    purse.earn(economy::kWaterCoinsPerVideo, {384, 500});
}

void ThemeWtrSort::drawRandomTheme() {
    // Only a check: the coins are taken in `unlock`, after the roulette.
    if (stored::waterCoins.get() < economy::kThemePrice) return showShortage();
    const std::vector<int> locked = lockedThemes();
    if (locked.empty()) return;

    isDrawing = true;
    const bool hasChoice = locked.size() > 1;
    // With a choice there are 11 to 15 hops of 0.1 s each; a single locked theme gets one slow
    // hop.
    const int hops = hasChoice ? 10 + randomBelow(5) + 1 : 1;
    std::vector<Action> roulette;
    int target = 0;
    for (int hop = 0; hop < hops; ++hop) {
        // Goes round the locked themes in grid order, and the last hop decides. With 4 locked and
        // 11 hops, the last is hop 10, and 10 % 4 picks the third of them. The result is thus
        // fixed before the marker starts to move.
        target = locked[hop % locked.size()];
        roulette.push_back(sequence(wait(hasChoice ? 0.1f : 0.2f), moveTo(0, frames[target]->position())));
    }
    rouletteMarker->run(sequence(sequence(std::move(roulette)), wait(hasChoice ? 0.2f : 1.0f),
                                 call([this, target] { unlock(target); })));
}

void ThemeWtrSort::showShortage() {
    // Taps during the animation are dropped, so the label always starts from the button. It rises
    // by 75, fades and jumps back unseen.
    if (!shortageLabel->isIdle()) return;
    shortageLabel->run(
        sequence(fadeIn(0.1f), moveBy(0.75f, {0, 75}), fadeOut(0.5f), moveTo(0, randomButton->position()), wait(0.1f)));
}

void ThemeWtrSort::unlock(int theme) {
    // Cleared before the payment, so that the button works again even if the payment fails.
    isDrawing = false;
    park(rouletteMarker);
    // The ownership is written inside the purchase, and on a failure the lock stays on the screen.
    if (!purse.spend(economy::kThemePrice, [theme] { stored::themeOwned(theme).set(true); })) return;
    // Has to precede `dimIfAllOwned`, which would otherwise still count this theme as locked.
    locks[theme]->setOpacity(kOwned);
    logDebug(format("%d %d = %d", 0, theme, stored::themeOwned(theme).get()));
    select(theme);
    dimIfAllOwned();
}

void ThemeWtrSort::startClosing() {
    isClosing = true;
    cancelRewardedVideo(this);
    setInputEnabled(false);
    // Remembered so that the destructor can tell whether the scene with the silenced input is
    // still the one shown.
    silencedScene = Director::get().scene();
}

void ThemeWtrSort::close() {
    // Ends a roulette that is still running, so its `unlock` is never reached and no coins are
    // taken.
    rouletteMarker->stopAllActions();
    playEffect(kPopupCloseSound);
    // The input comes back before the shrinking, so touches can still arrive in the last 0.1 s;
    // `isClosing` stays set to swallow them.
    run(sequence(wait(0.1f), call([this] { handBackInput(); }), scaleTo(0.1f, 0), removeSelf()));
}

void ThemeWtrSort::handBackInput() {
    // Tells the destructor that nothing is left to restore.
    silencedScene = nullptr;
    setInputEnabled(true);
    isOpen.lower();
}

}  // namespace brisquel
