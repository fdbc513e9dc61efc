#include "Classes/Economy.h"
#include "Classes/PairTile.h"
#include "Classes/RewardedVideo.h"
#include "Classes/Setting.h"
#include "Classes/Stored.h"
#include "Classes/TilePairRules.h"
#include "entry/Entry.h"
#include "tests/harness/ShownBalance.h"
#include "tests/harness/TilePairMoves.h"
#include "tests/whole/Races.h"

namespace brisquel::races {
namespace {

using enum Place;
using tilepair::tilesLeft;

constexpr const char* kSettings = "p_setting_btn.png";
constexpr const char* kFreeze = "p_snow_btn.png";
constexpr const char* kHint = "p_hint_btn.png";
constexpr const char* kGemCounter = "gems_btn.png";
constexpr const char* kWatch = "watch_video_btn.png";
constexpr const char* kClose = "close_button.png";
constexpr const char* kContinue = "lf_continue_btn.png";
constexpr const char* kSkip = "skip_lvl_btn2.png";
constexpr const char* kReplay = "lf_replay_btn.png";
constexpr const char* kHome = "com_btn_hn_0.png";
constexpr const char* kNext = "com_btn_hn_1.png";
constexpr const char* kDouble = "double_btn.png";
constexpr const char* kCollect = "collect_btn.png";
constexpr const char* kReceive = "receive_btn.png";

using economy::kBoosterPrice;
using economy::kChestGems;
using economy::kVideoGems;

using Expect = std::function<void(Player&, const Balances&)>;

// What the store held, or the screen showed, before the press.
int levelBefore = 0;
int starsBefore = 0;
int tilesBefore = 0;
int firstPictureShown = 0;

Sprite* selection(const Player& player) {
    const auto tiles = tilesLeft(player);
    const auto selected = std::ranges::find(tiles, PairTile::kSelected, &Sprite::opacity);
    return selected == tiles.end() ? nullptr : *selected;
}

Sprite* topIdleTile(const Player& player) {
    auto tiles = tilesLeft(player);
    std::erase_if(tiles, [](const Sprite* tile) { return tile->opacity() != PairTile::kIdle; });
    return tiles.empty() ? nullptr : tiles.back();
}

/// Where no tile lies, off the screen.
constexpr Vec2 kNowhere{-100, -100};

/// The point that the tutorial's hand lies on.
Vec2 handPoint(const Player& player) {
    if (!player.shows("hand1.png")) return kNowhere;
    const Sprite* hand = player.sprite("hand1.png");
    return Player::pointIn(hand, {0, hand->height()});
}

/// The middle of a tile of the tutorial that the hand does not point at.
Act tapTileAwayFromHand() {
    return Act::tapAt([](const Player& player) {
        for (Sprite* tile : tilesLeft(player)) {
            if (tile->opacity() == PairTile::kIdle && Player::pointOf(tile) != handPoint(player)) {
                return Player::pointOf(tile);
            }
        }
        return kNowhere;
    });
}

// The tiles that the acts aimed at since the press, and the point of the last.
std::vector<const Sprite*> tilesAimedAt;
Vec2 lastTilePoint = kNowhere;

Vec2 aimAt(const Player& player, Sprite* tile) {
    if (!tile) return kNowhere;
    tilesAimedAt.push_back(tile);
    return lastTilePoint = tilepair::spotOn(player, tile);
}

/// The idle tile drawn on top.
Act tapTile() {
    return Act::tapAt([](const Player& player) { return aimAt(player, topIdleTile(player)); });
}

/// The twin of the selection, or failing one, of the idle tile drawn on top.
Act tapTwin() {
    return Act::tapAt([](const Player& player) {
        Sprite* tile = selection(player) ? selection(player) : topIdleTile(player);
        return aimAt(player, tile ? tilepair::twinOf(player, tile) : nullptr);
    });
}

/// A second finger where the last tile was tapped.
Act tapSameSpot() {
    return Act::tapAt([](const Player&) { return lastTilePoint; });
}

/// Remembers what the store holds before the press.
void note(Player& player) {
    levelBefore = stored::tileLevel.get();
    starsBefore = stored::stars.get();
    tilesBefore = static_cast<int>(tilesLeft(player).size());
    player.recorded.hostCalls.clear();
    player.recorded.sounds.clear();
    tilesAimedAt.clear();
    lastTilePoint = kNowhere;
}

/// Whatever tile-pair screen is shown, its counters show what the store holds, less the prize that a chest still
/// holds shut: the store has it from the level that filled the chest, and the counter when it flies out.
void countersAgree(Player& player, const Balances&) {
    const int inChest = player.shows("h_box_close.png") ? kChestGems : 0;
    if (const auto gems = numberOn(player, kGemCounter)) {
        EXPECT_EQ(*gems, stored::gems.get() - inChest) << "gems";
    }
    const Places places = placesShown();
    if (places.front() != Tiles) return;
    if (const auto stars = numberOn(player, "p_star.png")) {
        EXPECT_EQ(*stars, stored::stars.get()) << "stars";
    }
    const bool isWon = std::ranges::count(places, TilesWon) > 0;
    EXPECT_TRUE(player.showsText(format("LEVEL %d", stored::tileLevel.get() + (isWon ? 0 : 1)))) << "level";
}

Expect alsoCheck(Expect more) {
    return [more = std::move(more)](Player& player, const Balances& before) {
        countersAgree(player, before);
        more(player, before);
    };
}

int gemsGained(const Balances& before) {
    return stored::gems.get() - before.at("gGems");
}

// The moves before a press

/// The board keeps gems for exactly one booster: the next one offers more for a video.
void oneBoosterLeft(Player& player) {
    player.tap(kHint);
    player.wait(2.6);
    note(player);
}

/// Spends the gems down to fewer than a booster costs.
void noBoosterLeft(Player& player) {
    for (int hint = 0; hint < 2; ++hint) {
        player.tap(kHint);
        player.wait(2.6);
    }
    note(player);
}

void selectTile(Player& player) {
    tilepair::tapTile(player, topIdleTile(player));
    note(player);
}

void selectLastButOne(Player& player) {
    tilepair::pairDownTo(player, 1);
    // The stars of the pairs before come in.
    player.wait(1);
    selectTile(player);
}

void waitForPopupButtons(Player& player) {
    player.wait(0.7);
    note(player);
}

void slowHost(Player& player) {
    player.videoCoversGame = false;
    waitForPopupButtons(player);
}

void waitForOverlayButtons(Player& player) {
    player.waitUntil([&] { return player.shows(kNext) && player.sprite(kNext)->isIdle(); });
    note(player);
}

void waitForPack(Player& player) {
    waitForPopupButtons(player);
    const auto& pictures = player.sprite("new_itempop.png")->children();
    firstPictureShown = std::stoi(static_cast<const Sprite&>(*pictures.front()).picture());
}

void waitForHand(Player& player) {
    player.waitUntil([&] { return player.shows("hand1.png"); });
    note(player);
}

void takeFirstOfPair(Player& player) {
    waitForHand(player);
    perform(player, Act::tapAt(handPoint), 0);
    player.waitUntil([&] { return player.shows("hand1.png"); });
    note(player);
}

// What a row promises

/// At most one booster was bought, and at most one popup opened.
void atMostOneBooster(Player& player, const Balances& before) {
    EXPECT_LE(-gemsGained(before), kBoosterPrice);
    EXPECT_LE(player.timesHeard(kPopupOpenSound), 1);
    EXPECT_LE(player.findAll<Setting>().size(), 1u);
}

/// A booster pressed without the gems for it charges nothing and opens one offer.
void nothingCharged(Player& player, const Balances& before) {
    EXPECT_EQ(gemsGained(before), 0);
    EXPECT_LE(player.timesHeard(kPopupOpenSound), 1);
}

/// What is selected is a tile that a finger aimed at, and no more than one booster was bought.
void onlyTilesTouchedAreTaken(Player& player, const Balances& before) {
    if (const Sprite* selected = selection(player)) {
        EXPECT_THAT(tilesAimedAt, testing::Contains(selected)) << "a tile that nobody touched is selected";
    }
    atMostOneBooster(player, before);
}

/// Exactly one pair was made, and it scored once.
void onePair(Player& player, const Balances&) {
    EXPECT_EQ(std::ssize(tilesLeft(player)), tilesBefore - tilepair::kPairSize);
    EXPECT_EQ(stored::stars.get(), starsBefore + 3);
}

/// The gems rose by one video's worth, once, and only if they were seen flying in; a stray end pays nothing more.
void paidForTheVideoOnce(Player& player, const Balances& before) {
    const int gained = gemsGained(before);
    EXPECT_TRUE(gained == 0 || gained == kVideoGems) << gained;
    EXPECT_EQ(player.timesHeard("collect.mp3"), gained > 0 ? 1 : 0);
    entry::rewardAdShowDone();
    player.wait(1);
    EXPECT_EQ(gemsGained(before), gained);
}

void paidTheVideo(Player& player, const Balances& before) {
    EXPECT_EQ(gemsGained(before), kVideoGems);
    EXPECT_EQ(videosAskedFor(player), 1);
}

void noVideoNorGems(Player& player, const Balances& before) {
    EXPECT_EQ(gemsGained(before), 0);
    EXPECT_EQ(videosAskedFor(player), 0);
}

/// The board ran on with the tiles that it had.
void continued(Player& player, const Balances&) {
    EXPECT_EQ(stored::tileLevel.get(), levelBefore);
    EXPECT_EQ(std::ssize(tilesLeft(player)), tilesBefore);
    EXPECT_EQ(videosAskedFor(player), 1);
}

/// The board ran on, or the same level started again; never the next one.
void continuedOrReplayed(Player& player, const Balances&) {
    EXPECT_EQ(stored::tileLevel.get(), levelBefore);
    EXPECT_LE(videosAskedFor(player), 1);
}

void replayed(Player& player, const Balances&) {
    EXPECT_EQ(stored::tileLevel.get(), levelBefore);
    EXPECT_GT(std::ssize(tilesLeft(player)), tilesBefore);
    EXPECT_EQ(videosAskedFor(player), 0);
}

void skippedOnce(Player& player, const Balances&) {
    EXPECT_EQ(stored::tileLevel.get(), levelBefore + 1);
    EXPECT_EQ(videosAskedFor(player), 1);
}

/// Home, the back key and a kill before Next pay nothing; the overlay stored the level when it opened.
void paidNothing(Player&, const Balances& before) {
    EXPECT_EQ(gemsGained(before), 0);
    EXPECT_EQ(stored::tileLevel.get(), levelBefore);
}

/// Next pays the level's gems once, at its tap, whatever comes after it, a kill included.
void paidTheLevelsGems(Player&, const Balances& before) {
    EXPECT_TRUE(gemsGained(before) >= 5 && gemsGained(before) <= 10) << "the level's gems, " << gemsGained(before);
    EXPECT_EQ(stored::tileLevel.get(), levelBefore);
}

/// A chest of `gems` in all, of which the plain prize came with the level, before the press.
Expect chestPaid(int gems) {
    return [gems](Player& player, const Balances& before) {
        EXPECT_EQ(gemsGained(before), gems - kChestGems);
        EXPECT_EQ(videosAskedFor(player), gems > kChestGems ? 1 : 0);
    };
}

/// The pack that the popup showed, stored when it opened, and no other.
void onePack(Player&, const Balances&) {
    EXPECT_EQ(stored::topPicture.get(), firstPictureShown + tilepair::kPackSize);
    EXPECT_TRUE(stored::hasPicturePack.get());
}

/// The tutorial took the tile under the hand, once, and points at the next one.
Expect tutorialTook(int tiles) {
    return [tiles](Player& player, const Balances&) {
        EXPECT_EQ(std::ssize(tilesLeft(player)), tilesBefore - tiles);
        EXPECT_EQ(player.timesHeard(kButtonSound), 1);
        EXPECT_TRUE(player.shows("hand1.png"));
    };
}

// After a kill: the store alone

/// The last pair's level is counted once or not at all, and pays no gems: a kill before Next is a way out.
void levelWithoutItsGems(Player&, const Balances& before) {
    const int counted = stored::tileLevel.get() - levelBefore;
    EXPECT_TRUE(counted == 0 || counted == 1) << counted;
    EXPECT_EQ(gemsGained(before), 0) << "gems without their Next";
}

/// No video was watched: it paid nothing, and moved no level on.
void noVideoPaid(Player&, const Balances& before) {
    EXPECT_EQ(gemsGained(before), 0);
    EXPECT_EQ(stored::tileLevel.get(), levelBefore);
}

/// A press against each of `overlaps`, the counters checked after each.
void addRows(std::vector<Race>& rows, const std::string& place, const Places& at, Press press,
             const std::vector<Named>& overlaps) {
    press.expect = alsoCheck(press.expect);
    races::addRows(rows, place, at, {press}, overlaps);
}

}  // namespace

std::vector<VideoRace> tilePairVideoRaces() {
    std::vector<VideoRace> rows;
    // The board's clock runs on once the popup has gone, so the board does not wait a minute.
    const VideoButton freeGems{"free gems",
                               [](Player& player) {
                                   perform(player, Act::tap(kFreeze));
                                   player.wait(1.2);
                                   perform(player, Act::tap(kWatch));
                               },
                               [](const Player&) { return stored::gems.get(); }, per(kVideoGems)};
    // Its popup keeps the board from the finger.
    addVideoRows(rows, "board, few gems", {Tiles}, noBoosterLeft, {freeGems}, 6, false);
    const VideoButton doubleButton{"double", [](Player& player) { perform(player, Act::tap(kDouble)); },
                                   [](const Player&) { return stored::gems.get(); }, per(kChestGems)};
    addLateDoubleRows(rows, "tile chest", {Tiles, TilesWon, Chest}, waitForPopupButtons, doubleButton,
                      [](Player& player) {
                          EXPECT_EQ(numberOn(player, kGemCounter), stored::gems.get()) << "the gems never flew in";
                      });
    return rows;
}

std::vector<Race> tilePairRaces() {
    std::vector<Race> rows;
    const Named back{"back", Act::back()};
    const Named away{"away", Act::away()};
    const auto tapOf = [](const char* name, const char* picture) { return Named{name, Act::tap(picture)}; };

    // The board, with the gems for one booster
    const Places board{Tiles};
    const auto settings = tapOf("settings", kSettings);
    const auto freeze = tapOf("freeze", kFreeze);
    const auto hint = tapOf("hint", kHint);
    const auto gemCounter = tapOf("gem counter", kGemCounter);
    const Named tile{"tile", tapTile()};
    const Named twin{"twin", tapTwin()};
    addRows(rows, "board", board, {{"settings", Act::tap(kSettings)}, 0.4, oneBoosterLeft, atMostOneBooster},
            {settings, freeze, hint, tile, back, away});
    addRows(rows, "board", board, {{"freeze", Act::tap(kFreeze)}, 0.2, oneBoosterLeft, atMostOneBooster},
            {freeze, settings, hint, tile, back, away});
    addRows(rows, "board", board, {{"hint", Act::tap(kHint)}, 2.5, oneBoosterLeft, atMostOneBooster},
            {hint, settings, freeze, tile, back, away});
    addRows(rows, "board", board, {{"gem counter", Act::tap(kGemCounter)}, 0.2, oneBoosterLeft, atMostOneBooster},
            {freeze, tile});
    const Named sameTile{"same tile", tapSameSpot()};
    addRows(rows, "board", board, {{"tile", tapTile()}, 0.2, note, onlyTilesTouchedAreTaken},
            {sameTile, tile, twin, settings, freeze, hint, back, away});
    addRows(rows, "board", board, {{"pair", tapTwin()}, 0.2, selectTile, onePair},
            {sameTile, tile, twin, settings, back, away});
    addRows(rows, "board", board, {{"last pair", tapTwin()}, 0.7, selectLastButOne, onePair},
            {settings, freeze, hint, back, away});

    // The board without the gems for a booster: each booster offers more
    addRows(rows, "board, few gems", board, {{"freeze", Act::tap(kFreeze)}, 0.4, noBoosterLeft, nothingCharged},
            {freeze, hint, settings, tile, back, away});
    addRows(rows, "board, few gems", board, {{"hint", Act::tap(kHint)}, 0.4, noBoosterLeft, nothingCharged},
            {hint, freeze, settings, back});

    // The free-gems popup
    const Places gemOffer{Tiles, GemOffer};
    const auto watch = tapOf("watch", kWatch);
    const auto close = tapOf("close", kClose);
    const Named board_{"board", tapTile()};
    addRows(rows, "gem offer", gemOffer, {{"watch", Act::tap(kWatch)}, 0.5, waitForPopupButtons, paidTheVideo},
            {watch, close, board_, back, away});
    addRows(rows, "gem offer", gemOffer, {{"close", Act::tap(kClose)}, 1.1, waitForPopupButtons, noVideoNorGems},
            {close, watch, back, away});
    addRows(rows, "gem offer, slow host", gemOffer,
            {{"watch", Act::tap(kWatch)}, kLongestVideoWait, slowHost, paidForTheVideoOnce},
            {{"watched", Act::videoEnds(true)}, {"broken off", Act::videoEnds(false)}, watch, back});
    addRows(rows, "gem offer, slow host", gemOffer,
            {{"watch", Act::tap(kWatch)}, kLongestVideoWait + 2, slowHost, paidForTheVideoOnce},
            {{"late end", Act::videoEnds(true)}});

    // The time-up and level-failed overlays
    const Places timeUp{Tiles, TimeUp};
    const auto continueButton = tapOf("continue", kContinue);
    const auto replay = tapOf("replay", kReplay);
    addRows(rows, "time up", timeUp, {{"continue", Act::tap(kContinue)}, 1.4, waitForPopupButtons, continued},
            {continueButton, replay, back, away});
    addRows(rows, "time up", timeUp, {{"replay", Act::tap(kReplay)}, 1.9, waitForPopupButtons, replayed},
            {replay, continueButton, back, away});
    // Ends that come in time; the last moment stays clear of the end of the wait.
    addRows(rows, "time up, slow host", timeUp,
            {{"continue", Act::tap(kContinue)}, kLongestVideoWait - 0.5, slowHost, continued},
            {{"watched", Act::videoEnds(true)}, replay});
    addRows(rows, "time up, slow host", timeUp,
            {{"continue", Act::tap(kContinue)}, kLongestVideoWait + 2, slowHost, continuedOrReplayed},
            {{"late end", Act::videoEnds(true)}});
    const Places failed{Tiles, TilesFailed};
    const auto skip = tapOf("skip", kSkip);
    addRows(rows, "failed", failed, {{"skip", Act::tap(kSkip)}, 1.4, waitForPopupButtons, skippedOnce},
            {skip, replay, back, away});
    addRows(rows, "failed", failed, {{"replay", Act::tap(kReplay)}, 1.9, waitForPopupButtons, replayed},
            {replay, skip, back, away});

    // The level-complete overlay, its chest and its pack
    const Places won{Tiles, TilesWon};
    const auto home = tapOf("home", kHome);
    const auto next = tapOf("next", kNext);
    addRows(rows, "won", won, {{"next", Act::tap(kNext)}, 1.9, waitForOverlayButtons, paidTheLevelsGems},
            {next, home, back, away});
    addRows(rows, "won", won, {{"home", Act::tap(kHome)}, 0.4, waitForOverlayButtons, paidNothing},
            {home, next, back, away});
    addRows(rows, "won", won, {{"back", Act::back()}, 1.0, waitForOverlayButtons, paidNothing}, {next, home, away});
    const Places chest{Tiles, TilesWon, Chest};
    const auto doubleButton = tapOf("double", kDouble);
    const auto collect = tapOf("collect", kCollect);
    addRows(rows, "tile chest", chest,
            {{"double", Act::tap(kDouble)}, 0.5, waitForPopupButtons, chestPaid(2 * kChestGems)},
            {doubleButton, collect, back, away});
    addRows(rows, "tile chest", chest,
            {{"collect", Act::tap(kCollect)}, 0.5, waitForPopupButtons, chestPaid(kChestGems)},
            {collect, doubleButton, back, away});
    const Places pack{Tiles, TilesWon, Pack};
    addRows(rows, "pack", pack, {{"receive", Act::tap(kReceive)}, 1.1, waitForPack, onePack},
            {tapOf("receive", kReceive), tapOf("behind it", "level_com_pop.png"), back, away});

    // The tutorial
    const Places tutorial{TileTutorial};
    const Named underHand{"tile under the hand", Act::tapAt(handPoint)};
    const Named otherTile{"another tile", tapTileAwayFromHand()};
    addRows(rows, "tutorial", tutorial,
            {{"first of a pair", Act::tapAt(handPoint)}, 0.25, waitForHand, tutorialTook(0)},
            {underHand, otherTile, back, away});
    addRows(rows, "tutorial", tutorial,
            {{"second of a pair", Act::tapAt(handPoint)}, 0.58, takeFirstOfPair, tutorialTook(2)},
            {underHand, otherTile, back, away});

    // A kill, and the first frame back from a video
    const Named kill = killed();
    races::addRows(rows, "board", board, {{{"last pair", tapTwin()}, 2.0, selectLastButOne, levelWithoutItsGems}},
                   {kill});
    races::addRows(rows, "gem offer", gemOffer, {{{"watch", Act::tap(kWatch)}, 0.5, waitForPopupButtons, noVideoPaid}},
                   {kill});
    races::addRows(rows, "time up", timeUp,
                   {{{"continue", Act::tap(kContinue)}, 1.4, waitForPopupButtons, noVideoPaid},
                    {{"replay", Act::tap(kReplay)}, 1.9, waitForPopupButtons, noVideoPaid}},
                   {kill});
    races::addRows(rows, "failed", failed, {{{"skip", Act::tap(kSkip)}, 1.4, waitForPopupButtons, noVideoPaid}},
                   {kill});
    races::addRows(rows, "won", won,
                   {{next, 1.9, waitForOverlayButtons, paidTheLevelsGems},
                    {home, 0.4, waitForOverlayButtons, paidNothing},
                    {back, 1.0, waitForOverlayButtons, paidNothing}},
                   {kill});
    races::addRows(
        rows, "chest", chest,
        {{doubleButton, 0.5, waitForPopupButtons, paidNothing}, {collect, 0.5, waitForPopupButtons, paidNothing}},
        {kill});
    races::addRows(rows, "pack", pack, {{{"receive", Act::tap(kReceive)}, 1.1, waitForPack, onePack}}, {kill});

    addRows(rows, "gem offer", gemOffer, {watch, 0.5, waitForPopupButtons, paidTheVideo},
            afterVideo({close, board_, back}));
    addRows(rows, "time up", timeUp, {continueButton, 1.4, waitForPopupButtons, continued}, afterVideo({replay, back}));
    addRows(rows, "failed", failed, {skip, 1.4, waitForPopupButtons, skippedOnce}, afterVideo({replay, back}));
    addRows(rows, "chest", chest, {doubleButton, 0.5, waitForPopupButtons, chestPaid(2 * kChestGems)},
            afterVideo({collect, tapOf("next", kNext), back}));
    return rows;
}

}  // namespace brisquel::races
