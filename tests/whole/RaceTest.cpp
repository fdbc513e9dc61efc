// Every row of the race table, at four moments of its window, each on a fresh launch. A failure names the row and the
// moment.

#include <gmock/gmock.h>

#include "engine/storage/Store.h"
#include "entry/Entry.h"
#include "tests/whole/Errands.h"
#include "tests/whole/Grownup.h"
#include "tests/whole/Ledger.h"
#include "tests/whole/Races.h"

namespace brisquel::races {

// A snapshot keyed by store key. A race takes one before its press and hands it to its `expect`,
// which can compare it with what is held afterwards.
Balances balances() {
    Balances held;
    for (const char* key : {"gCoin", "gCoinWtrSort", "gGems", "gBTHint"}) held[key] = Store::get().getInt(key);
    return held;
}

namespace {

/// Where the finger of the held act is.
Vec2 heldAt;

}  // namespace

// Carries out one act without checking its outcome. Apart from the second spent in the background,
// it adds no waiting of its own, so the caller decides how far apart two acts fall.
void perform(Player& player, const Act& act, int finger) {
    switch (act.kind) {
        case Act::Kind::Tap: {
            // At a later moment the first act may have taken the button away, and then there is
            // nothing to tap. An act with a point is not skipped, as it names no picture to look
            // for.
            if (!act.point && !player.shows(act.picture)) return;
            const Vec2 point = act.point ? act.point(player) : Player::pointOf(player.sprite(act.picture));
            player.touchDown(point, finger);
            player.touchUp(point, finger);
            return;
        }
        case Act::Kind::Back:
            player.pressBack();
            return;
        case Act::Kind::Away:
            player.goToBackground();
            player.wait(1);
            player.returnToForeground();
            return;
        case Act::Kind::VideoEnds:
            // The video may have ended already, or never have been asked for, and then this act
            // does nothing.
            if (player.isVideoPlaying()) player.finishVideo(act.watchedToEnd);
            return;
        case Act::Kind::Hold:
        case Act::Kind::Drag: {
            const Vec2 from = act.point(player);
            const Vec2 to = act.to(player);
            player.touchDown(from, finger);
            // A stop halfway gives the game two moves and not one jump: from (0, 0) to (100, 40)
            // it passes (50, 20).
            player.touchMove((from + to) / 2, finger);
            player.touchMove(to, finger);
            if (act.kind == Act::Kind::Drag) {
                player.touchUp(to, finger);
            } else {
                // There is one such point for the whole program, so only one finger can be held at
                // a time. lift() needs it, to raise the finger where the drag stopped.
                heldAt = to;
            }
            return;
        }
        case Act::Kind::Kill:
            try {
                killAsLeaving(player);
            } catch (const std::runtime_error& difference) {
                // Recorded as a failure and not passed on, so the rest of the race and its checks
                // still run.
                ADD_FAILURE() << difference.what();
            }
            return;
        case Act::Kind::AfterVideo:
            player.endVideo(true);
            // The inner act follows the end of the video with no wait between, on the same finger.
            perform(player, *act.then, finger);
            return;
    }
}

// Only a held finger is still down after perform(); for a tap or a drag this does nothing.
// `finger` must be the one that perform() was given.
void lift(Player& player, const Act& act, int finger) {
    if (act.kind == Act::Kind::Hold) player.touchUp(heldAt, finger);
}

std::vector<Named> afterVideo(const std::vector<Named>& thens) {
    std::vector<Named> acts;
    for (const Named& then : thens) acts.push_back({"video watched, then " + then.name, Act::afterVideo(then.act)});
    return acts;
}

// Removes any back press that the list already has, so back appears once: {hint, back} becomes
// {hint, back, away}.
std::vector<Named> withBackAndAway(std::vector<Named> buttons) {
    std::erase_if(buttons, [](const Named& button) { return button.act.kind == Act::Kind::Back; });
    buttons.push_back({"back", Act::back()});
    buttons.push_back({"away", Act::away()});
    return buttons;
}

// Turns a gain into a number of videos. With an amount of 50, a gain of 100 gives 2 and a gain of
// 0 gives 0, while 120 gives -1, which matches no expected count. `amount` must not be 0.
std::function<int(int)> per(int amount) {
    return [amount](int gained) { return gained % amount == 0 ? gained / amount : -1; };
}

namespace {

/// What the child has of two buttons' rewards, against what it had before the script.
struct Holdings {
    // Reads both balances at once, so it has to be built before the first press. It keeps
    // references, and the player and both buttons must outlive it.
    Holdings(const Player& player, const VideoButton& first, const VideoButton& second)
        : player_(player), first_(first), second_(second), before_{first.held(player), second.held(player)} {}
    /// How many watched videos the child has been paid for by the first or the second button, since the script began.
    int paidByFirst() const { return first_.videosIn(first_.held(player_) - before_[0]); }
    int paidBySecond() const { return second_.videosIn(second_.held(player_) - before_[1]); }

private:
    const Player& player_;
    const VideoButton& first_;
    const VideoButton& second_;
    std::array<int, 2> before_;
};

// Compares names and not addresses, because the rows hold copies of their buttons. The buttons of
// one screen therefore need different names.
bool areOne(const VideoButton& first, const VideoButton& second) {
    return first.name == second.name;
}

/// The child taps `first`, whose report the host loses, and `later` seconds after taps `second` and watches its
/// video to the end: that video pays, and the lost one nothing.
void loseThenWatch(Player& player, const VideoButton& first, const VideoButton& second, double later) {
    const Holdings holdings(player, first, second);
    const int asked = videosAskedFor(player);
    first.press(player);
    player.loseVideoReport();
    player.wait(later);
    second.press(player);
    player.finishVideo(true);
    player.wait(3);
    // The lost report must not block the game from asking for the second video.
    EXPECT_EQ(videosAskedFor(player) - asked, 2);
    EXPECT_EQ(holdings.paidBySecond(), 1) << "the watched video paid nothing";
    // With one button pressed twice, both counts are the same number, and asking for 0 here would
    // contradict the 1 asked for above.
    if (!areOne(first, second) && !second.leavesTheScreen) {
        EXPECT_EQ(holdings.paidByFirst(), 0);
    }
}

/// The child taps `first`, and 6 s later, its video lost, taps `second` and closes that one 2 s later; 5 s after the
/// second press the first video ends watched after all. Neither pays: the first was taken over, and the second closed.
void endOldAfterTakeOver(Player& player, const VideoButton& first, const VideoButton& second) {
    const Holdings holdings(player, first, second);
    const int asked = videosAskedFor(player);
    first.press(player);
    // The 6 seconds count from the moment the video is up, not from the press.
    player.waitUntil([&] { return player.isVideoPlaying(); });
    player.wait(6);
    second.press(player);
    player.wait(2);
    player.finishVideo(false);
    player.wait(3);
    // This end arrives last but belongs to the first video. The call does not say which video it
    // means, so the game must not credit it to the second press.
    player.finishVideo(true);
    player.wait(3);
    EXPECT_EQ(videosAskedFor(player) - asked, 2);
    EXPECT_EQ(holdings.paidBySecond(), 0) << "the old video's end paid for the one that was closed";
    if (!areOne(first, second)) {
        EXPECT_EQ(holdings.paidByFirst(), 0);
    }
}

/// The child taps `first`, and `second` while the first video loads: the second is refused, the first video pays,
/// and once it has ended `second` can be tapped again and pays.
void pressWhileLoading(Player& player, const VideoButton& first, const VideoButton& second) {
    const Holdings holdings(player, first, second);
    const int asked = videosAskedFor(player);
    first.press(player);
    player.waitUntil([&] { return player.isVideoPlaying(); });
    player.wait(0.5);
    second.press(player);
    player.wait(1);
    EXPECT_EQ(videosAskedFor(player) - asked, 1) << "a second video was asked for while the first loaded";
    player.finishVideo(true);
    player.wait(3);
    EXPECT_EQ(holdings.paidByFirst(), 1) << "the first video, watched to its end, paid nothing";
    // With a single button there is no other one to try, and once the first reward has led away
    // from the screen the second button is no longer there to tap.
    if (areOne(first, second) || first.leavesTheScreen) return;
    // Checked before the second try, so that a payment for the refused press is not mistaken for
    // the one that follows.
    EXPECT_EQ(holdings.paidBySecond(), 0);
    second.press(player);
    player.finishVideo(true);
    player.wait(3);
    EXPECT_EQ(holdings.paidBySecond(), 1) << "the refused button could not be tapped again";
}

}  // namespace

// Adds the scripts for each button of a screen. The lost and late videos pair a button with the
// next one only, while the press during loading pairs it with every other. Three buttons with
// `longest` 60 and `mayPressBeside` set give 3 * (2 + 1 + 2) = 15 rows; a single button gives 2 +
// 1 + 1 = 4.
void addVideoRows(std::vector<VideoRace>& rows, const std::string& screen, const Places& at,
                  const std::function<void(Player&)>& prepare, const std::vector<VideoButton>& buttons, double longest,
                  bool mayPressBeside) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const VideoButton& first = buttons[i];
        // The last button is paired with the first, and a single button with itself.
        const VideoButton& next = buttons[(i + 1) % buttons.size()];
        for (const double later : {6.0, 60.0}) {
            // `longest` limits the wait before the second press: with 10, only the 6 s row is
            // added.
            if (later > longest) continue;
            // Capturing by value copies the buttons into the row. The row is played long after
            // this function has returned, when `buttons` may be gone.
            rows.push_back({format("%s: %s lost, %s watched %.0f s later", screen.c_str(), first.name.c_str(),
                                   next.name.c_str(), later),
                            at, prepare, [=](Player& player) { loseThenWatch(player, first, next, later); }});
        }
        rows.push_back({format("%s: %s, old end after %s", screen.c_str(), first.name.c_str(), next.name.c_str()), at,
                        prepare, [=](Player& player) { endOldAfterTakeOver(player, first, next); }});
        for (const VideoButton& second : buttons) {
            // A single button is pressed twice.
            if (!mayPressBeside || (areOne(first, second) && buttons.size() > 1)) continue;
            rows.push_back(
                {format("%s: %s, %s while it loads", screen.c_str(), first.name.c_str(), second.name.c_str()), at,
                 prepare, [=](Player& player) { pressWhileLoading(player, first, second); }});
        }
    }
}

