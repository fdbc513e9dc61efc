// Every row of the race table, at four moments of its window, each on a fresh launch. A failure names the row and the
// moment.

#include <gmock/gmock.h>

#include "engine/storage/Store.h"
#include "tests/whole/Errands.h"
#include "tests/whole/Grownup.h"
#include "tests/whole/Ledger.h"
#include "tests/whole/Races.h"

namespace brisquel::races {

Balances balances() {
    Balances held;
    for (const char* key : {"gCoin", "gCoinWtrSort", "gGems", "gBTHint"}) held[key] = Store::get().getInt(key);
    return held;
}

namespace {

/// Where the finger of the held act is.
Vec2 heldAt;

}  // namespace

void perform(Player& player, const Act& act, int finger) {
    switch (act.kind) {
        case Act::Kind::Tap: {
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
            if (player.isVideoPlaying()) player.finishVideo(act.watchedToEnd);
            return;
        case Act::Kind::Hold:
        case Act::Kind::Drag: {
            const Vec2 from = act.point(player);
            const Vec2 to = act.to(player);
            player.touchDown(from, finger);
            player.touchMove((from + to) / 2, finger);
            player.touchMove(to, finger);
            if (act.kind == Act::Kind::Drag) {
                player.touchUp(to, finger);
            } else {
                heldAt = to;
            }
            return;
        }
        case Act::Kind::Kill:
            try {
                killAsLeaving(player);
            } catch (const std::runtime_error& difference) {
                ADD_FAILURE() << difference.what();
            }
            return;
        case Act::Kind::AfterVideo:
            player.endVideo(true);
            perform(player, *act.then, finger);
            return;
    }
}

void lift(Player& player, const Act& act, int finger) {
    if (act.kind == Act::Kind::Hold) player.touchUp(heldAt, finger);
}

std::vector<Named> afterVideo(const std::vector<Named>& thens) {
    std::vector<Named> acts;
    for (const Named& then : thens) acts.push_back({"video watched, then " + then.name, Act::afterVideo(then.act)});
    return acts;
}

std::vector<Named> withBackAndAway(std::vector<Named> buttons) {
    std::erase_if(buttons, [](const Named& button) { return button.act.kind == Act::Kind::Back; });
    buttons.push_back({"back", Act::back()});
    buttons.push_back({"away", Act::away()});
    return buttons;
}

void addRows(std::vector<Race>& rows, const std::string& screen, const Places& at, const std::vector<Press>& presses,
             const std::vector<Named>& overlaps, const Fit& fit) {
    for (const Press& each : presses) {
        for (const Named& overlap : overlaps) {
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

constexpr const char* kMoments[]{"SameFrame", "NextFrame", "Halfway", "AtTheEnd"};

struct Case {
    const Race* race;
    int moment;  ///< 0 the same frame, 1 one frame later, 2 halfway, 3 just before the end.

    friend void PrintTo(const Case& each, std::ostream* out) {
        *out << each.race->name << ", " << kMoments[each.moment];
    }
};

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

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char each : info.param.race->name) name += std::isalnum(static_cast<unsigned char>(each)) ? each : '_';
    return name + "_" + kMoments[info.param.moment];
}

class RaceTest : public testing::TestWithParam<Case>, public Player {
protected:
    void reach(const Places& goal) {
        const auto errand = std::ranges::find(errands(), goal, &Errand::goal);
        ASSERT_NE(errand, errands().end()) << describe(goal) << " has no errand";
        errand->approach(*this);
        waitUntil([&] { return placesShown() == goal; });
        waitForInput();
    }

    /// Lets every chain end, the child watching every video, and checks the screens on the way.
    void settle() {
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
    ASSERT_NO_FATAL_FAILURE(reach(race.at));
    if (race.prepare) race.prepare(*this);
    Ledger ledger;
    const Balances before = balances();

    perform(*this, race.press, 0);
    const double gaps[]{0, kFrame, race.window / 2, race.window - kFrame};
    wait(gaps[GetParam().moment]);
    perform(*this, race.overlap);
    waitFrames(1);
    lift(*this, race.press);

    ASSERT_NO_FATAL_FAILURE(settle());
    if (race.expect) race.expect(*this, before);
    EXPECT_NO_THROW(ledger.audit());
    EXPECT_NO_THROW(grownup::goHome(*this)) << "from " << describe(placesShown());
    EXPECT_THAT(recorded.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, RaceTest, testing::ValuesIn(cases()), nameOf);

}  // namespace
}  // namespace brisquel::races
