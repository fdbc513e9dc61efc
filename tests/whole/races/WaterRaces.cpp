#include "Classes/Economy.h"
#include "Classes/LCWtrSort.h"
#include "Classes/Setting.h"
#include "Classes/ThemeWtrSort.h"
#include "Classes/WtrSort.h"
#include "Classes/WtrSortLevels.h"
#include "engine/storage/Store.h"
#include "tests/harness/WaterMoves.h"
#include "tests/whole/Races.h"

namespace brisquel::races {
namespace {

using enum Place;
using namespace water_moves;

constexpr const char* kSettings = "1b_setting_btn.png";
constexpr const char* kUndo = "1b_undo_btn.png";
constexpr const char* kUndoVideo = "1b_undo_video_btn.png";
constexpr const char* kRestart = "1b_suffle_btn.png";
constexpr const char* kSkip = "1skip_lvl_btn.png";
constexpr const char* kTheme = "1theme_btn.png";
constexpr const char* kUnlockNow = "gm_unlock_now_btn.png";
constexpr const char* kCloseOffer = "close_button.png";
constexpr const char* kCoinVideo = "h_coin_+150_video_btn.png";
constexpr const char* kRandom = "h_0_unlock_random_btn.png";
constexpr const char* kCloseThemes = "hoop_s_close_btn.png";
constexpr const char* kLockedTheme = "h1_theme_0_4.png";
constexpr const char* kSettingsTheme = "bs_theme_btn.png";
constexpr const char* kSettingsClose = "s_close_btn.png";
constexpr const char* kHome = "s_home_btn.png";
constexpr const char* kNext = "lc_next_btn.png";
constexpr Vec2 kEmptySpot{384, 20};
/// By then every button of a popup or overlay has come in and takes taps.
constexpr double kPopIn = 0.8;
using economy::kThemePrice;
using economy::kUndosPerBoard;
using economy::kUndosPerVideo;
constexpr int kCoinsPerVideo = economy::kWaterCoinsPerVideo;

/// What the screen showed when the press came, for the row's promise to be held against.
struct Seen {
    std::string overlap;
    std::weak_ptr<const Node> board;
    std::weak_ptr<const Node> chooser;
    std::vector<std::vector<Color>> before;  ///< The tubes before the set-up's own moves.
    std::vector<std::vector<Color>> colors;  ///< The tubes at the press.
    int target = -1;                         ///< The tube that the press pours into.
    int locks = 0;
    int videos = 0;
    int themes = 0;
    int levels = 0;
    bool sound = false;
};

using SetUp = std::function<void(Player&, Seen&)>;
using Overlaps = std::vector<Named>;
using Promise = std::function<void(Player&, const Seen&, const Balances&)>;

/// A button of a screen: what the row does when it is the press, and what the press promises.
struct Button {
    std::string name;
    Act act;
    double window = 0;
    SetUp setUp;
    Promise promise;
};

int levelsDone() {
    int done = 0;
    for (int pack = 0; pack < water::kPackCount; ++pack) done += stored::waterProgress(pack).get();
    return done;
}

int themesOwned() {
    int owned = 0;
    for (int theme = 1; theme < 9; ++theme) owned += stored::themeOwned(theme).get();
    return owned;
}

int coins() {
    return Store::get().getInt("gCoinWtrSort");
}

int lockCount(const Player& player) {
    return static_cast<int>(std::ranges::count_if(tubes(player), isLocked));
}

/// Every ball that the tubes show, in an order of colours.
std::vector<std::tuple<int, int, int>> ballsOf(const std::vector<std::vector<Color>>& tubes) {
    std::vector<std::tuple<int, int, int>> balls;
    for (const auto& tube : tubes) {
        for (const Color color : tube) balls.emplace_back(color.r, color.g, color.b);
    }
    std::ranges::sort(balls);
    return balls;
}

/// Whether the board that the press came on is still the one in play.
bool isSameBoard(const Player& player, const Seen& seen) {
    const auto* board = player.find<WtrSort>();
    return board && board == seen.board.lock().get();
}

/// The count on the undo button: none once the stock is spent and the button asks for a video.
int shownUndos(const Player& player) {
    for (const auto& child : player.sprite("1b_undo")->children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get())) {
            return label->scale().x > 0 ? std::stoi(label->text()) : 0;
        }
    }
    return -1;
}

