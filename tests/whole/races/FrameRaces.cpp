/*
 * Builds a table of races, each pairing a first press with a second act that overlaps it on the
 * menu, in the settings or in the rate us popup. A row names the places to open, the two acts, a
 * time window, an optional preparing step and an optional check. The small functions above the
 * table serve as those steps and checks, so several rows can share one.
 */
#include "Classes/Stored.h"
#include "tests/whole/Races.h"

namespace brisquel::races {
namespace {

using enum Place;

// The first four pictures are tapped in the menu rows and the last three in the settings rows; the
// rate us rows spell out their own.
constexpr const char* kPlay = "play_game_0.png";
constexpr const char* kSound = "ms_sound_on_button.png";
constexpr const char* kMoreGames = "ms_more_game_button.png";
constexpr const char* kRate = "ms_rateus_button.png";
constexpr const char* kClose = "s_close_btn.png";
constexpr const char* kHome = "s_home_btn.png";
constexpr const char* kLever = "s_on_btn.png";

/// The sound is switched once, whatever else was pressed.
void soundFlippedOnce(Player&, const Balances&) {
    // With the sound on at the start, one flip leaves false and a second would bring back true, so
    // a double tap that counted twice fails here.
    EXPECT_FALSE(stored::sound.get());
}

/// The popup takes taps once its buttons have come in.
void waitForButtons(Player& player) {
    player.wait(0.5);
}

// Exactly one, so both a lost press and a doubled one fail. The row that taps later first expects
// 0 instead.
void oneReview(Player& player, const Balances&) {
    EXPECT_EQ(hostCalls(player, "startReviewFlow"), 1);
}

}  // namespace

std::vector<Race> frameRaces() {
    // Rows with an empty last slot state no expected result of their own.
    std::vector<Race> rows{
        {"menu: sound, sound", {Menu}, Act::tap(kSound), Act::tap(kSound), 0.4, {}, soundFlippedOnce},
        {"menu: sound, play", {Menu}, Act::tap(kSound), Act::tap(kPlay), 0.4, {}, soundFlippedOnce},
        {"menu: rate, rate", {Menu}, Act::tap(kRate), Act::tap(kRate), 0.4, {}, oneReview},
        {"menu: more games, more games",
         {Menu},
         Act::tap(kMoreGames),
         Act::tap(kMoreGames),
         0.4,
         {},
         [](Player& player, const Balances&) { EXPECT_EQ(player.recorded.links.size(), 1u); }},
        {"menu: play, back",
         {Menu},
         Act::tap(kPlay),
         Act::back(),
         0.5,
         {},
         [](Player& player, const Balances&) { EXPECT_EQ(hostCalls(player, "exitGame"), 0); }},
        {"menu: play, away", {Menu}, Act::tap(kPlay), Act::away(), 0.5, {}, {}},
        {"menu: play, rate", {Menu}, Act::tap(kPlay), Act::tap(kRate), 0.5, {}, {}},
        {"settings: close, home", {Trade, Settings}, Act::tap(kClose), Act::tap(kHome), 0.5, {}, {}},
        {"settings: home, close", {Trade, Settings}, Act::tap(kHome), Act::tap(kClose), 2.0, {}, {}},
        {"settings: close, back", {Trade, Settings}, Act::tap(kClose), Act::back(), 0.5, {}, {}},
        {"settings: home, away", {PopIt, Settings}, Act::tap(kHome), Act::away(), 2.0, {}, {}},
        {"settings: lever, lever", {Tiles, Settings}, Act::tap(kLever), Act::tap(kLever), 1.4, {}, {}},
        {"rate us: star, later",
         {Trade, Deal, RateUs},
         Act::tap("star_2.png"),
         Act::tap("later_btn.png"),
         1.0,
         waitForButtons,
         oneReview},
        {"rate us: rate, back",
         {Trade, Deal, RateUs},
         Act::tap("rate_btn.png"),
         Act::back(),
         0.8,
         waitForButtons,
         oneReview},
        {"rate us: later, rate",
         {Trade, Deal, RateUs},
         Act::tap("later_btn.png"),
         Act::tap("rate_btn.png"),
         0.8,
         waitForButtons,
         [](Player& player, const Balances&) { EXPECT_EQ(hostCalls(player, "startReviewFlow"), 0); }},
    };
    return rows;
}

}  // namespace brisquel::races
