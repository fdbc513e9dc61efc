/*
 * Opens the reward chest over the menu and checks its choices, its prize and its progress counter.
 * Opening hands the chest two callbacks, one for the outcome and one for the closing, and the
 * tests count the calls to each. The prize is paid in two places: counting the level that fills
 * the chest stores the plain prize, and a watched video adds the same amount again.
 */
#include "Classes/RewardChest.h"

#include "tests/harness/GameTest.h"

namespace brisquel {
namespace {

using Outcome = RewardChest::Outcome;
// Points at the stored gem count, so paying the prize changes the store directly.
constexpr ChestPrize kPrize{&stored::gems, 50};
using testing::ElementsAre;
using testing::IsEmpty;

class RewardChestTest : public GameTest {
protected:
    void SetUp() override { launchToMenu(); }

    // Empties the records first, so that each opening is judged by its own callbacks alone.
    void openChest() {
        outcomes.clear();
        closings = 0;
        const RewardChest::Style style{.glowY = 760,
                                       .rewardSize = 40,
                                       .doubleDrop = 300,
                                       .collectDrop = 190,
                                       .doubledText = "TWICE",
                                       .prize = kPrize};
        chest.funHintPopup(
            Director::get().scene()->add<Layer>(), style, [this](Outcome outcome) { outcomes.push_back(outcome); },
            [this] { ++closings; });
    }

    // The same object is opened again and again, so state left from one opening would show in the
    // next.
    RewardChest chest;
    std::vector<Outcome> outcomes;
    int closings = 0;
};

TEST_F(RewardChestTest, OpensOnceWhateverIsTappedAfterTheChoice) {
    for (const Outcome expected : {Outcome::Collected, Outcome::NoVideo, Outcome::VideoBrokenOff, Outcome::Doubled}) {
        setVideoAvailable(expected != Outcome::NoVideo);
        const int before = stored::gems.get();
        openChest();
        // Long enough for the chest to take a choice; at 0.5 s it still ignores taps.
        wait(0.7);
        tap(expected == Outcome::Collected ? "collect_btn.png" : "double_btn.png");
        // These taps come after the choice has been made. None of them may add an outcome, a prize
        // or a closing.
        tap("collect_btn.png");
        tap("double_btn.png");
        // Only these two outcomes have a video to end: watched through for Doubled, broken off for
        // the other.
        if (expected == Outcome::VideoBrokenOff || expected == Outcome::Doubled) {
            finishVideo(expected == Outcome::Doubled);
        }
        wait(0.6);
        EXPECT_TRUE(shows("h_box_open.png"));
        EXPECT_EQ(showsText("TWICE"), expected == Outcome::Doubled);
        wait(3);
        EXPECT_THAT(outcomes, ElementsAre(expected));
        // The plain prize is not the chest's to give; only the video's second half is.
        EXPECT_EQ(stored::gems.get() - before, expected == Outcome::Doubled ? kPrize.amount : 0);
        EXPECT_EQ(closings, 1);
        EXPECT_FALSE(shows("bg_blank.png"));
    }
}

TEST_F(RewardChestTest, TakesNoChoiceWhileItPopsInOrLiesUnderTheRateUsPopup) {
    openChest();
    wait(0.5);
    tap("collect_btn.png");
    // By now the chest has popped in, so it is the flag alone that holds back the next tap.
    wait(0.5);
    isRateUsPopup = true;
    tap("collect_btn.png");
    EXPECT_THAT(outcomes, IsEmpty());

    isRateUsPopup = false;
    tap("collect_btn.png");
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Collected));
}

TEST_F(RewardChestTest, TheLevelThatFillsTheChestStoresItsPlainPrizeAndNoOtherDoes) {
    const stored::Int counter{"gZW5PGBPer", ChestProgress::kLevelsPerChest};
    // The eighth level fills the chest and pays 50 gems. The next one starts a new chest, so 8
    // goes to 1, not to 9 or 0.
    const struct { int before, after, paid; } cases[] = {{0, 1, 0}, {6, 7, 0}, {7, 8, kPrize.amount}, {8, 1, 0}};
    for (const auto& [before, after, paid] : cases) {
        counter.set(before);
        const int gems = stored::gems.get();
        const ChestProgress progress = ChestProgress::countLevel(counter, kPrize);
        EXPECT_EQ(progress.levelsWon, after);
        EXPECT_EQ(progress.isFull(), paid > 0);
        EXPECT_EQ(counter.get(), after);
        EXPECT_EQ(stored::gems.get() - gems, paid) << before;
    }
}

}  // namespace
}  // namespace brisquel