bool isClosing(const std::string& act) {
    return act == "close" || act == "back";
}

// Bringing the board to the press

/// The first pour of a way to win the board, as it stood after the first tap. The taps of a row aim at it even
/// while the tubes move, when no way to win can be read off the board.
water::Pour firstPour;

void firstTap(Player& player, Seen& seen) {
    player.tap(kEmptySpot);
    player.wait(0.6);
    seen.before = shownColors(player);
    firstPour = winningPours(player).front();
}

void pourOnce(Player& player, Seen& seen) {
    firstTap(player, seen);
    pour(player, firstPour.from, firstPour.to);
}

/// Spends the undo stock by the player's own undos, so that the button asks for a video.
void spendUndos(Player& player, Seen& seen) {
    firstTap(player, seen);
    for (int undo = 0; undo < kUndosPerBoard; ++undo) {
        pour(player, firstPour.from, firstPour.to);
        player.tap(kUndo);
        player.wait(2);
    }
}

void liftFirstSource(Player& player, Seen& seen) {
    firstTap(player, seen);
    seen.target = firstPour.to;
    tapTube(player, firstPour.from);
}

Act tapAtTube(const std::function<Sprite*(const Player&)>& tube) {
    return Act::tapAt([tube](const Player& player) { return Player::pointOf(tube(player)); });
}

const Act kFirstSource = tapAtTube([](const Player& player) { return tubes(player).at(firstPour.from); });
const Act kPourTarget = tapAtTube([](const Player& player) { return tubes(player).at(firstPour.to); });
const Act kLastTube = tapAtTube([](const Player& player) { return tubes(player).back(); });

// What the board promises, whatever was pressed

/// No ball is lost or made, the undo button's count is the stock, the board pays no coins and counts no level twice.
void boardKept(Player& player, const Seen& seen, const Balances& before) {
    EXPECT_EQ(coins(), before.at("gCoinWtrSort")) << "the board pays no coins";
    EXPECT_LE(levelsDone(), seen.levels + 1);
    if (!isSameBoard(player, seen)) return;
    EXPECT_EQ(ballsOf(shownColors(player)), ballsOf(seen.colors)) << "a ball was lost or made";
    EXPECT_EQ(shownUndos(player), stored::undosLeft.get()) << "the undo count is not the stock";
}

Promise with(Promise promise) {
    return [promise](Player& player, const Seen& seen, const Balances& before) {
        boardKept(player, seen, before);
        if (promise) promise(player, seen, before);
    };
}

void poured(Player& player, const Seen& seen, const Balances&) {
    if (!isSameBoard(player, seen)) return;
    EXPECT_GT(shownColors(player).at(seen.target).size(), seen.colors.at(seen.target).size()) << "no pour";
}

void undone(Player& player, const Seen& seen, const Balances&) {
    if (!isSameBoard(player, seen)) return;
    EXPECT_EQ(shownColors(player), seen.before) << "the pour was not taken back";
    EXPECT_EQ(stored::undosLeft.get(), kUndosPerBoard - 1) << "one undo costs one";
}

void refilled(Player& player, const Seen& seen, const Balances&) {
    if (!isSameBoard(player, seen)) return;
    EXPECT_EQ(stored::undosLeft.get(), kUndosPerVideo) << "one watched video refills once";
}

void restarted(Player& player, const Seen& seen, const Balances&) {
    if (!isSameBoard(player, seen)) return;
    EXPECT_EQ(shownColors(player), seen.before) << "the board is not back at its start";
}

void skipped(Player& player, const Seen& seen, const Balances&) {
    EXPECT_EQ(levelsDone(), seen.levels + 1) << "a watched skip counts its level once";
    EXPECT_FALSE(isSameBoard(player, seen)) << "the skipped board stays";
}

void settingsOpen(Player& player, const Seen& seen, const Balances&) {
    EXPECT_TRUE(isSameBoard(player, seen));
    EXPECT_EQ(player.findAll<Setting>().size(), 1u);
}

