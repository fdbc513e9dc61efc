/*
 * Calls the game's shared helpers on a launched game and checks their visible or recorded results:
 * hits on drawn pixels, pulses, delayed hints, bursts and sounds. The fixture puts a GameHelper
 * scene on screen and keeps a plain pointer to its helper, and the tests add their nodes below it.
 */
#include "Classes/GameHelper.h"
#include "Classes/HitDetectHelper1.h"
#include "tests/harness/GameTest.h"

namespace brisquel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class HelpersTest : public GameTest {
protected:
    HelpersTest() {
        launch();
        Director::get().runScene(GameHelper::createScene());
        helper = find<GameHelper>();
    }

    static bool hits(Node* node, Vec2 ownPoint, float extraW = 0) {
        // The point is given in the node's own units and turned into a touch on the screen, so the
        // hit test has to find its way back through every scale and turn.
        return HitDetectHelper1::hitTest(node, {.position = pointIn(node, ownPoint)}, extraW, 0);
    }

    GameHelper* helper = nullptr;
};

TEST_F(HelpersTest, TheHitTestFollowsThePixelsOfATurnedNodeAndOfItsChildren) {
    // The uneven scale of the parent, together with the star's turn and its own scale, skews the
    // star on screen.
    helper->setScale({0.9f, 0.68f});
    Sprite* star = addSprite(helper, "star_1.png", {200, 700});
    star->setRotation(130);
    star->setScale({1.4f, 2});
    star->setColor(kBlack);
    const Rect box = star->boundingBox();
    // A star has a point at the top and a notch at the bottom.
    const Vec2 tip = star->size() * Vec2(0.5f, 0.85f);
    const Vec2 notch = star->size() * Vec2(0.5f, 0.02f);

    EXPECT_TRUE(hits(star, tip));
    EXPECT_FALSE(hits(star, notch));
    EXPECT_FALSE(hits(star, star->size() - Vec2(3, 3)));
    star->setOpacity(0);
    EXPECT_FALSE(hits(star, tip));
    // The star itself is now transparent, so a hit here can come only from the child.
    addSprite(star, "star_2.png", notch);
    EXPECT_TRUE(hits(star, notch));
    EXPECT_FALSE(hits(star, notch - Vec2(0, 10)));

    EXPECT_TRUE(hits(star, {star->width() + 9, 1}, 10));
    // The extra width reaches beyond the right edge alone: 9 past it is a hit, 9 before the left
    // edge is not.
    EXPECT_FALSE(hits(star, {-9, 1}, 10));
    // The hit test must leave the star placed as it was.
    EXPECT_EQ(star->boundingBox().origin, box.origin);
    EXPECT_EQ(star->boundingBox().size, box.size);
}

TEST_F(HelpersTest, AskingForAPixelThatIsNotThereIsReported) {
    EXPECT_EQ(HitDetectHelper1::HitDetectHelperNode::create({})->getPixelValue(4), 0);
    const auto place = testing::AllOf(HasSubstr("Classes/HitDetectHelper1"), HasSubstr("getPixelValue"));
    EXPECT_THAT(std::exchange(recorded.errors, {}), ElementsAre("Pixel not read yet.", place, "Out of bounds.", place));
}

TEST_F(HelpersTest, APulseStopsOtherActionsAndEndsOnItsOwnScale) {
    Node* node = helper->add<Node>();
    node->setScale(2);
    GameHelper::Scale_in_out(node);
    GameHelper::Scale_in_out_once_2(node, 2);
    wait(1);
    EXPECT_EQ(node->scale().x, 2);
    GameHelper::Scale_in_out_2(node, 3);
    GameHelper::Scale_in_out_once(node);
    wait(1);
    // This pulse ends at 1 although the node began at 2, whereas Scale_in_out_once_2 ended at the
    // 2 it was given.
    EXPECT_EQ(node->scale().x, 1);
    EXPECT_TRUE(node->isIdle());
}

TEST_F(HelpersTest, HintsAppearAfterTheirDelayAndStayHiddenOnceHidden) {
    helper->Hint_main();
    helper->one_way_hint(1, 100, 100, 300, 300, 0.5f, 0);
    helper->Blink_Hint(0.5f, 400, 400, 0);
    helper->Blink_Hint_2(0.5f, 500, 500);
    // The delays are 0.5: nothing shows after 0.4 seconds, and all three hints do after 0.6.
    for (const auto& [seconds, shown] : {std::pair(0.4, 0), {0.2, 3}}) {
        wait(seconds);
        EXPECT_EQ(sprites("").size(), shown);
    }
    helper->hide_hint();
    wait(1.2);
    EXPECT_FALSE(shows(""));
}

TEST_F(HelpersTest, ANewBurstOrVoiceTakesThePlaceOfTheLast) {
    helper->parti_main({100, 100}, 1);
    helper->parti_main({200, 200}, 1);
    helper->parti_full_main(1.1f);
    wait(1.2);
    const auto bursts = findAll<Particles>();
    EXPECT_EQ(bursts[0]->particleCount(), 0);
    // The product is above 0 only if both bursts have living particles.
    EXPECT_GT(bursts[1]->particleCount() * bursts[2]->particleCount(), 0);
    EXPECT_THAT(recorded.sounds, ElementsAre(MatchesRegex("Sparkle_[1-4].mp3"), "Sparkle_8.mp3"));

    helper->Appri_Sound();
    helper->Appri_Sound();
    // The bursts left two sounds, so index 2 is the first voice, which the second one stopped.
    EXPECT_THAT(recorded.stoppedSounds, ElementsAre(recorded.sounds[2]));
}

}  // namespace
}  // namespace brisquel
