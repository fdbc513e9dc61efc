#include "Classes/RewardChest.h"

#include "tests/harness/GameTest.h"

namespace brisquel {
namespace {

using Outcome = RewardChest::Outcome;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardChestTest : public GameTest {
protected:
    void SetUp() override { launchToMenu(); }

    void openChest() {
        outcomes.clear();
        closings = 0;
        const RewardChest::Style style{
            .glowY = 760, .rewardSize = 40, .doubleDrop = 300, .collectDrop = 190, .doubledText = "TWICE"};
        chest.funHintPopup(
            Director::get().scene()->add<Layer>(), style, [this](Outcome outcome) { outcomes.push_back(outcome); },
            [this] { ++closings; });
    }

    RewardChest chest;
    std::vector<Outcome> outcomes;
    int closings = 0;
};

TEST_F(RewardChestTest, OpensOnceWhateverIsTappedAfterTheChoice) {
    for (const Outcome expected : {Outcome::Collected, Outcome::NoVideo, Outcome::VideoBrokenOff, Outcome::Doubled}) {
        setVideoAvailable(expected != Outcome::NoVideo);
        openChest();
        wait(0.7);
        tap(expected == Outcome::Collected ? "collect_btn.png" : "double_btn.png");
        tap("collect_btn.png");
        tap("double_btn.png");
        if (expected == Outcome::VideoBrokenOff || expected == Outcome::Doubled) {
            finishVideo(expected == Outcome::Doubled);
        }
        wait(0.6);
        EXPECT_TRUE(shows("h_box_open.png"));
        EXPECT_EQ(showsText("TWICE"), expected == Outcome::Doubled);
        wait(3);
        EXPECT_THAT(outcomes, ElementsAre(expected));
        EXPECT_EQ(closings, 1);
        EXPECT_FALSE(shows("bg_blank.png"));
    }
}

TEST_F(RewardChestTest, TakesNoChoiceWhileItPopsInOrLiesUnderTheRateUsPopup) {
    openChest();
    wait(0.5);
    tap("collect_btn.png");
    wait(0.5);
    isRateUsPopup = true;
    tap("collect_btn.png");
    EXPECT_THAT(outcomes, IsEmpty());

    isRateUsPopup = false;
    tap("collect_btn.png");
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Collected));
}

}  // namespace
}  // namespace brisquel