void chooserOpen(Player& player, const Seen& seen, const Balances&) {
    EXPECT_TRUE(isSameBoard(player, seen));
    EXPECT_EQ(player.findAll<ThemeWtrSort>().size(), 1u) << "the chooser was promised";
}

const std::vector<Button>& boardButtons() {
    static const std::vector<Button> all{
        {"tube", kFirstSource, 0.1, firstTap, with({})},
        {"pour", kPourTarget, 1.1, liftFirstSource, with(poured)},
        {"undo", Act::tap(kUndo), 1.0, pourOnce, with(undone)},
        {"undo video", Act::tap(kUndoVideo), 0.4, spendUndos, with(refilled)},
        {"restart", Act::tap(kRestart), 1.2, pourOnce, with(restarted)},
        {"skip", Act::tap(kSkip), 0.4, firstTap, with(skipped)},
        {"locked tube", kLastTube, 0.5, firstTap, with({})},
        {"settings", Act::tap(kSettings), 0.4, firstTap, with(settingsOpen)},
        {"theme", Act::tap(kTheme), 0.4, {}, with(chooserOpen)},
    };
    return all;
}

// The winning pour and the skip

/// The pour that wins the board, once every other has been made.
water::Pour lastPour;

void liftWinningSource(Player& player, Seen& seen) {
    firstTap(player, seen);
    const std::vector<water::Pour> pours = winningPours(player);
    for (const auto& [from, to] : std::span(pours).first(pours.size() - 1)) pour(player, from, to);
    lastPour = pours.back();
    seen.target = lastPour.to;
    tapTube(player, lastPour.from);
}

/// Exactly one of them ends the level: the winning pour, whenever the skip came, with its result; a skip without it
/// with the next board. Neither pays coins: the result pays them by its Next alone.
Promise endedOnce(std::string press) {
    return [press](Player& player, const Seen& seen, const Balances& before) {
        EXPECT_EQ(levelsDone(), seen.levels + 1) << "the level counts once";
        const bool isPoured = press == "winning pour" || seen.overlap == "winning pour";
        ASSERT_EQ(player.find<LCWtrSort>() != nullptr, isPoured) << "the result shows when the level is won";
        EXPECT_EQ(coins(), before.at("gCoinWtrSort")) << "no coins before the result's Next";
        if (isPoured) {
            EXPECT_TRUE(isSameBoard(player, seen)) << "the result lies on the board that it won";
        } else {
            EXPECT_FALSE(isSameBoard(player, seen)) << "the skipped board stays";
        }
    };
}

const Act kWinningTarget = tapAtTube([](const Player& player) { return tubes(player).at(lastPour.to); });

const std::vector<Button>& winningButtons() {
    static const std::vector<Button> all{
        {"winning pour", kWinningTarget, 1.1, liftWinningSource, endedOnce("winning pour")},
        {"skip", Act::tap(kSkip), 0.4, liftWinningSource, endedOnce("skip")},
    };
    return all;
}

// The offer of a locked tube

/// A pressed Unlock Now opens its tube once its video has been watched, unless Close came first; nothing else asks
/// for a video.
Promise offerKept(std::string press) {
    return [press](Player& player, const Seen& seen, const Balances& before) {
        boardKept(player, seen, before);
        const bool unlocks = press == "unlock now" || (seen.overlap == "unlock now" && press != "close");
        EXPECT_EQ(videosAskedFor(player) - seen.videos, unlocks ? 1 : 0) << "the videos asked for";
        EXPECT_EQ(lockCount(player), seen.locks - (unlocks ? 1 : 0)) << "a watched video opens its tube";
    };
}

const std::vector<Button>& offerButtons() {
    static const std::vector<Button> all{
        {"unlock now", Act::tap(kUnlockNow), 0.7, {}, offerKept("unlock now")},
        {"close", Act::tap(kCloseOffer), 0.7, {}, offerKept("close")},
        {"tube", tapAtTube([](const Player& player) { return tubes(player).front(); }), 0.1, {}, offerKept("tube")},
        {"back", Act::back(), 0.1, {}, offerKept("back")},
    };
    return all;
}

// The theme chooser, on the board or on the settings popup

