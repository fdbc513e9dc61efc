/*
 * Overwrites the stored values with extreme or mistyped ones and checks that the games can still
 * be played to a result, then checks that an unusable store is set aside for a fresh one. The
 * first test launches before it does the damage, goes to the menu on the spoilt store and lets the
 * grownup functions play one game after another. Its parameter selects the damage, the device and
 * the seed of the dice together.
 */
#include <limits>
#include <random>

#include "tests/harness/GameTest.h"
#include "tests/harness/StoreFiles.h"
#include "tests/harness/WaterMoves.h"
#include "tests/whole/Grownup.h"
#include "tests/whole/Keys.h"

namespace brisquel {
namespace {

using Damage = void (*)(const std::string& key);

constexpr std::pair<const char*, Damage> kDamages[]{
    {"MinusOne", [](const std::string& key) { Store::get().setInt(key, -1); }},
    {"Lowest", [](const std::string& key) { Store::get().setInt(key, std::numeric_limits<int>::min()); }},
    {"NinetyNine", [](const std::string& key) { Store::get().setInt(key, 99); }},
    {"Highest", [](const std::string& key) { Store::get().setInt(key, std::numeric_limits<int>::max()); }},
    {"Fraction", [](const std::string& key) { Store::get().setFloat(key, 1e30f); }},
    {"Text", [](const std::string& key) { Store::get().setString(key, "%s%n"); }},
};
constexpr int kKinds = std::size(kDamages);
constexpr int kMixtures = 4;

/// The first cases do the same damage to every key. The others mix them, as one value can hide another's effect.
class DamagedStoreTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void damage(const keys::List& list) {
        // A mixture draws anew for each key. In the other cases the parameter is itself the index,
        // which isMixture keeps below kKinds.
        for (const std::string& key : list) kDamages[isMixture() ? dice_() % kKinds : GetParam()].second(key);
    }
    static bool isMixture() { return GetParam() >= kKinds; }

    // Ends with grownup::settle because that lets the video be watched to its end, while the steps
    // of finishLevel and goHome break a video off.
    void watchVideoForTube() {
        tap(water_moves::tubes(*this).back());
        wait(1);
        tap("gm_unlock_now_btn.png");
        grownup::settle(*this);
    }

private:
    // Seeded with the parameter, so a mixture does the same damage to the same keys on every run.
    std::mt19937 dice_{static_cast<unsigned>(GetParam())};
};

TEST_P(DamagedStoreTest, EveryGameCanStillBePlayedToItsResult) {
    setDevice(GetParam() % 2 == 0 ? kPhone : kTallPhone);
    setFrameRate(kSlowestFrameRate);
    launch();
    using namespace keys;
    for (const List& list : {kProgress, kBalances, kToys, kBoards, kThemes, kOthers}) damage(list);
    // Without its marks, the first start is made again and repairs some of the rest.
    if (isMixture()) damage(kFirstStart);

    launchToMenu();
    for (const Place game : kGames) {
        SCOPED_TRACE(describe({game}));
        grownup::openGame(*this, game);
        if (game == Place::Water) {
            water_moves::openThemeChooser(*this);
            water_moves::closeThemeChooser(*this);
            watchVideoForTube();
        }
        grownup::finishLevel(*this);
        grownup::settle(*this);
        // finishLevel also stops on the main menu or the mode selection, so its return alone does
        // not prove a result. An overlay over a board makes at least two places.
        EXPECT_GT(placesShown().size(), 1u);
        EXPECT_THAT(texts(), testing::Each(testing::Not(testing::ContainsRegex("-[0-9]"))));
        grownup::goHome(*this);
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedStoreTest, testing::Range(0, kKinds + kMixtures), [](const auto& run) {
    // Parameters 0 to 5 take their names from kDamages, and 6 to 9 become Mixture1 to Mixture4.
    return run.param < kKinds ? kDamages[run.param].first : format("Mixture%d", run.param - kKinds + 1);
});

class HandMadeStoreTest : public GameTest, public testing::WithParamInterface<HandMadeStore> {};

TEST_P(HandMadeStoreTest, IsKeptAsideWithAMessageAndTheGameStartsAfresh) {
    const std::filesystem::path madeFolder = dataFolder() / "made";
    makeStore(madeFolder, GetParam().sql);
    launchOn(madeFolder);
    // The exchange empties the list of errors as it is matched, so the expected message does not
    // stay recorded.
    EXPECT_THAT(std::exchange(recorded.errors, {}),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr(GetParam().tellTale),
                                                    testing::HasSubstr("settings.db.damaged-1, starting afresh"))));
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "settings.db.damaged-1"));
    waitUntil([] { return Director::get().isChangingScene(); });
    waitForInput();
    EXPECT_TRUE(showsText("500"));

    launchToMenu();
    EXPECT_EQ(store().getInt("gCoin"), 500);
    EXPECT_TRUE(showsText("500"));
}

INSTANTIATE_TEST_SUITE_P(, HandMadeStoreTest, testing::ValuesIn(kHandMadeStores),
                         [](const auto& made) { return made.param.name; });

}  // namespace
}  // namespace brisquel