void addLateDoubleRows(std::vector<VideoRace>& rows, const std::string& screen, const Places& at,
                       const std::function<void(Player&)>& prepare, const VideoButton& doubleButton,
                       const std::function<void(Player&)>& shows) {
    for (const double end : {4.5, 8.0}) {
        rows.push_back(
            {format("%s: %s watched to its end %.1f s after the press", screen.c_str(), doubleButton.name.c_str(), end),
             at, prepare, [=](Player& player) {
                 // Only one button is involved, so it fills both places and just the first count
                 // is read.
                 const Holdings holdings(player, doubleButton, doubleButton);
                 doubleButton.press(player);
                 player.wait(end);
                 // Counted after the wait, so that sounds from the press itself are left out and
                 // the end of the video must add exactly one.
                 const int heard = player.timesHeard("collect.mp3");
                 player.finishVideo(true);
                 player.wait(3);
                 EXPECT_EQ(holdings.paidByFirst(), 1) << "the video watched to its end paid nothing more";
                 EXPECT_EQ(player.timesHeard("collect.mp3"), heard + 1);
                 // A report does not say which video it is for, so the repeat must be recognised
                 // as already paid.
                 entry::rewardAdShowDone();  // The same end, reported again.
                 player.wait(1);
                 EXPECT_EQ(holdings.paidByFirst(), 1);
                 if (shows) shows(player);
             }});
    }
}

