#include <cctype>

#include "Classes/LCTrade.h"
#include "Classes/Stored.h"
#include "Classes/ToyTable.h"
#include "Classes/Trade.h"
#include "tests/harness/TradeMoves.h"
#include "tests/whole/Grownup.h"
#include "tests/whole/Races.h"

namespace brisquel::races {
namespace {

using enum Place;

constexpr const char* kSettingsButton = "setting_btn.png";
constexpr const char* kPopIt = "play_game_1.png";
constexpr const char* kRefuseButton = "down_btn_0.png";
constexpr const char* kAskButton = "down_btn_1.png";
constexpr const char* kDealButton = "down_btn_2.png";
constexpr const char* kSecondTab = "obj_icon_2.png";
constexpr const char* kCollect = "lose_tex.png";
constexpr const char* kClaim = "clam_coin_video_btn.png";
constexpr const char* kMiniGame = "lc_mini_game_";
constexpr const char* kNextTrade = "tr_next_level_btn.png";

constexpr Toy kOfferedToy{0, 2};  // What the first move puts on the table.
constexpr Toy kCoinToy{0, 4};
constexpr Toy kVideoToy{0, 5};
constexpr Toy kOtherVideoToy{0, 8};

using Stock = std::map<int, int>;

Stock stock() {
    Stock owned;
    for (const Toy toy : allToys()) owned[toy.id()] = stored::toyCount(toy.category, toy.index).get();
    return owned;
}

int copiesOf(Toy toy) {
    return stored::toyCount(toy.category, toy.index).get();
}

/// The toys on the trader's half of the table.
std::vector<Toy> tradersToys(const Player& player) {
    std::vector<Toy> toys;
    for (const Sprite* sprite : trade::tableToys(player)) {
        if (sprite->y() < 750) continue;
        for (const Toy toy : allToys()) {
            if (toy.tablePicture() == sprite->picture()) toys.push_back(toy);
        }
    }
    return toys;
}

/// What the screen showed when the press came.
struct Shown {
    Stock stock;
    std::vector<Toy> tradersToys;
    int videos = 0;
    int presses = 0;  ///< The player's answers, which each shake the phone.
    int coinsWon = 0;
};

Shown& shown() {
    static Shown seen;
    return seen;
}

void note(Player& player) {
    const bool isTable = topPlace() == Place::Trade;
    shown() = {stock(), isTable ? tradersToys(player) : std::vector<Toy>{}, videosAskedFor(player),
               static_cast<int>(player.recorded.vibrations.size()), stored::coinsWon.get()};
}

/// Starts the app again with the phone's shakes switched on: they count the player's answers.
void relaunchShaking(Player& player) {
    stored::vibration.set(true);
    player.launchToMenu();
}

/// A table past the guided trade, with the first toy on it and the trader's answer beside it.
void openTable(Player& player) {
    relaunchShaking(player);
    stored::tradeTutorialDone.set(true);
    grownup::openGame(player, Place::Trade);
    grownup::makeFirstMove(player);
    note(player);
}

/// The guided trade, with its first toy on the table.
void offerFirstToy(Player& player) {
    relaunchShaking(player);
    grownup::openGame(player, Place::Trade);
    trade::offer(player, kOfferedToy);
    note(player);
}

Act unlockOf(Toy toy) {
    return Act::tapAt([toy](const Player& player) {
        for (const Sprite* picture : player.findAll<Sprite>()) {
            if (picture->picture() != toy.panelPicture()) continue;
            const Node* box = picture->parent();
            return Player::pointIn(box, {box->width() / 2, -10});
        }
        // The screen has moved on: a tap where nothing is.
        return Vec2(-100, -100);
    });
}

/// Brings both locked toys into reach.
void openTableAtLockedToys(Player& player) {
    openTable(player);
    trade::showToy(player, kVideoToy);
    note(player);
}

int answersPressed(const Player& player) {
    return static_cast<int>(player.recorded.vibrations.size()) - shown().presses;
}

// What each press promises.

int coinsGained(const Balances& before) {
    return stored::coins.get() - before.at("gCoin");
}

/// The store gives the toys on the table up only with the deal; its coins wait for a collection on its overlay.
void dealSwapsTheToysOnTheTable(Player&, const Balances& before) {
    Stock expected = shown().stock;
    --expected[kOfferedToy.id()];
    for (const Toy toy : shown().tradersToys) ++expected[toy.id()];
    EXPECT_EQ(stock(), expected);
    EXPECT_EQ(coinsGained(before), 0);
}

/// The toys on the table stayed in the store all along.
void refusalKeepsTheStock(Player&, const Balances&) {
    EXPECT_EQ(stock(), shown().stock);
}

/// Each granted ask brings a toy; with one toy on either side, the trader grants every ask. Once the trade has been
/// decided or left, a toy still on its way is no part of it.
void eachAskBringsAToy(Player& player, const Balances&) {
    if (topPlace() != Place::Trade) return;
    EXPECT_EQ(tradersToys(player).size(), shown().tradersToys.size() + answersPressed(player));
}

/// Whether a deal was made since the press. The table is the first of its store, so a deal changes what "gCoinWon"
/// holds.
bool isDealMade() {
    return stored::coinsWon.get() != shown().coinsWon;
}

/// A player who leaves within the press buys nothing.
void coinsBoughtTheToy(Player&, const Balances& before) {
    const int spent = before.at("gCoin") - stored::coins.get();
    EXPECT_TRUE(spent == 0 || spent == toyPrice(kCoinToy)) << spent;
    EXPECT_GE(copiesOf(kCoinToy), shown().stock.at(kCoinToy.id()) + toyGet(kCoinToy) * spent / toyPrice(kCoinToy));
}

/// One press starts one video at most, and a video watched to its end unlocks the toy.
void aVideoThatStartedUnlockedTheToy(Player& player, const Balances&) {
    const int videos = videosAskedFor(player) - shown().videos;
    EXPECT_LE(videos, 1);
    EXPECT_GE(copiesOf(kVideoToy), shown().stock.at(kVideoToy.id()) + videos * toyGet(kVideoToy))
        << "every video watched to its end unlocks the toy";
}

/// A second ask waits for the first one's video, and an ask that is answered too late, or after the table has gone,
/// unlocks nothing: so no video unlocks the toy twice.
void noVideoUnlocksTwice(Player& player, const Balances&) {
    const int videos = videosAskedFor(player) - shown().videos;
    const int gained = copiesOf(kVideoToy) - shown().stock.at(kVideoToy.id());
    EXPECT_EQ(gained % toyGet(kVideoToy), 0);
    EXPECT_LE(gained, videos * toyGet(kVideoToy));
}

// The overlay pays the deal's coins by a collection alone: Collect, Claim without a video, or a watched video with
// its bonus.

/// The deal's coins and a bonus of 100 to 500.
bool paidABonus(int gained) {
    const int won = stored::coinsWon.get();
    return gained >= won + 100 && gained <= won + 500;
}

void collectPaysOnce(Player&, const Balances& before) {
    EXPECT_EQ(coinsGained(before), stored::coinsWon.get());
}

/// A watched video pays the deal's coins and a bonus; a claim overtaken by a way out pays nothing, one overtaken by
/// Collect pays the plain coins, and no video starts that cannot pay.
void claimPaysWhatItShowed(Player& player, const Balances& before) {
    const int videos = videosAskedFor(player) - shown().videos;
    const int gained = coinsGained(before);
    EXPECT_LE(videos, 1);
    if (videos == 1) {
        EXPECT_TRUE(paidABonus(gained)) << "a video watched to its end paid " << gained;
    } else {
        EXPECT_TRUE(gained == 0 || gained == stored::coinsWon.get()) << gained;
    }
}

/// A slow host's video may also end too late, or after Collect has paid; then it pays nothing more.
void slowClaimPaysOnce(Player& player, const Balances& before) {
    const int gained = coinsGained(before);
    EXPECT_LE(videosAskedFor(player) - shown().videos, 2);
    EXPECT_TRUE(gained == 0 || gained == stored::coinsWon.get() || paidABonus(gained)) << gained;
}

/// With no video, Claim collects as plainly as Collect does.
void claimWithoutAVideoPaysOnce(Player& player, const Balances& before) {
    EXPECT_EQ(videosAskedFor(player), shown().videos);
    collectPaysOnce(player, before);
}

/// The ways out pay nothing, and start no video.
void paysNothing(Player& player, const Balances& before) {
    EXPECT_EQ(coinsGained(before), 0);
    EXPECT_EQ(videosAskedFor(player), shown().videos);
}

/// Leaving by the mini-game pays nothing, unless Collect was pressed before it had left.
void paysNothingOrTheCollection(Player& player, const Balances& before) {
    const int gained = coinsGained(before);
    EXPECT_TRUE(gained == 0 || gained == stored::coinsWon.get()) << gained;
    EXPECT_EQ(videosAskedFor(player), shown().videos);
}

/// The overlays take input before their last buttons have come in.
void waitForButtons(Player& player) {
    trade::waitForOverlay(player);
    note(player);
}

void noVideo(Player& player) {
    player.setVideoAvailable(false);
    waitForButtons(player);
}

void slowHost(Player& player) {
    player.videoCoversGame = false;
    waitForButtons(player);
}

/// Every press of a place against every other button, a second finger on it, the back key and a trip away.
void addRaces(std::vector<Race>& rows, const std::string& place, const Places& at, const std::vector<Press>& presses,
              const std::vector<Named>& buttons) {
    addRows(rows, place, at, presses, withBackAndAway(buttons));
}

void addTableRaces(std::vector<Race>& rows) {
    const Named settings{"settings", Act::tap(kSettingsButton)};
    const Named popIt{"pop it", Act::tap(kPopIt)};
    const Named refuse{"refuse", Act::tap(kRefuseButton)};
    const Named ask{"ask", Act::tap(kAskButton)};
    const Named deal{"deal", Act::tap(kDealButton)};
    const Named tab{"tab", Act::tap(kSecondTab)};
    const Named coinUnlock{"coin unlock", unlockOf(kCoinToy)};
    const Named videoUnlock{"video unlock", unlockOf(kVideoToy)};
    const std::vector buttons{settings, popIt, refuse, ask, deal, tab, coinUnlock, videoUnlock};

    // The press's own step lands at the end of the window: the settings popup, the trader's toy, the overlays.
    addRaces(rows, "table", {Place::Trade},
             {
                 {settings, 0.4, openTableAtLockedToys, {}},
                 {popIt, 1.0, openTableAtLockedToys, {}},
                 {refuse, 3.2, openTableAtLockedToys, refusalKeepsTheStock},
                 {ask, 1.0, openTableAtLockedToys, eachAskBringsAToy},
                 {deal, 4.5, openTableAtLockedToys, dealSwapsTheToysOnTheTable},
                 {tab, 0.4, openTableAtLockedToys, {}},
                 {coinUnlock, 0.4, openTableAtLockedToys, coinsBoughtTheToy},
                 {videoUnlock, 0.4, openTableAtLockedToys, aVideoThatStartedUnlockedTheToy},
             },
             buttons);

    // A slow host leaves the table in front of its videos, so a second unlock can be pressed while the first one's
    // video is on its way.
    const auto slowTable = [](Player& player) {
        player.videoCoversGame = false;
        openTableAtLockedToys(player);
    };
    addRows(rows, "slow table", {Place::Trade}, {{videoUnlock, 5.0, slowTable, noVideoUnlocksTwice}},
            {{"video unlock", unlockOf(kVideoToy)},
             {"the video ends", Act::videoEnds(true)},
             {"the video fails", Act::videoEnds(false)},
             {"pop it", Act::tap(kPopIt)},
             {"settings", Act::tap(kSettingsButton)}});

    // Two fingers on two video toys: the second unlock waits for the first one's video, and each video unlocks the toy
    // that asked for it.
    const auto bothVideoToys = [](bool isSlow) {
        return [isSlow](Player& player) {
            player.videoCoversGame = !isSlow;
            openTable(player);
            trade::showToy(player, {0, 7});
            for (const Toy toy : {kVideoToy, kOtherVideoToy}) {
                ASSERT_TRUE(Player::isShown(trade::showToy(player, toy))) << toy.panelPicture();
            }
            note(player);
        };
    };
    const auto eachVideoUnlocksItsToy = [](Player& player, const Balances&) {
        int gained = 0;
        for (const Toy toy : {kVideoToy, kOtherVideoToy}) {
            const int more = copiesOf(toy) - shown().stock.at(toy.id());
            EXPECT_LE(more, toyGet(toy)) << toy.panelPicture();
            if (more > 0) ++gained;
        }
        EXPECT_EQ(gained, videosAskedFor(player) - shown().videos) << "a watched video unlocked no toy, or two";
    };
    const Named otherVideoUnlock{"other video unlock", unlockOf(kOtherVideoToy)};
    addRows(rows, "two video toys", {Place::Trade}, {{videoUnlock, 0.4, bothVideoToys(false), eachVideoUnlocksItsToy}},
            {otherVideoUnlock});
    addRows(rows, "two video toys, slow host", {Place::Trade},
            {{videoUnlock, 5.0, bothVideoToys(true), eachVideoUnlocksItsToy}}, {otherVideoUnlock});

    addRaces(rows, "guided table", {Place::Trade}, {{ask, 1.0, offerFirstToy, eachAskBringsAToy}},
             {settings, popIt, ask, refuse, deal});
}

// A kill, and the first frame back from a video

/// The stock before the first toy went onto the table.
Stock& untouchedStock() {
    static Stock owned;
    return owned;
}

std::function<void(Player&)> fromTheUntouchedStock(std::function<void(Player&)> prepare) {
    return [prepare](Player& player) {
        untouchedStock() = stock();
        prepare(player);
    };
}

/// After a kill the stock is `found`, or what a deal made of it, which paid no coins; the only coins spent bought the
/// toy for coins, with its copies, and only `paid` came in. No video was watched, so none unlocked a toy.
void keptThroughAKill(const Stock& found, const Balances& before, int paid = 0) {
    Stock expected = found;
    int coins = coinsGained(before) - paid;
    if (isDealMade()) {
        --expected[kOfferedToy.id()];
        for (const Toy toy : shown().tradersToys) ++expected[toy.id()];
    }
    if (coins == -toyPrice(kCoinToy)) {
        expected[kCoinToy.id()] += toyGet(kCoinToy);
        coins = 0;
    }
    EXPECT_EQ(coins, 0) << "coins came or went that nothing on the table paid or cost";
    EXPECT_EQ(stock(), expected);
}

/// Every toy on an undecided table is back in the stock.
void tableKeptThroughAKill(Player&, const Balances& before) {
    keptThroughAKill(untouchedStock(), before);
}

/// The overlay's trade was decided before the press, and a kill before a collection is a way out that pays nothing.
void overlayKeptThroughAKill(Player&, const Balances& before) {
    keptThroughAKill(shown().stock, before);
}

/// Collect paid at its tap, before the kill.
void collectionKeptThroughAKill(Player&, const Balances& before) {
    keptThroughAKill(shown().stock, before, stored::coinsWon.get());
}

/// The video watched to its end unlocks the toy once, whatever the first frame back brought; a deal there may bring
/// copies of it from the trader.
void theVideoUnlockedTheToy(Player& player, const Balances&) {
    EXPECT_EQ(videosAskedFor(player) - shown().videos, 1);
    const int fromTheTrader = isDealMade() ? static_cast<int>(std::ranges::count(shown().tradersToys, kVideoToy)) : 0;
    EXPECT_EQ(copiesOf(kVideoToy), shown().stock.at(kVideoToy.id()) + toyGet(kVideoToy) + fromTheTrader);
}

/// Claim's video, watched to its end, pays its bonus once, whatever the first frame back brought.
void theVideoPaidTheBonus(Player& player, const Balances& before) {
    EXPECT_EQ(videosAskedFor(player) - shown().videos, 1);
    EXPECT_TRUE(paidABonus(coinsGained(before))) << "the watched video paid " << coinsGained(before);
}

void addKillsAndVideoEnds(std::vector<Race>& rows) {
    const Named refuse{"refuse", Act::tap(kRefuseButton)};
    const Named ask{"ask", Act::tap(kAskButton)};
    const Named deal{"deal", Act::tap(kDealButton)};
    const Named coinUnlock{"coin unlock", unlockOf(kCoinToy)};
    const Named videoUnlock{"video unlock", unlockOf(kVideoToy)};
    const auto onTable = fromTheUntouchedStock(openTableAtLockedToys);
    addRows(rows, "table", {Place::Trade},
            {
                {refuse, 3.2, onTable, tableKeptThroughAKill},
                {ask, 1.0, onTable, tableKeptThroughAKill},
                {deal, 6.0, onTable, tableKeptThroughAKill},
                {coinUnlock, 0.8, onTable, tableKeptThroughAKill},
                {videoUnlock, 0.4, onTable, tableKeptThroughAKill},
            },
            {killed()});
    addRows(rows, "guided table", {Place::Trade},
            {{ask, 1.0, fromTheUntouchedStock(offerFirstToy), tableKeptThroughAKill}}, {killed()});
    const Named collect{"collect", Act::tap(kCollect)};
    const Named claim{"claim", Act::tap(kClaim)};
    addRows(rows, "deal", {Place::Trade, Deal},
            {{collect, 2.4, waitForButtons, collectionKeptThroughAKill},
             {claim, 0.4, waitForButtons, overlayKeptThroughAKill}},
            {killed()});
    // With no video to show, Claim collects, and so pays at its tap as Collect does.
    addRows(rows, "deal without video", {Place::Trade, Deal}, {{claim, 2.4, noVideo, collectionKeptThroughAKill}},
            {killed()});

    addRows(rows, "table", {Place::Trade}, {{videoUnlock, 0.4, openTableAtLockedToys, theVideoUnlockedTheToy}},
            afterVideo({{"pop it", Act::tap(kPopIt)},
                        {"settings", Act::tap(kSettingsButton)},
                        {"deal", Act::tap(kDealButton)},
                        {"back", Act::back()}}));
    addRows(
        rows, "deal", {Place::Trade, Deal}, {{claim, 0.4, waitForButtons, theVideoPaidTheBonus}},
        afterVideo({collect, {"pop it", Act::tap(kPopIt)}, {"mini-game", Act::tap(kMiniGame)}, {"back", Act::back()}}));
}

void addSettingsRaces(std::vector<Race>& rows) {
    const Named close{"close", Act::tap("s_close_btn.png")};
    const Named home{"home", Act::tap("s_home_btn.png")};
    const Named lever{"lever", Act::tap("s_on_btn.png")};
    const Named rate{"rate", Act::tap("s_rateus_btn.png")};
    addRaces(rows, "table settings", {Place::Trade, Settings},
             {{close, 0.5, {}, {}}, {home, 1.0, {}, {}}, {lever, 0.4, {}, {}}, {rate, 0.4, {}, {}}},
             {close, home, lever, rate});
}

void addOverlayRaces(std::vector<Race>& rows) {
    const Named collect{"collect", Act::tap(kCollect)};
    const Named claim{"claim", Act::tap(kClaim)};
    const Named popIt{"pop it", Act::tap(kPopIt)};
    const Named miniGame{"mini-game", Act::tap(kMiniGame)};
    const Named back{"back", Act::back()};
    const std::vector buttons{collect, claim, popIt, miniGame};

    // Collect's coins fly for 2 s before the next trade.
    addRaces(rows, "deal", {Place::Trade, Deal},
             {
                 {collect, 2.4, waitForButtons, collectPaysOnce},
                 {claim, 0.4, waitForButtons, claimPaysWhatItShowed},
                 {popIt, 1.0, waitForButtons, paysNothing},
                 {miniGame, 1.0, waitForButtons, paysNothingOrTheCollection},
                 {back, 0.2, waitForButtons, paysNothing},
             },
             buttons);
    addRaces(rows, "deal without video", {Place::Trade, Deal}, {{claim, 2.4, noVideo, claimWithoutAVideoPaysOnce}},
             buttons);

    // A slow host's video leaves the overlay in front, so the player can go on tapping while it is on its way.
    addRows(rows, "deal, slow host", {Place::Trade, Deal}, {{claim, 5.0, slowHost, slowClaimPaysOnce}},
            {{"collect", Act::tap(kCollect)},
             {"claim", Act::tap(kClaim)},
             {"pop it", Act::tap(kPopIt)},
             {"mini-game", Act::tap(kMiniGame)},
             {"back", Act::back()},
             {"the video ends", Act::videoEnds(true)},
             {"the video fails", Act::videoEnds(false)}});

    const Named next{"next trade", Act::tap(kNextTrade)};
    addRaces(rows, "refusal", {Place::Trade, Refusal},
             {{next, 1.0, waitForButtons, paysNothing},
              {popIt, 1.0, waitForButtons, paysNothing},
              {miniGame, 1.0, waitForButtons, paysNothing},
              {back, 0.2, waitForButtons, paysNothing}},
             {next, popIt, miniGame});
}

VideoButton videoToy(Toy toy) {
    return {format("toy (%d,%d)", toy.category, toy.index),
            [toy](Player& player) {
                trade::showToy(player, toy);
                perform(player, unlockOf(toy));
            },
            [toy](const Player&) { return copiesOf(toy); }, per(toyGet(toy))};
}

/// The coins of the deal and a bonus of 100 to 500, once.
int claimsIn(int gained) {
    if (gained == 0) return 0;
    return paidABonus(gained) || paidABonus(gained - stored::coinsWon.get()) ? 1 : -1;
}

/// The bonus on the claim button.
int shownBonus(const Player& player) {
    for (const auto& child : player.sprite(kClaim)->children()) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        if (label && !label->text().empty() && std::isdigit(label->text().front())) return std::stoi(label->text());
    }
    ADD_FAILURE() << "the claim button shows no bonus";
    return 0;
}

/// Claim is pressed, `meanwhile` plays, and then its video ends watched: it pays the bonus that the press caught, shows
/// it, and is the only video asked for.
void claimWatchedLate(Player& player, const std::function<void(Player&, int caught)>& meanwhile) {
    const int before = stored::coins.get();
    perform(player, Act::tap(kClaim));
    const int caught = shownBonus(player);
    meanwhile(player, caught);
    player.finishVideo(true);
    EXPECT_THAT(player.texts(), testing::Contains(std::to_string(caught)));
    player.wait(3);
    EXPECT_EQ(stored::coins.get() - before, stored::coinsWon.get() + caught);
    EXPECT_EQ(videosAskedFor(player) - shown().videos, 1) << "a video was asked for that could not pay";
}

void addLateClaimRows(std::vector<VideoRace>& rows) {
    // The end comes after the wait has given the bar back, which has swept on meanwhile.
    for (const double end : {4.5, 5.6, 8.0}) {
        rows.push_back(
            {format("deal: claim watched to its end %.1f s after the press", end),
             {Place::Trade, Deal},
             waitForButtons,
             [end](Player& player) { claimWatchedLate(player, [end](Player& later, int) { later.wait(end); }); }});
    }
    // The end comes while a second Claim, pressed once the bar swept again, has not asked for its video yet, or in the
    // very frame in which it would: it is the first video's, and leaves the second with nothing to ask for.
    for (const double into : {0.1, 0.4 - Player::kFrame}) {
        rows.push_back({format("deal: claim watched to its end %.2f s into a second claim's press", into),
                        {Place::Trade, Deal},
                        waitForButtons,
                        [into](Player& player) {
                            claimWatchedLate(player, [into](Player& later, int caught) {
                                later.waitUntil([&] { return shownBonus(later) != caught; });
                                perform(later, Act::tap(kClaim));
                                later.wait(into);
                            });
                        }});
    }
}

/// The toy's first video ends watched, past its wait, while the same toy's second press plays: the press then finds the
/// toy open, and asks for no video that could pay it again.
void addLateUnlockRow(std::vector<VideoRace>& rows) {
    rows.push_back({"table: toy watched after its wait, while it is pressed again",
                    {Place::Trade},
                    openTableAtLockedToys,
                    [](Player& player) {
                        const int before = copiesOf(kVideoToy);
                        trade::showToy(player, kVideoToy);
                        perform(player, unlockOf(kVideoToy));
                        player.waitUntil([&] { return player.isVideoPlaying(); });
                        const int asked = videosAskedFor(player);
                        player.wait(5);  // Past the wait, and past the first press.
                        perform(player, unlockOf(kVideoToy));
                        player.wait(0.2);
                        player.finishVideo(true);
                        player.wait(1.5);
                        EXPECT_EQ(copiesOf(kVideoToy) - before, toyGet(kVideoToy)) << "the toy was not given once";
                        EXPECT_EQ(videosAskedFor(player), asked) << "a video was asked for an open toy";
                        while (player.isVideoPlaying()) player.finishVideo(true);
                    }});
}

}  // namespace

std::vector<VideoRace> tradeVideoRaces() {
    std::vector<VideoRace> rows;
    addVideoRows(rows, "table", {Place::Trade}, openTableAtLockedToys, {videoToy(kVideoToy), videoToy(kOtherVideoToy)});
    const VideoButton claim{"claim", [](Player& player) { perform(player, Act::tap(kClaim)); },
                            [](const Player&) { return stored::coins.get(); }, claimsIn};
    addVideoRows(rows, "deal", {Place::Trade, Deal}, waitForButtons, {claim});
    addLateClaimRows(rows);
    addLateUnlockRow(rows);
    return rows;
}

std::vector<Race> tradeRaces() {
    std::vector<Race> rows;
    addTableRaces(rows);
    addSettingsRaces(rows);
    addOverlayRaces(rows);
    addKillsAndVideoEnds(rows);
    return rows;
}

}  // namespace brisquel::races
