/*
 * Lists the timing races of the bubble tangram: pairs of inputs, one pressed and one overlapping
 * it, with the preparation before them and what must hold afterwards. The helpers at the top bring
 * the game to the wanted state, and the expectations compare stored progress, balances, sounds and
 * the number of videos asked for. The row functions combine both through row, which adds a
 * currency check to each race, and tangramRaces joins their lists into one. tangramVideoRaces
 * separately builds the rows about lost and late videos. The piece and bubble rows share
 * lastBubble, which the preparation must fill before the tap is performed.
 */
#include "Classes/BubbleJigsaw.h"
#include "Classes/Economy.h"
#include "Classes/Stored.h"
#include "tests/harness/TangramMoves.h"
#include "tests/whole/Races.h"

namespace brisquel::races {
namespace {

using enum Place;
using Prepare = std::function<void(Player&)>;
using Expect = std::function<void(Player&, const Balances&)>;

// The image names double as button identities: Act::tap, shows and sprite all look a button up by
// them, so a renamed image has to be renamed here as well.
constexpr const char* kHint = "b_hint_icon.png";
constexpr const char* kSkip = "skip_lvl_btn.png";
constexpr const char* kSettings = "bbl_setting_btn.png";
constexpr const char* kReplay = "replay_btn.png";
// Settings, the hint offer and the skip offer are all closed by this same image, so the popup that
// is open decides what a tap on it does.
constexpr const char* kClose = "s_close_btn.png";
constexpr const char* kWatchHint = "watch_now_btn.png";
// Differs from the hint offer's watch image, which lets offer() recognise a skip popup that is
// still standing.
constexpr const char* kWatchSkip = "skip_lvl_btn1.png";
constexpr const char* kNext = "tr_next_level_btn.png";
constexpr const char* kPopIt = "play_game_1.png";
constexpr const char* kDouble = "double_btn.png";
constexpr const char* kCollect = "collect_btn.png";
// The button numbers start at 1 and the modes at 0: this button is expected to open mode 0, as
// opensMode(0) checks.
constexpr const char* kOpenMode = "mode_btn_1.png";
constexpr const char* kOtherMode = "mode_btn_2.png";
constexpr const char* kLockedMode = "mode_btn_4_lock.png";
// This is the button on the screen; Act::back() is a separate input and has rows of its own.
constexpr const char* kModesBack = "back_btn.png";

/// The level that the settings errand opens, and the one that the skip offer's errand opens.
constexpr int kSettingsLevel = 1;
// Skip expectations count from here: progress 3 means that nothing was skipped, 4 that one level
// was.
constexpr int kSkipLevel = 3;
// The level behind the win overlay. Since it is counted before the race starts, the overlay's rows
// expect a stored progress of 5.
constexpr int kWonLevel = 4;
/// What the chest holds without a video. It is stored with the level that fills the chest, before any press on it.
using economy::kChestHints;

// Reads the stored stock anew at each call, so a value taken before a step can be compared with
// one taken after it.
int hints() {
    return stored::hints.get();
}

// Positive when the balance grew and negative when it was spent: a stock that goes from 2 to 1
// gives -1. The key has to be present in both sets of balances.
int gained(const Balances& before, const char* key) {
    return balances().at(key) - before.at(key);
}

// Joins several preparations into one that runs them in list order. The steps are captured by
// value, because the result is stored in a race and runs long after the list passed in is gone. No
// step may be an empty function, since calling one throws.
Prepare inTurn(std::vector<Prepare> steps) {
    return [=](Player& player) {
        for (const Prepare& step : steps) step(player);
    };
}

/// A host whose videos are still on their way while the game takes taps.
void slowHost(Player& player) {
    player.videoCoversGame = false;
}

/// The popup or the chest takes taps once its buttons have come in.
void waitForButtons(Player& player) {
    player.wait(0.7);
}

/// The overlay's Next stamps in after its input is on.
void waitForNext(Player& player) {
    // The order of the two conditions matters: the sprite is only looked up once the button is
    // shown. Being idle means that its entrance has finished, so the tap meets a button at rest.
    player.waitUntil([&] { return player.shows(kNext) && player.sprite(kNext)->isIdle(); });
}

/// From the free-hint popup to its level, with no hint left.
void closeHintOffer(Player& player) {
    player.wait(0.7);
    player.tap(kClose);
    player.waitUntil([&] { return topPlace() == Tangram; });
    player.waitForInput();
    // The popup that was just closed made sounds too. Clearing them leaves only the race's own
    // sounds for opensOnePopup to count.
    player.recorded.sounds.clear();
}

/// With no hint left, the hint button opens its popup, and only one popup opens at a time.
void opensOnePopup(Player& player, const Balances& before) {
    EXPECT_EQ(gained(before, "gBTHint"), 0);
    // An upper bound, so a race that ends without the popup's sound also passes; a second popup
    // would be heard as a second sound and fail.
    EXPECT_LE(player.timesHeard("pop open 2.mp3"), 1);
}

// Gives replay something to undo. It moves the piece at index 0, while tapPiece aims at index 1,
// so the rows that use both don't touch the same piece.
void placeFirstPiece(Player& player) {
    tangram_moves::movePiece(player, 0, tangram_moves::solutionOf(0));
}

/// The bubble that the last pop takes, chosen before the press so that a second finger finds the same one.
Vec2 lastBubble;

// Order matters: the pieces are placed first, then the bubbles are popped down to one, and only
// then is the remaining bubble's position read. It is looked up under index 0, and at() throws if
// no bubble is left there.
void popAllButOne(Player& player) {
    tangram_moves::placePieces(player);
    tangram_moves::popBubbles(player, 1);
    lastBubble = Player::pointOf(tangram_moves::bubblesOf(player, 0).at(0));
}

// The rows are built before any preparation has run, so the position can't be passed in as a
// value. The function reads lastBubble when the tap is performed, by which time popAllButOne has
// set it. Both fingers of a double tap therefore aim at one point, even if the first has already
// popped the bubble.
Act tapLastBubble() {
    return Act::tapAt([](const Player&) { return lastBubble; });
}

// Finds its target from the player it is given at the time of the tap, and so follows the board as
// the preparation left it. It needs at least one bubble under index 1.
Act tapPiece() {
    return Act::tapAt([](const Player& player) { return Player::pointOf(tangram_moves::bubblesOf(player, 1).at(0)); });
}

/// The badge on the hint button shows the stock, whenever the board is in front.
void badgeShowsStock(Player& player) {
    // Another screen or a popup in front may hide the badge, so the check passes there without
    // looking.
    if (topPlace() != Tangram) return;
    // An empty stock is shown as a plus sign and not as 0. With one hint left the badge must read
    // 1.
    EXPECT_TRUE(hints() > 0 ? player.showsText(std::to_string(hints())) : player.showsText("+")) << hints();
}

/// A pressed hint button spends one hint, whatever came next.
Expect spendsOneHint() {
    return [](Player& player, const Balances& before) {
        EXPECT_EQ(gained(before, "gBTHint"), -1);
        badgeShowsStock(player);
    };
}

/// The hint popup's video pays one hint when it was watched while its popup stood, and nothing otherwise.
Expect paysTheHint(int hintsGained) {
    return [=](Player& player, const Balances& before) {
        EXPECT_EQ(gained(before, "gBTHint"), hintsGained);
        // A second press on the watch button must not ask for a second video, whether or not the
        // first one paid.
        EXPECT_LE(videosAskedFor(player), 1);
        badgeShowsStock(player);
    };
}

/// A late end, after the request gave up, pays nothing; one before pays once.
void paysAtMostOneHint(Player& player, const Balances& before) {
    // Both outcomes are accepted because the video may end on either side of the moment when the
    // request gives up. The range 0 to 1 still catches a double payment and a lost hint, and the
    // video must have been asked for exactly once.
    EXPECT_GE(gained(before, "gBTHint"), 0);
    EXPECT_LE(gained(before, "gBTHint"), 1);
    EXPECT_EQ(videosAskedFor(player), 1);
    badgeShowsStock(player);
}

/// A skip counts the level once and opens the next, or counts nothing and leaves the level where it was.
Expect skipsOnce(bool mustSkip) {
    return [=](Player& player, const Balances&) {
        // Stored progress and the level on screen are both measured from the starting level. After
        // one skip both stand at 4 and give 1; without a skip both stand at 3 and give 0. A count
        // without the move, or a move without the count, makes the two differ.
        const int counted = stored::tangramProgress(0).get() - kSkipLevel;
        EXPECT_EQ(counted, whichSubLevel - kSkipLevel) << "the level shown is the level counted";
        EXPECT_TRUE(counted == 0 || counted == 1) << counted;
        // Passing false leaves both outcomes open, for races where timing decides; passing true
        // also rules out the 0.
        if (mustSkip) {
            EXPECT_EQ(counted, 1);
        }
        EXPECT_LE(videosAskedFor(player), 1);
    };
}

/// The close button answers once the watch button's press is over, with a tap of its own. Closed, the popup takes its
/// video with it; left open, the video that the child then watches skips the level.
void skipsUnlessClosed(Player& player, const Balances& before) {
    skipsOnce(false)(player, before);
    // The sounds were cleared before the race, so the watch press accounts for one tap sound and
    // an answered close button for the second. Two sounds mean that progress must still be 3, one
    // sound that it must be 4. Without the clearing, earlier taps would spoil the count.
    const bool isClosed = player.timesHeard(kTapSound) == 2;
    EXPECT_EQ(stored::tangramProgress(0).get(), kSkipLevel + (isClosed ? 0 : 1)) << isClosed;
}

// Used where the close button is pressed first. The general skip check runs before the stricter
// ones, which demand that progress stays at 3 and that no video was requested at all.
void skipsNothing(Player& player, const Balances& before) {
    skipsOnce(false)(player, before);
    EXPECT_EQ(stored::tangramProgress(0).get(), kSkipLevel);
    EXPECT_EQ(videosAskedFor(player), 0);
}

/// The last pop wins the level: it is counted once, with its step towards the chest, and no skip is offered over it.
void countsTheWinOnce(Player& player, const Balances&) {
    // Level 1 has been won, so the stored progress is 2. A pop counted twice would give 3 here, or
    // a chest progress of 2 below.
    EXPECT_EQ(stored::tangramProgress(0).get(), kSettingsLevel + 1);
    EXPECT_EQ(stored::hintChestProgress.get(), 1);
    EXPECT_EQ(videosAskedFor(player), 0);
}

/// Next leads to the level after the one won; the progress was counted when the overlay opened.
void nextLeadsOn(Player&, const Balances&) {
    EXPECT_EQ(topPlace(), Tangram);
    EXPECT_EQ(stored::tangramProgress(0).get(), kWonLevel + 1);
    EXPECT_EQ(whichSubLevel, kWonLevel + 1);
}

/// The button pressed first decides to which screen the overlay leads.
Expect leadsTo(Place screen) {
    // Only the first of the places shown is compared, so a popup listed after it doesn't matter.
    // Both sides go through describe, which lets a failure name the screens. At least one place
    // must be shown.
    return [=](Player&, const Balances&) { EXPECT_EQ(describe({placesShown().front()}), describe({screen})); };
}

/// The chest pays once: two hints for a video watched to the end, one otherwise, of which the one came with the level.
Expect chestPays(int hintsInChest) {
    return [=](Player& player, const Balances& before) {
        // The chest's basic content is already in the balance before the press, so it is
        // subtracted from the total. If kChestHints is 1, chestPays(2) expects a gain of 1 and
        // chestPays(1) a gain of 0.
        EXPECT_EQ(gained(before, "gBTHint"), hintsInChest - kChestHints);
        EXPECT_LE(videosAskedFor(player), 1);
    };
}

// For videos that are broken off or end late, where either total is right. If kChestHints is 1, a
// gain of 0 or 1 passes, so the basic content is never taken back and the bonus never comes twice.
void chestPaysOnce(Player& player, const Balances& before) {
    EXPECT_GE(gained(before, "gBTHint"), 1 - kChestHints);
    EXPECT_LE(gained(before, "gBTHint"), 2 - kChestHints);
    EXPECT_EQ(videosAskedFor(player), 1);
}

/// A chosen mode opens its level; nothing else is counted.
Expect opensMode(int mode) {
    return [=](Player&, const Balances&) {
        EXPECT_EQ(topPlace(), Tangram);
        // The mode of the first tap must win: a second finger on another mode button must not
        // change the index.
        EXPECT_EQ(whichBblLevel, mode);
        EXPECT_EQ(whichLevel, kTangramGame);
    };
}

/// The bubble tangram pays in hints only, and its buttons that lead elsewhere pay nothing on the way.
void paysNoCoinsOrGems(const Balances& before) {
    for (const char* key : {"gCoin", "gCoinWtrSort", "gGems"}) EXPECT_EQ(gained(before, key), 0) << key;
}

// Builds one race and wraps its expectation so that the coin and gem check runs first. A row
// without an expectation of its own is still held to that check. Failures there don't stop the
// race's own checks, so both are reported. An empty prepare is handed on as it is.
Race row(std::string name, Places at, Act press, Act overlap, double window, Prepare prepare = {}, Expect expect = {}) {
    Expect checks = [expect = std::move(expect)](Player& player, const Balances& before) {
        paysNoCoinsOrGems(before);
        if (expect) expect(player, before);
    };
    return {std::move(name), std::move(at),      std::move(press), std::move(overlap),
            window,          std::move(prepare), std::move(checks)};
}

// A tap on an open mode must lead to mode 0 whatever follows it. A locked mode leads nowhere, so
// an open mode tapped after it must still open. The rows that start with the back button, and the
// one with two taps on the locked mode, have only the currency check.
std::vector<Race> modeRows() {
    return {
        row("modes: mode, mode", {Modes}, Act::tap(kOpenMode), Act::tap(kOpenMode), 0.4, {}, opensMode(0)),
        row("modes: mode, other mode", {Modes}, Act::tap(kOpenMode), Act::tap(kOtherMode), 0.4, {}, opensMode(0)),
        row("modes: mode, locked", {Modes}, Act::tap(kOpenMode), Act::tap(kLockedMode), 0.4, {}, opensMode(0)),
        row("modes: mode, back button", {Modes}, Act::tap(kOpenMode), Act::tap(kModesBack), 0.4, {}, opensMode(0)),
        row("modes: mode, back", {Modes}, Act::tap(kOpenMode), Act::back(), 0.4, {}, opensMode(0)),
        row("modes: mode, away", {Modes}, Act::tap(kOpenMode), Act::away(), 0.4, {}, opensMode(0)),
        row("modes: locked, mode", {Modes}, Act::tap(kLockedMode), Act::tap(kOpenMode), 1.4, {}, opensMode(0)),
        row("modes: locked, locked", {Modes}, Act::tap(kLockedMode), Act::tap(kLockedMode), 1.4),
        row("modes: back button, mode", {Modes}, Act::tap(kModesBack), Act::tap(kOpenMode), 0.4),
        row("modes: back button, back", {Modes}, Act::tap(kModesBack), Act::back(), 0.4),
        row("modes: back button, away", {Modes}, Act::tap(kModesBack), Act::away(), 0.4),
    };
}

// The tutorial rows start on the bare board and need no preparation. The board rows start with the
// settings popup on top, so each of their preparations begins by closing it, which also sets the
// hint stock. The rows with no hint left start under the hint offer and use closeHintOffer, which
// leaves the stock alone. In those, a tap on the hint button opens a popup and spends nothing.
std::vector<Race> boardRows() {
    const Places board{Tangram, Settings};
    const Prepare onBoard = closeTangramSettings;
    // The settings popup must be gone before the piece can be moved, hence this order.
    const Prepare withPiecePlaced = inTurn({closeTangramSettings, placeFirstPiece});
    return {
        row("tutorial: hint, hint", {Tangram}, Act::tap(kHint), Act::tap(kHint), 1.4, {}, spendsOneHint()),
        row("tutorial: hint, piece", {Tangram}, Act::tap(kHint), tapPiece(), 0.4, {}, spendsOneHint()),
        row("tutorial: settings, piece", {Tangram}, Act::tap(kSettings), tapPiece(), 0.4),
        row("tutorial: piece, back", {Tangram}, tapPiece(), Act::back(), 0.1),
        row("board: hint, hint", board, Act::tap(kHint), Act::tap(kHint), 1.4, onBoard, spendsOneHint()),
        row("board: hint, skip", board, Act::tap(kHint), Act::tap(kSkip), 0.4, onBoard, spendsOneHint()),
        row("board: hint, settings", board, Act::tap(kHint), Act::tap(kSettings), 0.4, onBoard, spendsOneHint()),
        row("board: hint, back", board, Act::tap(kHint), Act::back(), 0.4, onBoard, spendsOneHint()),
        row("board: hint, away", board, Act::tap(kHint), Act::away(), 0.4, onBoard, spendsOneHint()),
        row("board: hint, piece", board, Act::tap(kHint), tapPiece(), 0.4, onBoard, spendsOneHint()),
        row("board: skip, skip", board, Act::tap(kSkip), Act::tap(kSkip), 0.4, onBoard),
        row("board: skip, hint", board, Act::tap(kSkip), Act::tap(kHint), 0.4, onBoard, spendsOneHint()),
        row("board: skip, settings", board, Act::tap(kSkip), Act::tap(kSettings), 0.4, onBoard),
        row("board: skip, back", board, Act::tap(kSkip), Act::back(), 0.4, onBoard),
        row("board: skip, away", board, Act::tap(kSkip), Act::away(), 0.4, onBoard),
        row("board: skip, piece", board, Act::tap(kSkip), tapPiece(), 0.4, onBoard),
        row("board: settings, settings", board, Act::tap(kSettings), Act::tap(kSettings), 0.4, onBoard),
        row("board: settings, skip", board, Act::tap(kSettings), Act::tap(kSkip), 0.4, onBoard),
        row("board: settings, hint", board, Act::tap(kSettings), Act::tap(kHint), 0.4, onBoard, spendsOneHint()),
        row("board: settings, back", board, Act::tap(kSettings), Act::back(), 0.4, onBoard),
        row("board: settings, away", board, Act::tap(kSettings), Act::away(), 0.4, onBoard),
        row("board, no hint left: hint, hint", {Tangram, HintOffer}, Act::tap(kHint), Act::tap(kHint), 0.4,
            closeHintOffer, opensOnePopup),
        row("board, no hint left: hint, skip", {Tangram, HintOffer}, Act::tap(kHint), Act::tap(kSkip), 0.4,
            closeHintOffer, opensOnePopup),
        row("board, no hint left: hint, settings", {Tangram, HintOffer}, Act::tap(kHint), Act::tap(kSettings), 0.4,
            closeHintOffer, opensOnePopup),
        row("board, no hint left: hint, back", {Tangram, HintOffer}, Act::tap(kHint), Act::back(), 0.4, closeHintOffer,
            opensOnePopup),
        row("board: replay, replay", board, Act::tap(kReplay), Act::tap(kReplay), 0.4, withPiecePlaced),
        row("board: replay, piece", board, Act::tap(kReplay), tapPiece(), 0.4, withPiecePlaced),
        row("board: replay, hint", board, Act::tap(kReplay), Act::tap(kHint), 0.4, withPiecePlaced, spendsOneHint()),
        row("board: replay, skip", board, Act::tap(kReplay), Act::tap(kSkip), 0.4, withPiecePlaced),
        row("board: replay, back", board, Act::tap(kReplay), Act::back(), 0.4, withPiecePlaced),
        row("board: piece, hint", board, tapPiece(), Act::tap(kHint), 0.1, onBoard, spendsOneHint()),
        row("board: piece, settings", board, tapPiece(), Act::tap(kSettings), 0.1, onBoard),
        row("board: last pop, last pop", board, tapLastBubble(), tapLastBubble(), 1.0,
            inTurn({closeTangramSettings, popAllButOne}), countsTheWinOnce),
        row("board: last pop, skip", board, tapLastBubble(), Act::tap(kSkip), 1.0,
            inTurn({closeTangramSettings, popAllButOne}), countsTheWinOnce),
        row("board: last pop, settings", board, tapLastBubble(), Act::tap(kSettings), 1.0,
            inTurn({closeTangramSettings, popAllButOne}), countsTheWinOnce),
        row("board: last pop, hint", board, tapLastBubble(), Act::tap(kHint), 1.0,
            inTurn({closeTangramSettings, popAllButOne}), countsTheWinOnce),
        row("board: last pop, back", board, tapLastBubble(), Act::back(), 1.0,
            inTurn({closeTangramSettings, popAllButOne}), countsTheWinOnce),
        row("board: last pop, away", board, tapLastBubble(), Act::away(), 1.0,
            inTurn({closeTangramSettings, popAllButOne}), countsTheWinOnce),
    };
}

std::vector<Race> hintOfferRows() {
    const Places offer{Tangram, HintOffer};
    const Prepare slow = inTurn({waitForButtons, slowHost});
    return {
        row("hint offer: watch, close", offer, Act::tap(kWatchHint), Act::tap(kClose), 0.5, slow, paysTheHint(0)),
        row("hint offer: watch, watch", offer, Act::tap(kWatchHint), Act::tap(kWatchHint), 0.5, slow, paysTheHint(1)),
        row("hint offer: watch, back", offer, Act::tap(kWatchHint), Act::back(), 0.5, slow, paysTheHint(1)),
        row("hint offer: watch, away", offer, Act::tap(kWatchHint), Act::away(), 0.5, slow, paysTheHint(1)),
        row("hint offer: watch, video ends", offer, Act::tap(kWatchHint), Act::videoEnds(true), 3.9, slow,
            paysTheHint(1)),
        row("hint offer: watch, video broken off", offer, Act::tap(kWatchHint), Act::videoEnds(false), 3.9, slow,
            paysTheHint(0)),
        row("hint offer: watch, video ends after the wait", offer, Act::tap(kWatchHint), Act::videoEnds(true), 6.0,
            slow, paysAtMostOneHint),
        row("hint offer: watch, back after the wait", offer, Act::tap(kWatchHint), Act::back(), 6.0, slow,
            paysAtMostOneHint),
        row("hint offer: close, watch", offer, Act::tap(kClose), Act::tap(kWatchHint), 1.3, waitForButtons,
            paysTheHint(0)),
        row("hint offer: close, close", offer, Act::tap(kClose), Act::tap(kClose), 1.3, waitForButtons, paysTheHint(0)),
        row("hint offer: close, back", offer, Act::tap(kClose), Act::back(), 1.3, waitForButtons, paysTheHint(0)),
        row("hint offer: close, away", offer, Act::tap(kClose), Act::away(), 1.3, waitForButtons, paysTheHint(0)),
    };
}

// Follows the hint offer's pattern, with progress in place of the hint stock. Watch followed by
// close is the row where either button may have the last word, so its expectation first finds out
// which one did.
std::vector<Race> skipOfferRows() {
    const Places offer{Tangram, SkipOffer};
    const Prepare slow = inTurn({waitForButtons, slowHost});
    // Clears the sounds last, after the popup has come in, so that skipsUnlessClosed hears only
    // the taps of the race.
    const Prepare slowAndHeard = inTurn({slow, [](Player& player) { player.recorded.sounds.clear(); }});
    return {
        row("skip offer: watch, close", offer, Act::tap(kWatchSkip), Act::tap(kClose), 0.6, slowAndHeard,
            skipsUnlessClosed),
        row("skip offer: watch, watch", offer, Act::tap(kWatchSkip), Act::tap(kWatchSkip), 1.0, slow, skipsOnce(true)),
        row("skip offer: watch, back", offer, Act::tap(kWatchSkip), Act::back(), 0.6, slow, skipsOnce(true)),
        row("skip offer: watch, away", offer, Act::tap(kWatchSkip), Act::away(), 0.6, slow, skipsOnce(true)),
        row("skip offer: watch, video ends", offer, Act::tap(kWatchSkip), Act::videoEnds(true), 3.9, slow,
            skipsOnce(true)),
        row("skip offer: watch, video broken off", offer, Act::tap(kWatchSkip), Act::videoEnds(false), 3.9, slow,
            skipsOnce(false)),
        row("skip offer: watch, video ends after the wait", offer, Act::tap(kWatchSkip), Act::videoEnds(true), 6.0,
            slow, skipsOnce(false)),
        row("skip offer: close, watch", offer, Act::tap(kClose), Act::tap(kWatchSkip), 1.3, waitForButtons,
            skipsNothing),
        row("skip offer: close, close", offer, Act::tap(kClose), Act::tap(kClose), 1.3, waitForButtons, skipsNothing),
        row("skip offer: close, back", offer, Act::tap(kClose), Act::back(), 1.3, waitForButtons, skipsNothing),
    };
}

// On the plain overlay the first press decides: Next leads to level 5, the other button to PopIt
// and back to the menu. For the chest, collecting first fixes the smaller payment, even if the
// double button is tapped afterwards. Doubling first fixes the larger one, unless the video is
// broken off or its end falls in the longer window, where chestPaysOnce accepts both.
std::vector<Race> overlayRows() {
    const Places won{Tangram, TangramWon};
    const Places chest{Tangram, TangramWon, Chest};
    const Places rating{Tangram, TangramWon, RateUs};
    // Only the rows that end the video themselves, or wait past it, need the slow host; the other
    // chest rows just wait for the buttons.
    const Prepare slow = inTurn({waitForButtons, slowHost});
    return {
        row("won: next, next", won, Act::tap(kNext), Act::tap(kNext), 0.4, waitForNext, nextLeadsOn),
        row("won: next, pop it", won, Act::tap(kNext), Act::tap(kPopIt), 0.4, waitForNext, nextLeadsOn),
        row("won: next, back", won, Act::tap(kNext), Act::back(), 0.4, waitForNext, nextLeadsOn),
        row("won: next, away", won, Act::tap(kNext), Act::away(), 0.4, waitForNext, nextLeadsOn),
        row("won: pop it, pop it", won, Act::tap(kPopIt), Act::tap(kPopIt), 1.4, waitForNext, leadsTo(PopIt)),
        row("won: pop it, next", won, Act::tap(kPopIt), Act::tap(kNext), 1.4, waitForNext, leadsTo(PopIt)),
        row("won: pop it, back", won, Act::tap(kPopIt), Act::back(), 1.4, waitForNext, leadsTo(PopIt)),
        row("won: back, next", won, Act::back(), Act::tap(kNext), 1.0, waitForNext, leadsTo(Menu)),
        row("won: back, back", won, Act::back(), Act::back(), 1.0, waitForNext, leadsTo(Menu)),
        row("chest: collect, collect", chest, Act::tap(kCollect), Act::tap(kCollect), 2.4, waitForButtons,
            chestPays(1)),
        row("chest: collect, double", chest, Act::tap(kCollect), Act::tap(kDouble), 2.4, waitForButtons, chestPays(1)),
        row("chest: collect, back", chest, Act::tap(kCollect), Act::back(), 2.4, waitForButtons, chestPays(1)),
        row("chest: collect, away", chest, Act::tap(kCollect), Act::away(), 2.4, waitForButtons, chestPays(1)),
        row("chest: double, double", chest, Act::tap(kDouble), Act::tap(kDouble), 0.5, waitForButtons, chestPays(2)),
        row("chest: double, collect", chest, Act::tap(kDouble), Act::tap(kCollect), 0.5, waitForButtons, chestPays(2)),
        row("chest: double, back", chest, Act::tap(kDouble), Act::back(), 0.5, waitForButtons, chestPays(2)),
        row("chest: double, away", chest, Act::tap(kDouble), Act::away(), 0.5, waitForButtons, chestPays(2)),
        row("chest: double, next", chest, Act::tap(kDouble), Act::tap(kNext), 0.5, waitForButtons, chestPays(2)),
        row("chest: double, video ends", chest, Act::tap(kDouble), Act::videoEnds(true), 3.9, slow, chestPays(2)),
        row("chest: double, video broken off", chest, Act::tap(kDouble), Act::videoEnds(false), 3.9, slow,
            chestPaysOnce),
        row("chest: double, video ends after the wait", chest, Act::tap(kDouble), Act::videoEnds(true), 6.0, slow,
            chestPaysOnce),
        row("chest: double, back after the wait", chest, Act::tap(kDouble), Act::back(), 6.0, slow, chestPaysOnce),
        row("chest under rate us: later, collect", {Tangram, TangramWon, Chest, RateUs}, Act::tap("later_btn.png"),
            Act::tap(kCollect), 0.8, waitForButtons,
            [](Player& player, const Balances& before) {
                // An upper bound only: collecting may add nothing beyond the chest's basic
                // content, and with no video asked for there can be no bonus.
                EXPECT_LE(gained(before, "gBTHint"), 1 - kChestHints);
                EXPECT_EQ(videosAskedFor(player), 0);
            }),
        row("chest under rate us: rate, double", {Tangram, TangramWon, Chest, RateUs}, Act::tap("rate_btn.png"),
            Act::tap(kDouble), 0.8, waitForButtons,
            [](Player& player, const Balances& before) {
                EXPECT_EQ(gained(before, "gBTHint"), 0) << "the chest takes no choice under the popup";
                EXPECT_EQ(videosAskedFor(player), 0);
                // The rate button must still do its own work exactly once while the second finger
                // is on the chest below.
                EXPECT_EQ(hostCalls(player, "startReviewFlow"), 1);
            }),
        row("won, rate us: rate, next", rating, Act::tap("rate_btn.png"), Act::tap(kNext), 0.8, waitForButtons,
            [](Player& player, const Balances&) { EXPECT_EQ(hostCalls(player, "startReviewFlow"), 1); }),
        row("won, rate us: later, pop it", rating, Act::tap("later_btn.png"), Act::tap(kPopIt), 0.8, waitForButtons),
        row("won, rate us: later, back", rating, Act::tap("later_btn.png"), Act::back(), 0.8, waitForButtons),
    };
}

// A kill, and the first frame back from a video

/// The last pop's level is counted with its step towards the chest, or neither is.
void countedWithItsChestStep(Player&, const Balances&) {
    // Progress 1 gives 0 and needs a chest progress of 0; progress 2 gives 1 and needs 1.
    // Comparing the two catches a kill that falls between the two writes, which would leave one of
    // them behind.
    const int counted = stored::tangramProgress(0).get() - kSettingsLevel;
    EXPECT_TRUE(counted == 0 || counted == 1) << counted;
    EXPECT_EQ(stored::hintChestProgress.get(), counted);
}

/// The won level was counted when the overlay opened.
void wonLevelCounted(Player&, const Balances&) {
    EXPECT_EQ(stored::tangramProgress(0).get(), kWonLevel + 1);
}

/// No video was watched: the offer paid nothing and skipped nothing.
void noVideoPaid(Player&, const Balances& before) {
    EXPECT_EQ(gained(before, "gBTHint"), 0);
    EXPECT_EQ(stored::tangramProgress(0).get(), kSkipLevel);
}

// The second input is a kill, so what has been stored is what counts. None of these expectations
// looks at the screen: they read stored progress and balances, and chestPays also the number of
// videos asked for. Passing kChestHints to chestPays makes the expected gain 0, because a video
// cut short by the kill must add nothing while the chest's content stays.
std::vector<Race> killRows() {
    const Places board{Tangram, Settings};
    const Places won{Tangram, TangramWon};
    const Places chest{Tangram, TangramWon, Chest};
    const Act kill = Act::kill();
    return {
        row("board: last pop, kill", board, tapLastBubble(), kill, 2.0, inTurn({closeTangramSettings, popAllButOne}),
            countedWithItsChestStep),
        row("won: next, kill", won, Act::tap(kNext), kill, 0.4, waitForNext, wonLevelCounted),
        row("won: pop it, kill", won, Act::tap(kPopIt), kill, 1.4, waitForNext, wonLevelCounted),
        row("won: back, kill", won, Act::back(), kill, 1.0, waitForNext, wonLevelCounted),
        row("chest: collect, kill", chest, Act::tap(kCollect), kill, 2.4, waitForButtons, chestPays(kChestHints)),
        row("chest: double, kill", chest, Act::tap(kDouble), kill, 0.5, waitForButtons, chestPays(kChestHints)),
        row("hint offer: watch, kill", {Tangram, HintOffer}, Act::tap(kWatchHint), kill, 0.5, waitForButtons,
            [](Player&, const Balances& before) { EXPECT_EQ(gained(before, "gBTHint"), 0); }),
        row("skip offer: watch, kill", {Tangram, SkipOffer}, Act::tap(kWatchSkip), kill, 0.6, waitForButtons,
            noVideoPaid),
    };
}

// Here the second input comes after the video has been watched, so the reward is already earned
// and closing or leaving can't take it away. Compare the hint offer: closing while the video is
// pending pays 0, closing after it pays 1. The host isn't slowed in these rows.
std::vector<Race> videoEndRows() {
    const Places hintOffer{Tangram, HintOffer};
    const Places skipOffer{Tangram, SkipOffer};
    const Places chest{Tangram, TangramWon, Chest};
    // Wraps the second input so that it is held back until after the video, which keeps the rows
    // below readable.
    const auto then = [](Act act) { return Act::afterVideo(std::move(act)); };
    return {
        row("hint offer: watch, video watched, then close", hintOffer, Act::tap(kWatchHint), then(Act::tap(kClose)),
            0.5, waitForButtons, paysTheHint(1)),
        row("hint offer: watch, video watched, then back", hintOffer, Act::tap(kWatchHint), then(Act::back()), 0.5,
            waitForButtons, paysTheHint(1)),
        row("skip offer: watch, video watched, then close", skipOffer, Act::tap(kWatchSkip), then(Act::tap(kClose)),
            0.6, waitForButtons, skipsOnce(true)),
        row("skip offer: watch, video watched, then back", skipOffer, Act::tap(kWatchSkip), then(Act::back()), 0.6,
            waitForButtons, skipsOnce(true)),
        row("chest: double, video watched, then collect", chest, Act::tap(kDouble), then(Act::tap(kCollect)), 0.5,
            waitForButtons, chestPays(2)),
        row("chest: double, video watched, then next", chest, Act::tap(kDouble), then(Act::tap(kNext)), 0.5,
            waitForButtons, chestPays(2)),
        row("chest: double, video watched, then back", chest, Act::tap(kDouble), then(Act::back()), 0.5, waitForButtons,
            chestPays(2)),
    };
}

}  // namespace

void closeTangramSettings(Player& player) {
    // Leaves a known stock with more than one hint in it: a race that spends one ends at 1, so the
    // badge shows a number, and a second hint spent by mistake would show up as -2.
    stored::hints.set(2);
    // Looks the close button up without asking first whether it is shown, so the settings popup
    // must already be up when this is called.
    player.waitUntil([&] { return player.sprite(kClose)->isIdle(); });
    player.tap(kClose);
    player.waitUntil([&] { return topPlace() == Place::Tangram; });
    // A short pause before input is awaited, so that the race doesn't start in the same moment in
    // which the popup leaves.
    player.wait(0.2);
    player.waitForInput();
}

namespace {

/// Opens the button's popup from the board and presses its watch button. A skip offer that its lost video left
/// standing, the child closes first.
VideoButton offer(const std::string& name, const char* button, const char* watch,
                  std::function<int(const Player&)> held) {
    return {name,
            [button, watch](Player& player) {
                if (player.shows(kWatchSkip)) {
                    perform(player, Act::tap(kClose));
                    // Gives the closing popup time to leave; otherwise the next tap could fall on
                    // it and not on the board's button.
                    player.wait(1.5);
                }
                perform(player, Act::tap(button));
                // The watch button has to come in before it can be tapped.
                player.wait(2.0);
                perform(player, Act::tap(watch));
            },
            std::move(held), per(1)};
}

}  // namespace

std::vector<VideoRace> tangramVideoRaces() {
    std::vector<VideoRace> rows;
    const VideoButton hint = offer("hint", kHint, kWatchHint, [](const Player&) { return hints(); });
    // Its reward is the stored progress of the current mode. The mode is read at each call, so the
    // value follows whichBblLevel and isn't fixed when the rows are built.
    VideoButton skip =
        offer("skip", kSkip, kWatchSkip, [](const Player&) { return stored::tangramProgress(whichBblLevel).get(); });
    // A paid skip opens the next level, unlike a paid hint, which leaves the child on the same
    // board.
    skip.leavesTheScreen = true;
    // Each popup keeps the other's button from the finger.
    addVideoRows(rows, "board, no hint left", {Tangram, HintOffer}, closeHintOffer, {hint, skip}, 60, false);
    // The hint's video is lost, and the child opens an offer and closes it unused: the video, watched to its end after
    // all, still pays, since no other has been asked for.
    for (const auto& [name, opened] : {std::pair("skip", kSkip), std::pair("hint", kHint)}) {
        // The race captures everything by value, the hint button included, because it runs after
        // this loop and this function have ended.
        rows.push_back(
            {format("board, no hint left: hint lost, %s offer opened and closed, hint watched after all", name),
             {Tangram, HintOffer},
             closeHintOffer,
             [=](Player& player) {
                 const int before = hints();
                 hint.press(player);
                 player.waitUntil([&] { return player.isVideoPlaying(); });
                 // Long enough for the request to count as lost before the child opens the next
                 // offer.
                 player.wait(6);
                 perform(player, Act::tap(opened));
                 player.wait(2);
                 perform(player, Act::tap(kClose));
                 player.wait(1.5);
                 player.finishVideo(true);
                 player.wait(3);
                 EXPECT_EQ(hints() - before, 1) << "closing an offer threw the hint's video away";
                 // Stored progress and the level shown must still agree, so the late video was not
                 // taken for a skip, even when the skip offer was the one opened.
                 EXPECT_EQ(stored::tangramProgress(0).get(), whichSubLevel);
                 EXPECT_EQ(videosAskedFor(player), 1);
             }});
    }
    // The chest is already on screen, so the press is a single tap with no popup to open first,
    // unlike the buttons made by offer().
    const VideoButton doubleButton{"double", [](Player& player) { perform(player, Act::tap(kDouble)); },
                                   [](const Player&) { return hints(); }, per(1)};
    addLateDoubleRows(rows, "chest", {Tangram, TangramWon, Chest}, waitForButtons, doubleButton);
    return rows;
}

std::vector<Race> tangramRaces() {
    std::vector<Race> rows;
    // The list holds the functions themselves, and each is called only when its turn comes. They
    // must all take nothing and return a vector of races, or the list has no common type. Their
    // order here is the order of the rows.
    for (auto part : {modeRows, boardRows, hintOfferRows, skipOfferRows, overlayRows, killRows, videoEndRows}) {
        // Each returned list is a temporary, so its rows can be moved out instead of copied along
        // with their names and functions.
        std::ranges::move(part(), std::back_inserter(rows));
    }
    return rows;
}

}  // namespace brisquel::races