// Crosses every press with every overlap: 3 presses and 4 overlaps give 12 rows.
void addRows(std::vector<Race>& rows, const std::string& screen, const Places& at, const std::vector<Press>& presses,
             const std::vector<Named>& overlaps, const Fit& fit) {
    for (const Press& each : presses) {
        for (const Named& overlap : overlaps) {
            // `fit` may adapt a press to the overlap, and an empty one leaves it as it is. The row
            // takes its name, window and checks from the fitted press, so a change to any of them
            // takes effect.
            const Press press = fit ? fit(each, overlap) : each;
            rows.push_back({screen + ": " + press.named.name + ", " + overlap.name, at, press.named.act, overlap.act,
                            press.window, press.prepare, press.expect});
        }
    }
}

namespace {

/// How long input may stay off once everything has settled.
constexpr double kInputComesBack = 5;
/// Long enough for every chain that a press starts to end; the longest leads from a deal to the rate-us popup.
constexpr double kSettling = 8;

// Indexed by Case::moment, and in the same order as the gaps in the test body. The two must change
// together.
constexpr const char* kMoments[]{"SameFrame", "NextFrame", "Halfway", "AtTheEnd"};

// Points into table(), whose rows stay in place until the program ends.
struct Case {
    const Race* race;
    int moment;  ///< 0 the same frame, 1 one frame later, 2 halfway, 3 just before the end.