/// A closed chooser starts no video and no draw; an open one pays each watched video once, and charges a draw once.
Promise themesPaid(std::string press) {
    return [press](Player& player, const Seen& seen, const Balances& before) {
        const bool closed = isClosing(press) || isClosing(seen.overlap);
        const auto involves = [&](const char* act) { return press == act || seen.overlap == act; };
        const int videos = videosAskedFor(player) - seen.videos;
        const int gained = themesOwned() - seen.themes;
        EXPECT_EQ(videos, involves("coin video") && !closed ? 1 : 0) << "the videos asked for";
        EXPECT_EQ(coins(), before.at("gCoinWtrSort") + kCoinsPerVideo * videos - kThemePrice * gained);
        const bool canDraw = involves("random") && !closed && before.at("gCoinWtrSort") >= kThemePrice;
        EXPECT_EQ(gained, canDraw ? 1 : 0) << "the themes won";
        const auto* chooser = player.find<ThemeWtrSort>();
        EXPECT_EQ(chooser && chooser == seen.chooser.lock().get(), !closed) << "the chooser closes only when told";
        EXPECT_LE(player.findAll<ThemeWtrSort>().size(), 1u);
        EXPECT_TRUE(isSameBoard(player, seen));
        EXPECT_LE(player.findAll<Setting>().size(), 1u);
    };
}

std::vector<Button> chooserButtons() {
    return {
        {"coin video", Act::tap(kCoinVideo), 0.7, {}, themesPaid("coin video")},
        {"random", Act::tap(kRandom), 0.7, {}, themesPaid("random")},
        {"close", Act::tap(kCloseThemes), 0.6, {}, themesPaid("close")},
        {"back", Act::back(), 0.2, {}, themesPaid("back")},
        {"locked theme", Act::tap(kLockedTheme), 0.2, {}, themesPaid("locked theme")},
    };
}

// The settings popup over the board

void settingsClosed(Player& player, const Seen& seen, const Balances&) {
    EXPECT_TRUE(isSameBoard(player, seen));
    EXPECT_FALSE(player.find<Setting>());
    EXPECT_FALSE(player.find<ThemeWtrSort>());
}

void chooserOnSettings(Player& player, const Seen& seen, const Balances&) {
    EXPECT_TRUE(isSameBoard(player, seen));
    EXPECT_EQ(player.findAll<Setting>().size(), 1u) << "the settings stay under the chooser";
    EXPECT_EQ(player.findAll<ThemeWtrSort>().size(), 1u) << "the chooser was promised";
}

void wentHome(Player&, const Seen&, const Balances&) {
    EXPECT_EQ(topPlace(), Menu);
}

/// The sound switch is the upper of the two.
const Act kSoundLever = Act::tapAt([](const Player& player) {
    std::vector<Sprite*> levers = player.sprites("s_on_btn.png");
    std::ranges::copy(player.sprites("s_off_btn.png"), std::back_inserter(levers));
    return Player::pointOf(*std::ranges::max_element(levers, {}, &Node::y));
});

void soundFlipped(Player&, const Seen& seen, const Balances&) {
    EXPECT_EQ(stored::sound.get(), !seen.sound) << "one press flips the sound once";
}

const std::vector<Button>& settingsButtons() {
    static const std::vector<Button> all{
        {"theme", Act::tap(kSettingsTheme), 0.4, {}, chooserOnSettings},
        {"close", Act::tap(kSettingsClose), 0.4, {}, settingsClosed},
        {"back", Act::back(), 0.25, {}, settingsClosed},
        {"home", Act::tap(kHome), 1.4, {}, wentHome},
        {"sound", kSoundLever, 1.4, {}, soundFlipped},
    };
    return all;
}

// The level's result

/// Next pays the level's coins once, at its tap, whatever comes after it, a kill included.
void nextPaid(Player& player, const Seen& seen, const Balances& before) {
    const int paid = coins() - before.at("gCoinWtrSort");
    EXPECT_TRUE(economy::kWaterLevelCoins.contains(paid)) << "Next pays once, and paid " << paid;
    EXPECT_EQ(levelsDone(), seen.levels) << "the level was counted when the result opened";
    EXPECT_FALSE(isSameBoard(player, seen));
}

