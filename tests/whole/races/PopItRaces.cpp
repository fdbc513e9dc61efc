// The pop-it board, its settings popup and its level-complete overlay: each button pressed, and then each other
// button, the back key, a second finger on the same button or a trip away.

#include "Classes/Economy.h"
#include "Classes/LCPopIt.h"
#include "Classes/PAPopIt.h"
#include "Classes/PopItTable.h"
#include "Classes/Setting.h"
#include "Classes/Stored.h"
#include "tests/harness/PopItMoves.h"
#include "tests/whole/Races.h"

namespace brisquel::races {
namespace {

using enum Place;
using namespace popit_moves;
using testing::AnyOf;

// Designs that lie side by side on the strip once it shows the first one that is for sale.
constexpr int kOwned = 7;
constexpr int kForCoins = 8;
constexpr int kForVideo = 10;
constexpr int kAlsoForVideo = 11;
constexpr int kFirstOfSecondTab = popit::kBoardsPerTab;
bool isForCoins(int board) {
    return economy::popItPrice(board % popit::kBoardsPerTab) > 0;
}

bool owns(int board) {
    return stored::popItOwned(board / popit::kBoardsPerTab, board % popit::kBoardsPerTab).get();
}

/// What the store and the host had seen just before the press.
struct Before {
    std::array<bool, popit::kBoardCount> owned{};
    int coinsWon = 0;
    int videos = 0;
    int board = 0;
};

/// A point that lies on nothing, for a button that has gone with its screen.
constexpr Vec2 kNowhere{-500, -500};

Act onDesign(int board) {
    return Act::tapAt([board](const Player& player) {
        return player.find<PAPopIt>() ? Player::pointOf(thumbnail(player, board)) : kNowhere;
    });
}

Act onUnlock(int board) {
    return Act::tapAt(
        [board](const Player& player) { return player.find<PAPopIt>() ? unlockButtonOf(player, board) : kNowhere; });
}

Act onBubble() {
    return Act::tapAt([](const Player& player) {
        const auto ready = readyBubbles(player);
        return ready.empty() || !player.find<PAPopIt>() ? kNowhere : Player::pointOf(ready.front());
    });
}

using Promise = std::function<void(Player&, const Before&)>;

/// A button and what its press promises once everything has settled.
struct Button {
    std::string name;
    Act act;
    double window;   ///< From the tap to the end of what it starts.
    int board = -1;  ///< The board that it may have the screen play.
    Promise promise = {};
};

Act onSetting(Vec2 point) {
    return Act::tapAt([point](const Player& player) {
        const Setting* popup = player.find<Setting>();
        return popup ? Player::pointIn(popup, point) : kNowhere;
    });
}

/// The shop's lock over a design, wherever its strip is.
bool showsLocked(const Player& player, int board) {
    const Node* box = thumbnail(player, board)->parent();
    return std::ranges::any_of(player.findAll<Sprite>(), [box](const Sprite* sprite) {
        return sprite->parent() == box && sprite->picture() == "panel_box_lock.png" && sprite->scale().x > 0;
    });
}

const Label* coinLabel(const Player& player) {
    for (const Label* label : player.findAll<Label>()) {
        const auto* plate = dynamic_cast<const Sprite*>(label->parent());
        if (plate && plate->picture() == "coin_btn.png") return label;
    }
    return nullptr;
}

/// What holds after every pop-it race: coins and designs change only as the screen showed, the counter and the shop
/// show what the store holds, and an overlay lies over the board that it praises.
void keepsTheBooks(Player& player, const Balances& balancesBefore, const Before& before, const std::set<int>& boards) {
    int newForCoins = 0;
    int newForVideos = 0;
    for (int board = 0; board < popit::kBoardCount; ++board) {
        if (owns(board) && !before.owned[board]) ++(isForCoins(board) ? newForCoins : newForVideos);
    }
    EXPECT_LE(newForCoins, 1);
    EXPECT_LE(newForVideos, videosAskedFor(player) - before.videos) << "a design was unlocked without its video";
    const int coinsWon = stored::coinsWon.get();
    const int bonus = stored::coins.get() - balancesBefore.at("gCoin") + economy::kPopItBoardPrice * newForCoins;
    EXPECT_THAT(bonus, AnyOf(0, 25, 50, 75)) << "coins came or went that no pop paid and no design cost";
    if (bonus > 0) {
        EXPECT_THAT(bonus, AnyOf(coinsWon, coinsWon - before.coinsWon));
    }
    EXPECT_TRUE(boards.contains(whichSubLevel)) << "board " << whichSubLevel << " was never chosen";

    if (!player.find<PAPopIt>()) return;
    if (player.find<LCPopIt>()) {
        EXPECT_TRUE(readyBubbles(player).empty()) << "the overlay lies over a board that is not finished";
        EXPECT_TRUE(player.shows(format("obj_%d.png", popit::board(whichSubLevel).design)))
            << "keep playing would open another board than the one finished";
        EXPECT_TRUE(player.showsText(format("Earned:    +%d", coinsWon)));
        return;
    }
    ASSERT_TRUE(coinLabel(player));
    EXPECT_EQ(coinLabel(player)->text(), std::to_string(stored::coins.get()));
    for (int board = 0; board < popit::kBoardCount; ++board) {
        EXPECT_EQ(showsLocked(player, board), !owns(board) && board != whichSubLevel) << "design " << board;
    }
}

void endsOnTheMenu(Player&, const Before&) {
    EXPECT_EQ(placesShown(), Places{Menu});
}

/// Unless the screen has gone home, which may end the press before it buys.
void boughtForCoins(Player&, const Before& before) {
    EXPECT_FALSE(before.owned[kForCoins]);
    if (placesShown() != Places{Menu}) {
        EXPECT_TRUE(owns(kForCoins));
    }
}

/// Unless the screen was on its way home, when no video may start.
void unlockedByItsVideo(Player& player, const Before& before) {
    const int asked = videosAskedFor(player) - before.videos;
    EXPECT_LE(asked, 1);
    if (asked > 0 || placesShown() != Places{Menu}) {
        EXPECT_TRUE(owns(kForVideo)) << "the video paid nothing";
    }
}

/// A press fitted to its row: its promises and the books checked after it, on the boards that it and the overlap
/// may choose. Every race starts on board 0.
Press booked(const Button& press, int overlapBoard, std::function<void(Player&)> prepare, Promise also = {}) {
    const auto before = std::make_shared<Before>();
    const std::set<int> boards{0, press.board, overlapBoard};
    return {{press.name, press.act},
            press.window,
            [=](Player& player) {
                if (prepare) prepare(player);
                for (int board = 0; board < popit::kBoardCount; ++board) before->owned[board] = owns(board);
                before->coinsWon = stored::coinsWon.get();
                before->videos = videosAskedFor(player);
                before->board = whichSubLevel;
            },
            [=](Player& player, const Balances& balances) {
                keepsTheBooks(player, balances, *before, boards);
                if (press.promise) press.promise(player, *before);
                if (also) also(player, *before);
            }};
}

/// Each of `presses` against each of `overlaps`, the back key and a trip away, the books checked after each.
void addBooked(std::vector<Race>& rows, const std::string& where, const Places& at, const std::vector<Button>& presses,
               const std::vector<Button>& overlaps, const std::function<void(Player&)>& prepare, Promise also = {}) {
    std::vector<Press> pressed;
    for (const Button& press : presses) pressed.push_back({{press.name, press.act}, press.window});
    std::vector<Named> named;
    for (const Button& overlap : overlaps) named.push_back({overlap.name, overlap.act});
    addRows(rows, where, at, pressed, withBackAndAway(named), [=](const Press& press, const Named& overlap) {
        const Button& button = *std::ranges::find(presses, press.named.name, &Button::name);
        const auto other = std::ranges::find(overlaps, overlap.name, &Button::name);
        return booked(button, other == overlaps.end() ? -1 : other->board, prepare, also);
    });
}

/// Each button pressed, then each other button, the back key, the same button with a second finger, and a trip away.
void crossAll(std::vector<Race>& rows, const std::string& where, const Places& at, const std::vector<Button>& buttons,
              const std::function<void(Player&)>& prepare) {
    for (const Button& press : buttons) {
        std::vector<Button> overlaps = buttons;
        std::ranges::find(overlaps, press.name, &Button::name)->name = "same again";
        addBooked(rows, where, at, {press}, overlaps, prepare);
    }
}

/// The strip moved on to show owned, for-coins and for-video designs side by side.
void showTheShop(Player& player) {
    scrollTo(player, kForCoins);
    scrollTo(player, kAlsoForVideo);
}

void popAllButOne(Player& player) {
    popSide(player);
    player.waitUntil([&] { return !readyBubbles(player).empty(); });
    pop(player, std::ssize(readyBubbles(player)) - 1);
    showTheShop(player);
}

/// The next pop pays the first side's bonus.
void popToTheBonus(Player& player) {
    pop(player, std::ssize(readyBubbles(player)) / 2 + 1);
    showTheShop(player);
}

void slowHost(Player& player) {
    player.videoCoversGame = false;
    showTheShop(player);
}

/// With `forCoins` false, no design for coins: the ledger cannot tell a price from a bonus paid in the same race.
std::vector<Button> boardButtons(const std::string& bubble, double bubbleWindow, bool forCoins = true) {
    std::vector<Button> buttons{
        {"home", Act::tap("home_btn.png"), 0.4, -1, endsOnTheMenu},
        {"tab", Act::tap("p_obj_icon_2.png"), 0.6, kFirstOfSecondTab},
        {"owned design", onDesign(kOwned), 0.4, kOwned},
        {"design for coins", onUnlock(kForCoins), 0.4, -1, boughtForCoins},
        {"design for a video", onUnlock(kForVideo), 0.4, kForVideo, unlockedByItsVideo},
        {bubble, onBubble(), bubbleWindow},
    };
    if (!forCoins) std::erase_if(buttons, [](const Button& button) { return button.name == "design for coins"; });
    return buttons;
}

/// The popup takes taps once its buttons have come in.
void waitForButtons(Player& player) {
    player.wait(0.5);
}

void soundSwitchedOnce(Player&, const Before&) {
    EXPECT_FALSE(stored::sound.get());
}

void hapticsSwitchedOnce(Player&, const Before&) {
    EXPECT_FALSE(stored::vibration.get());
}

void backOnTheBoard(Player&, const Before&) {
    EXPECT_EQ(placesShown(), Places{PopIt});
}

std::vector<Button> settingsButtons() {
    return {
        {"close", Act::tap("s_close_btn.png"), 0.5, -1, backOnTheBoard},
        {"home", Act::tap("s_home_btn.png"), 2.4, -1, endsOnTheMenu},
        {"sound", onSetting({519, 673}), 0.4, -1, soundSwitchedOnce},
        {"haptics", onSetting({519, 587}), 0.4, -1, hapticsSwitchedOnce},
        {"rate", Act::tap("s_rateus_btn.png"), 0.4},
    };
}

void keptPlayingTheSameBoard(Player& player, const Before& before) {
    EXPECT_EQ(placesShown(), Places{PopIt});
    EXPECT_EQ(whichSubLevel, before.board);
    EXPECT_EQ(std::ssize(readyBubbles(player)), std::ssize(popit::board(before.board).bubbles));
}

// A kill, and the first frame back from a video

/// Each of `presses` against a kill. The books are all that is left to check: the screen is the menu by then.
void addKills(std::vector<Race>& rows, const std::string& where, const Places& at, const std::vector<Button>& presses,
              const std::function<void(Player&)>& prepare, Promise also = {}) {
    for (Button press : presses) {
        press.promise = {};
        addRows(rows, where, at, {booked(press, -1, prepare, also)}, {killed()});
    }
}

void bonusKept(Player&, const Before& before) {
    EXPECT_GT(stored::coinsWon.get(), before.coinsWon) << "the bonus of the pop was not kept";
}

const Button& buttonNamed(const std::vector<Button>& buttons, const std::string& name) {
    return *std::ranges::find(buttons, name, &Button::name);
}

void unlockedForSure(Player& player, const Before& before) {
    EXPECT_EQ(videosAskedFor(player) - before.videos, 1);
    EXPECT_TRUE(owns(kForVideo)) << "the watched video paid nothing";
}

void addKillsAndVideoEnds(std::vector<Race>& rows) {
    const auto board = boardButtons("bubble", 0.4);
    // Long enough for the design to have been bought at the last moment.
    Button forCoins = buttonNamed(board, "design for coins");
    forCoins.window = 1.0;
    addKills(rows, "board", {PopIt}, {forCoins, buttonNamed(board, "design for a video")}, showTheShop);
    // The pop pays its bonus as it pops, so a kill after it finds the bonus stored.
    addKills(rows, "board at the bonus", {PopIt}, {buttonNamed(boardButtons("paying bubble", 1.4), "paying bubble")},
             popToTheBonus, bonusKept);
    addKills(rows, "board at the end", {PopIt}, {buttonNamed(boardButtons("last bubble", 2.0), "last bubble")},
             popAllButOne);
    addKills(rows, "won", {PopIt, PopItWon},
             {{"keep playing", Act::tap("pop_it_btn.png"), 0.4}, {"back", Act::back(), 0.1}}, {});

    Button forVideo = buttonNamed(board, "design for a video");
    forVideo.promise = unlockedForSure;
    // Each with the board that it may choose.
    const std::vector<Button> thens{{"home", Act::tap("home_btn.png"), 0},
                                    {"tab", Act::tap("p_obj_icon_2.png"), 0, kFirstOfSecondTab},
                                    {"owned design", onDesign(kOwned), 0, kOwned},
                                    {"back", Act::back(), 0}};
    for (const Button& then : thens) {
        addRows(rows, "board", {PopIt}, {booked(forVideo, then.board, showTheShop)},
                afterVideo({{then.name, then.act}}));
    }
}

VideoButton videoDesign(int board) {
    return {format("design %d", board), [board](Player& player) { perform(player, onUnlock(board)); },
            [board](const Player&) { return owns(board) ? 1 : 0; }, per(1)};
}

/// The design's first video ends watched, past its wait, while the same design's second press plays: the press then
/// finds the design open, and asks for no video that could pay nothing.
void addLateUnlockRow(std::vector<VideoRace>& rows) {
    rows.push_back(
        {"board: design watched after its wait, while it is pressed again", {PopIt}, showTheShop, [](Player& player) {
             perform(player, onUnlock(kForVideo));
             player.waitUntil([&] { return player.isVideoPlaying(); });
             const int asked = videosAskedFor(player);
             player.wait(5);  // Past the wait, and past the first press.
             perform(player, onUnlock(kForVideo));
             player.wait(0.2);
             player.finishVideo(true);
             EXPECT_TRUE(owns(kForVideo)) << "the video watched after all unlocked nothing";
             player.wait(1.5);
             EXPECT_EQ(videosAskedFor(player), asked) << "a video was asked for an open design";
             while (player.isVideoPlaying()) player.finishVideo(true);
             EXPECT_EQ(whichSubLevel, kForVideo);
         }});
}

}  // namespace

std::vector<VideoRace> popItVideoRaces() {
    std::vector<VideoRace> rows;
    addVideoRows(rows, "board", {PopIt}, showTheShop, {videoDesign(kForVideo), videoDesign(kAlsoForVideo)});
    addLateUnlockRow(rows);
    return rows;
}

std::vector<Race> popItRaces() {
    std::vector<Race> rows;
    crossAll(rows, "board", {PopIt}, boardButtons("bubble", 0.4), showTheShop);
    crossAll(rows, "board at the bonus", {PopIt}, boardButtons("paying bubble", 1.4, false), popToTheBonus);
    crossAll(rows, "board at the end", {PopIt}, boardButtons("last bubble", 1.0), popAllButOne);
    crossAll(rows, "settings", {PopIt, Settings}, settingsButtons(), waitForButtons);

    const Button keepPlaying{"keep playing", Act::tap("pop_it_btn.png"), 0.4, -1, keptPlayingTheSameBoard};
    crossAll(rows, "won", {PopIt, PopItWon}, {keepPlaying}, {});
    const Button back{"back", Act::back(), 0.1, -1, endsOnTheMenu};
    addBooked(rows, "won", {PopIt, PopItWon}, {back}, {keepPlaying}, {});

    // The host is slow, and leaves the board in front while its video is on its way. A later video design is refused
    // while the first video is on its way, and the screen that asked stops waiting when it leaves.
    const std::vector<Button> onTheBoard = boardButtons("bubble", 0);
    Button forVideo = *std::ranges::find(onTheBoard, "design for a video", &Button::name);
    forVideo.window = 1.4;
    forVideo.promise = {};
    // The first pays; the second asks only once the first video has ended, and then pays too.
    const auto eachPaysItsOwn = [](Player& player, const Before& before) {
        EXPECT_TRUE(owns(kForVideo));
        EXPECT_EQ(owns(kForVideo) + owns(kAlsoForVideo), videosAskedFor(player) - before.videos);
    };
    const std::string slow = "board, slow host";
    addRows(rows, slow, {PopIt}, {booked(forVideo, kAlsoForVideo, slowHost, eachPaysItsOwn)},
            {{"other design for a video", onUnlock(kAlsoForVideo)}});
    addRows(rows, slow, {PopIt}, {booked(forVideo, -1, slowHost, unlockedByItsVideo)},
            {{"the video ends", Act::videoEnds(true)}});
    addRows(rows, slow, {PopIt}, {booked(forVideo, -1, slowHost)}, {{"the video fails", Act::videoEnds(false)}});
    addRows(rows, slow, {PopIt}, {booked(forVideo, -1, slowHost)}, {{"home", Act::tap("home_btn.png")}});
    addKillsAndVideoEnds(rows);
    return rows;
}

}  // namespace brisquel::races