    // GoogleTest finds this by argument lookup and prints the row and the moment with a failure.
    friend void PrintTo(const Case& each, std::ostream* out) {
        *out << each.race->name << ", " << kMoments[each.moment];
    }
};

// Puts the part's name before each row's, so that rows of different games stay apart. A part that
// is listed twice needs different row names in its two lists, or their test names would clash.
std::vector<Race> everyRace() {
    std::vector<Race> all;
    const std::pair<const char*, std::vector<Race> (*)()> parts[]{
        {"frame", frameRaces},
        {"trade", tradeRaces},
        {"popit", popItRaces},
        {"water", waterRaces},
        {"tiles", tilePairRaces},
        {"tangram", tangramRaces},
        // A finger held across another event.
        {"trade", tradeHeldRaces},
        {"popit", popItHeldRaces},
        {"tiles", tilePairHeldRaces},
        {"tangram", tangramHeldRaces},
    };
    for (const auto& [part, rows] : parts) {
        for (Race& race : rows()) {
            race.name = std::string(part) + " " + race.name;
            all.push_back(std::move(race));
        }
    }
    return all;
}

// Built once, on first use, and never changed, so pointers to its rows stay valid.
const std::vector<Race>& table() {
    static const std::vector<Race> all = everyRace();
    return all;
}

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Race& race : table()) {
        for (int moment = 0; moment < 4; ++moment) all.push_back({&race, moment});
    }
    return all;
}

// GoogleTest accepts only letters, digits and underscores here, and wants each name once. "trade
// menu: back, away" becomes "trade_menu__back__away_SameFrame", so rows must differ in more than
// punctuation.
std::string nameOf(const testing::TestParamInfo<Case>& info) {
    std::string name;
    // The cast is needed because isalnum is undefined for a negative char.
    for (const char each : info.param.race->name) name += std::isalnum(static_cast<unsigned char>(each)) ? each : '_';
    return name + "_" + kMoments[info.param.moment];
}

// Being a Player itself, the fixture gives each case its own, as GoogleTest builds a new fixture
// for every test.
class RaceTest : public testing::TestWithParam<Case>, public Player {
protected:
    void reach(const Places& goal) {
        const auto errand = std::ranges::find(errands(), goal, &Errand::goal);
        ASSERT_NE(errand, errands().end()) << describe(goal) << " has no errand";
        // An approach may return before its goal is on screen, so the exact places are waited for,
        // and then input, before anything is pressed.
        errand->approach(*this);
        waitUntil([&] { return placesShown() == goal; });
        waitForInput();
    }

    /// Lets every chain end, the child watching every video, and checks the screens on the way.
    void settle() {
        // Goes frame by frame, so that a wrong combination of screens is caught even if it shows
        // for a single frame.
        for (double left = kSettling; left > 0; left -= kFrame) {
            if (isVideoPlaying()) finishVideo(true);
            waitFrames(1);
            const Places shown = placesShown();
            ASSERT_TRUE(belongTogether(shown)) << describe(shown) << " do not belong together";
        }
        while (isVideoPlaying()) finishVideo(true);
        ASSERT_NO_THROW(waitUntil([] { return Director::get().input().isEnabled(); }, kInputComesBack))
            << "input stays off on " << describe(placesShown());
    }
};