/// The back key leaves for a new board and pays nothing, as does a kill before Next.
void backPaysNothing(Player& player, const Seen& seen, const Balances& before) {
    EXPECT_EQ(coins(), before.at("gCoinWtrSort"));
    EXPECT_EQ(levelsDone(), seen.levels);
    EXPECT_FALSE(isSameBoard(player, seen));
}

const std::vector<Button>& resultButtons() {
    static const std::vector<Button> all{
        {"next", Act::tap(kNext), 1.7, {}, nextPaid},
        {"back", Act::back(), 0.2, {}, backPaysNothing},
    };
    return all;
}

// The tutorial

Act tutorialTube(int tube) {
    return tapAtTube([tube](const Player& player) { return tubes(player).at(tube); });
}

void liftUnderHand(Player& player, Seen&) {
    tapTube(player, 0);
}

void tutorialDone(Player&, const Seen&, const Balances&) {
    EXPECT_TRUE(stored::waterTutorialDone.get());
    EXPECT_EQ(topPlace(), Water);
}

void tutorialKept(Player& player, const Seen& seen, const Balances&) {
    if (topPlace() == WaterTutorial) {
        EXPECT_EQ(ballsOf(shownColors(player)), ballsOf(seen.colors));
    }
}

const std::vector<Button>& tutorialButtons() {
    static const std::vector<Button> all{
        {"left tube", tutorialTube(0), 0.1, {}, tutorialKept},
        {"right tube", tutorialTube(1), 1.8, liftUnderHand, tutorialDone},
    };
    return all;
}

// A slow host, whose videos leave the game in front and end whenever they end

SetUp onSlowHost(SetUp setUp) {
    return [setUp](Player& player, Seen& seen) {
        player.videoCoversGame = false;
        if (setUp) setUp(player, seen);
    };
}

/// Each video pays at most once, in whole refills. A second press after the first one's has ended asks for a second.
void refilledAtMostOnce(Player& player, const Seen& seen, const Balances&) {
    if (!isSameBoard(player, seen)) return;
    const int undos = stored::undosLeft.get();
    EXPECT_EQ(undos % kUndosPerVideo, 0);
    EXPECT_LE(undos, kUndosPerVideo * (videosAskedFor(player) - seen.videos));
}

void unlockedAtMostOnce(Player& player, const Seen& seen, const Balances& before) {
    boardKept(player, seen, before);
    EXPECT_GE(lockCount(player), seen.locks - 1);
}

void coinsAtMostOnce(Player& player, const Seen& seen, const Balances& before) {
    const int paid = coins() - before.at("gCoinWtrSort");
    EXPECT_EQ(paid % kCoinsPerVideo, 0);
    EXPECT_LE(paid, kCoinsPerVideo * (videosAskedFor(player) - seen.videos));
    EXPECT_TRUE(isSameBoard(player, seen));
}

const Overlaps kVideoEnds{{"video watched", Act::videoEnds(true)}, {"video cut short", Act::videoEnds(false)}};

const std::vector<Button>& slowBoardButtons() {
    static const std::vector<Button> all{
        {"undo video", Act::tap(kUndoVideo), 1.4, onSlowHost(spendUndos), with(refilledAtMostOnce)},
        {"skip", Act::tap(kSkip), 1.4, onSlowHost(firstTap), with({})},
    };
    return all;
}

const std::vector<Button>& slowOfferButtons() {
    static const std::vector<Button> all{
        {"unlock now", Act::tap(kUnlockNow), 1.7, onSlowHost({}), unlockedAtMostOnce},
    };
    return all;
}

const std::vector<Button>& slowChooserButtons() {
    static const std::vector<Button> all{
        {"coin video", Act::tap(kCoinVideo), 1.7, onSlowHost({}), coinsAtMostOnce},
        {"close", Act::tap(kCloseThemes), 0.6, onSlowHost({}), coinsAtMostOnce},
    };
    return all;
}

// The table

/// Fits each of `buttons`, pressed, to the overlap of its row: notes what the screen showed, then keeps its promise.
Fit fitted(const std::vector<Button>& buttons) {
    return [buttons](const Press& pressed, const Named& overlap) {
        const Button& press = *std::ranges::find(buttons, pressed.named.name, &Button::name);
        auto seen = std::make_shared<Seen>();
        seen->overlap = overlap.name;
        const auto prepare = [seen, setUp = press.setUp](Player& player) {
            player.wait(kPopIn);
            if (const auto* board = player.find<WtrSort>()) seen->board = board->weak_from_this();
            if (player.find<WtrSort>()) seen->before = shownColors(player);
            if (const auto* chooser = player.find<ThemeWtrSort>()) seen->chooser = chooser->weak_from_this();
            if (setUp) setUp(player, *seen);
            player.waitForInput();
            seen->colors = shownColors(player);
            seen->locks = lockCount(player);
            seen->videos = videosAskedFor(player);
            seen->themes = themesOwned();
            seen->levels = levelsDone();
            seen->sound = stored::sound.get();
        };
        const auto expect = [seen, promise = press.promise](Player& player, const Balances& before) {
            promise(player, *seen, before);
        };
        return Press{pressed.named, pressed.window, prepare, expect};
    };
}

std::vector<Press> pressesOf(const std::vector<Button>& buttons) {
    std::vector<Press> presses;
    for (const Button& each : buttons) presses.push_back({{each.name, each.act}, each.window});
    return presses;
}

/// Each button pressed, and then each button of the screen, the back key or a trip away.
void addScreen(std::vector<Race>& rows, const std::string& screen, const Places& at, const std::vector<Button>& buttons,
               Overlaps overlaps = {}) {
    for (const Button& each : buttons) overlaps.push_back({each.name, each.act});
    addRows(rows, screen, at, pressesOf(buttons), withBackAndAway(std::move(overlaps)), fitted(buttons));
}

/// Each button pressed, and then each of `overlaps` alone.
void addAgainst(std::vector<Race>& rows, const std::string& screen, const Places& at,
                const std::vector<Button>& buttons, const Overlaps& overlaps) {
    addRows(rows, screen, at, pressesOf(buttons), overlaps, fitted(buttons));
}

// A kill, and the first frame back from a video

/// The level that the winning pour or the skip may have ended is counted once, and pays no coins: a kill before the
/// result's Next is a way out of it.
void endedWithoutCoins(Player&, const Seen& seen, const Balances& before) {
    const int counted = levelsDone() - seen.levels;
    EXPECT_TRUE(counted == 0 || counted == 1) << counted;
    EXPECT_EQ(coins(), before.at("gCoinWtrSort")) << "coins without their Next";
}

/// No video was watched: no level skipped.
void notSkipped(Player&, const Seen& seen, const Balances&) {
    EXPECT_EQ(levelsDone(), seen.levels);
}

/// Each theme drawn cost its price, at most one was drawn, and no video was watched to pay for one.
void drawnForItsPrice(Player&, const Seen& seen, const Balances& before) {
    const int gained = themesOwned() - seen.themes;
    EXPECT_LE(gained, 1);
    EXPECT_EQ(coins(), before.at("gCoinWtrSort") - kThemePrice * gained);
}

void enoughForATheme(Player&, Seen&) {
    stored::waterCoins.set(2 * kThemePrice);
}

const std::vector<Button>& killedButtons() {
    static const std::vector<Button> all{
        {"skip", Act::tap(kSkip), 0.4, firstTap, with(notSkipped)},
    };
    return all;
}

const std::vector<Button>& killedWinningButtons() {
    static const std::vector<Button> all{
        {"winning pour", kWinningTarget, 5.2, liftWinningSource, endedWithoutCoins},
        {"skip", Act::tap(kSkip), 0.4, liftWinningSource, endedWithoutCoins},
    };
    return all;
}

const std::vector<Button>& killedOfferButtons() {
    static const std::vector<Button> all{{"unlock now", Act::tap(kUnlockNow), 0.7, {}, boardKept}};
    return all;
}

const std::vector<Button>& killedChooserButtons() {
    static const std::vector<Button> all{
        {"coin video", Act::tap(kCoinVideo), 0.7, {}, drawnForItsPrice},
        // Long enough for the roulette to have stopped at the last moment.
        {"random", Act::tap(kRandom), 2.6, enoughForATheme, drawnForItsPrice},
    };
    return all;
}