TEST_P(RaceTest, KeepsWhatThePressPromised) {
    const Race& race = *GetParam().race;
    launchToMenu();
    // A fatal assertion leaves only the helper that it stands in. Without this wrapper the race
    // would go on from the wrong screen.
    ASSERT_NO_FATAL_FAILURE(reach(race.at));
    if (race.prepare) race.prepare(*this);
    Ledger ledger;
    // Taken after `prepare`, so that whatever the preparation grants or spends does not count as
    // an effect of the press.
    const Balances before = balances();

    perform(*this, race.press, 0);
    // For a window of 2 s the gaps are 0, one frame, 1 s, and 2 s less one frame. The window must
    // be longer than a frame, or the last gap would be negative.
    const double gaps[]{0, kFrame, race.window / 2, race.window - kFrame};
    wait(gaps[GetParam().moment]);
    perform(*this, race.overlap);
    // The game runs one frame with the overlap done and a held finger still down, before the
    // finger is raised.
    waitFrames(1);
    lift(*this, race.press);

    ASSERT_NO_FATAL_FAILURE(settle());
    // Runs after everything has settled, when rewards and scene changes that were still under way
    // have had their time.
    if (race.expect) race.expect(*this, before);
    EXPECT_NO_THROW(ledger.audit());
    EXPECT_NO_THROW(grownup::goHome(*this)) << "from " << describe(placesShown());
    EXPECT_THAT(recorded.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, RaceTest, testing::ValuesIn(cases()), nameOf);

// These rows have no window and no moments, since each script sets its own waits.
std::vector<VideoRace> everyVideoRace() {
    std::vector<VideoRace> all;
    const std::pair<const char*, std::vector<VideoRace> (*)()> parts[]{
        {"trade", tradeVideoRaces},    {"popit", popItVideoRaces},     {"water", waterVideoRaces},
        {"tiles", tilePairVideoRaces}, {"tangram", tangramVideoRaces},
    };
    for (const auto& [part, rows] : parts) {
        for (VideoRace& race : rows()) {
            race.name = std::string(part) + " " + race.name;
            all.push_back(std::move(race));
        }
    }
    return all;
}

const std::vector<VideoRace>& videoTable() {
    static const std::vector<VideoRace> all = everyVideoRace();
    return all;
}

// Passes pointers, so a case is cheap to copy and the scripts stay in the table.
std::vector<const VideoRace*> videoCases() {
    std::vector<const VideoRace*> all;
    for (const VideoRace& race : videoTable()) all.push_back(&race);
    return all;
}

class VideoRaceTest : public testing::TestWithParam<const VideoRace*>, public Player {};

TEST_P(VideoRaceTest, PaysEachVideoThatWasWatchedAndNoOther) {
    const VideoRace& race = *GetParam();
    launchToMenu();
    const auto errand = std::ranges::find(errands(), race.at, &Errand::goal);
    ASSERT_NE(errand, errands().end()) << describe(race.at) << " has no errand";
    errand->approach(*this);
    waitUntil([&] { return placesShown() == race.at; });
    waitForInput();
    // The scripts press buttons while a video is still playing, so it must not cover the game.
    // This has to be set before the script begins.
    videoCoversGame = false;
    if (race.prepare) race.prepare(*this);
    race.play(*this);
    EXPECT_NO_THROW(grownup::goHome(*this)) << "from " << describe(placesShown());
    EXPECT_THAT(recorded.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, VideoRaceTest, testing::ValuesIn(videoCases()),
                         [](const testing::TestParamInfo<const VideoRace*>& row) {
                             // Follows the same naming rule as the races above but adds no moment,
                             // so the row names alone must be unique.
                             std::string name;
                             for (const char each : row.param->name) {
                                 name += std::isalnum(static_cast<unsigned char>(each)) ? each : '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace brisquel::races