/// One video watched to its end refills the undo stock once.
void refilledForSure(Player& player, const Seen& seen, const Balances& before) {
    boardKept(player, seen, before);
    EXPECT_EQ(videosAskedFor(player) - seen.videos, 1);
    EXPECT_EQ(stored::undosLeft.get(), kUndosPerVideo) << "the watched video refilled nothing";
}

void skippedForSure(Player& player, const Seen& seen, const Balances& before) {
    EXPECT_EQ(videosAskedFor(player) - seen.videos, 1);
    skipped(player, seen, before);
    EXPECT_EQ(coins(), before.at("gCoinWtrSort")) << "a skip pays no coins";
}

void unlockedForSure(Player& player, const Seen& seen, const Balances& before) {
    boardKept(player, seen, before);
    EXPECT_EQ(videosAskedFor(player) - seen.videos, 1);
    EXPECT_EQ(lockCount(player), seen.locks - 1) << "the watched video opened no tube";
}

/// The watched video paid its coins once, and a theme drawn in the frame back cost its price.
void coinsForSure(Player& player, const Seen& seen, const Balances& before) {
    EXPECT_EQ(videosAskedFor(player) - seen.videos, 1);
    const int gained = themesOwned() - seen.themes;
    EXPECT_LE(gained, 1);
    EXPECT_EQ(coins(), before.at("gCoinWtrSort") + kCoinsPerVideo - kThemePrice * gained)
        << "the watched video paid its coins once";
}

void addKillsAndVideoEnds(std::vector<Race>& rows) {
    const Overlaps kill{killed()};
    addAgainst(rows, "board", {Water}, killedButtons(), kill);
    addAgainst(rows, "board one pour from its end", {Water}, killedWinningButtons(), kill);
    addAgainst(rows, "tube offer", {Water, TubeOffer}, killedOfferButtons(), kill);
    addAgainst(rows, "themes", {Water, Themes}, killedChooserButtons(), kill);
    addAgainst(rows, "settings themes", {Water, Settings, Themes}, killedChooserButtons(), kill);
    addAgainst(rows, "result", {Water, WaterWon}, resultButtons(), kill);

    const Overlaps onTheBoard = afterVideo({{"tube", kFirstSource},
                                            {"restart", Act::tap(kRestart)},
                                            {"settings", Act::tap(kSettings)},
                                            {"back", Act::back()}});
    addAgainst(rows, "board", {Water},
               {{"undo video", Act::tap(kUndoVideo), 0.4, spendUndos, refilledForSure},
                {"skip", Act::tap(kSkip), 0.4, firstTap, skippedForSure}},
               onTheBoard);
    addAgainst(rows, "tube offer", {Water, TubeOffer}, {{"unlock now", Act::tap(kUnlockNow), 0.7, {}, unlockedForSure}},
               afterVideo({{"close", Act::tap(kCloseOffer)},
                           {"tube", tapAtTube([](const Player& player) { return tubes(player).front(); })},
                           {"back", Act::back()}}));
    const std::vector<Button> coinVideo{{"coin video", Act::tap(kCoinVideo), 0.7, {}, coinsForSure}};
    const Overlaps onTheChooser = afterVideo({{"close", Act::tap(kCloseThemes)},
                                              {"random", Act::tap(kRandom)},
                                              {"locked theme", Act::tap(kLockedTheme)},
                                              {"back", Act::back()}});
    addAgainst(rows, "themes", {Water, Themes}, coinVideo, onTheChooser);
    addAgainst(rows, "settings themes", {Water, Settings, Themes}, coinVideo, onTheChooser);
}

VideoButton waterButton(const std::string& name, std::function<void(Player&)> press,
                        std::function<int(const Player&)> held, int perVideo) {
    return {name, std::move(press), std::move(held), per(perVideo)};
}

VideoButton tapping(const std::string& name, const char* picture, std::function<int(const Player&)> held,
                    int perVideo) {
    return waterButton(
        name, [picture](Player& player) { perform(player, Act::tap(picture)); }, std::move(held), perVideo);
}

/// The last tube's video, watched to its end after its wait, opens the tube while its offer is up again: the child has
/// tapped the tube once more, and may have pressed Unlock Now. No second video is asked for a tube that is open.
void addLateUnlockRows(std::vector<VideoRace>& rows, const std::function<void(Player&)>& prepare) {
    for (const bool isPressed : {false, true}) {
        rows.push_back({format("board: locked tube watched after its wait, with its offer up%s",
                               isPressed ? " and Unlock Now pressed" : ""),
                        {Water},
                        prepare,
                        [isPressed](Player& player) {
                            const auto askOffer = [](Player& shown) {
                                perform(shown, kLastTube);
                                shown.wait(kPopIn);
                            };
                            const int locks = lockCount(player);
                            if (!isLocked(tubes(player).back())) return;  // Opened for free.
                            askOffer(player);
                            perform(player, Act::tap(kUnlockNow));
                            player.waitUntil([&] { return player.isVideoPlaying(); });
                            const int asked = videosAskedFor(player);
                            player.wait(5);  // Past the wait, and past the 3 s in which its tube opens no offer.
                            askOffer(player);
                            if (isPressed) perform(player, Act::tap(kUnlockNow));
                            player.wait(0.3);
                            player.finishVideo(true);
                            EXPECT_EQ(lockCount(player), locks - 1) << "the video watched after all opened no tube";
                            if (!isPressed && player.shows(kUnlockNow)) perform(player, Act::tap(kUnlockNow));
                            player.wait(1.5);
                            EXPECT_EQ(videosAskedFor(player), asked) << "a video was asked for an open tube";
                            while (player.isVideoPlaying()) player.finishVideo(true);
                            player.waitForInput();
                            EXPECT_FALSE(player.shows(kUnlockNow));
                        }});
    }
}

}  // namespace

std::vector<VideoRace> waterVideoRaces() {
    std::vector<VideoRace> rows;
    const VideoButton undo = tapping(
        "undo video", kUndoVideo, [](const Player&) { return stored::undosLeft.get(); }, kUndosPerVideo);
    VideoButton skip = tapping(
        "skip", kSkip, [](const Player&) { return levelsDone(); }, 1);
    skip.leavesTheScreen = true;
    const VideoButton tube = waterButton(
        "locked tube",
        [](Player& player) {
            if (lockCount(player) == 0) return;
            perform(player, Act::tapAt([](const Player& shown) { return Player::pointOf(tubes(shown).back()); }));
            player.wait(0.7);
            perform(player, Act::tap(kUnlockNow));
        },
        [](const Player& player) { return -lockCount(player); }, 1);
    const auto spent = [](Player& player) {
        stored::freeTubeDue.set(false);  // The locked tube asks for a video.
        Seen seen;
        spendUndos(player, seen);
    };
    addVideoRows(rows, "board", {Water}, spent, {undo, tube, skip});
    addLateUnlockRows(rows, spent);
    addVideoRows(rows, "themes", {Water, Themes}, [](Player& player) { player.wait(1); },
                 {tapping(
                     "coin video", kCoinVideo, [](const Player&) { return coins(); }, kCoinsPerVideo)});
    return rows;
}

std::vector<Race> waterRaces() {
    std::vector<Race> rows;
    addScreen(rows, "board", {Water}, boardButtons());
    addScreen(rows, "board one pour from its end", {Water}, winningButtons());
    addScreen(rows, "tube offer", {Water, TubeOffer}, offerButtons());
    addScreen(rows, "themes", {Water, Themes}, chooserButtons());
    addScreen(rows, "settings", {Water, Settings}, settingsButtons());
    addScreen(rows, "settings themes", {Water, Settings, Themes}, chooserButtons());
    addScreen(rows, "result", {Water, WaterWon}, resultButtons());
    addScreen(rows, "tutorial", {WaterTutorial}, tutorialButtons());
    addScreen(rows, "board on a slow host", {Water}, slowBoardButtons(), kVideoEnds);
    addScreen(rows, "tube offer on a slow host", {Water, TubeOffer}, slowOfferButtons(), kVideoEnds);
    addScreen(rows, "themes on a slow host", {Water, Themes}, slowChooserButtons(), kVideoEnds);
    addScreen(rows, "settings themes on a slow host", {Water, Settings, Themes}, slowChooserButtons(), kVideoEnds);
    addKillsAndVideoEnds(rows);
    return rows;
}

}  // namespace brisquel::races
