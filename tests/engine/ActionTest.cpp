/*
 * Runs actions and timers on plain nodes and compares positions, pictures and call counts after a
 * known number of frames or seconds. Time moves when a test asks for it, through `waitFrames`,
 * `wait` or `director.advance`, so the expected values can be worked out exactly.
 */
#include "tests/engine/EngineTest.h"

namespace brisquel {
namespace {

class ActionTest : public EngineTest {
protected:
    // In these tests `wait` lets time pass, so the action of that name goes by another.
    static Action pause(float seconds) { return engine::wait(seconds); }

    Node* node = scene->add<Node>();
    int calls = 0;
    const std::function<void()> count = [this] { ++calls; };
};

TEST_F(ActionTest, NothingChangesBeforeTheNextFrameEvenWhenStartedByACallBack) {
    Node* later = scene->add<Node>();
    // Both moves last no time, yet each needs a frame: `node` moves in the first, and `later`,
    // started during it, in the second.
    node->run(sequence(moveBy(0, {5, 0}), call([&] { later->run(moveBy(0, {7, 0})); })));
    EXPECT_EQ(node->x(), 0);
    waitFrames(1);
    EXPECT_EQ(node->x(), 5);
    EXPECT_EQ(later->x(), 0);
    waitFrames(1);
    EXPECT_EQ(later->x(), 7);
}

TEST_F(ActionTest, AGroupIsOneActionEvenDuringItsLastCallBack) {
    // The three calls take no time, so the pause alone holds the group back for its 0.1 seconds.
    node->run(
        sequence(together(pause(0.1f), repeat(3, call(count))), call([&] { EXPECT_EQ(node->actionCount(), 1); })));
    wait(0.1);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(node->isIdle());
}

TEST_F(ActionTest, StoppingFromACallBackEndsTheTimelineThere) {
    node->run(forever(sequence(call(count), call([&] { node->stopAllActions(); }), moveBy(0, {1, 0}))));
    wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->x(), 0);
}

TEST_F(ActionTest, TimelinesStayInPhaseUnderUnevenFramesAndEndExactlyOnTarget) {
    // There and back takes 1.5 seconds. 600.375 is 400 such rounds and 0.375 seconds, half of the
    // way out, hence 391 / 2.
    node->run(forever(sequence(moveBy(0.75f, {391, 0}), moveBy(0.75f, {-391, 0}))));
    scene->add<Node>()->run(forever(sequence(pause(0.15f), call(count))));
    Node* mover = scene->add<Node>();
    mover->setPosition({0.1f, 123.456f});
    mover->run(together(moveTo(0.37f, {70.7f, 928.3f}), scaleTo(0.11f, 0.9f), rotateTo(0.2f, -90), fadeTo(0.3f, 254)));

    double time = 0;
    for (int frame = 0; time < 600.3; ++frame) {
        // Frames last from 0.007 to 0.037 seconds. What remains after the loop is at most 0.075,
        // below the tenth of a second to which a stall is cut.
        const double step = std::min(0.007 + frame % 11 * 0.003, 600.375 - time);
        director.advance(step);
        time += step;
    }
    director.advance(600.375 - time);
    EXPECT_NEAR(node->x(), 391 / 2.0, 0.1);
    // 600.375 / 0.15 is 4002.5, so the last check falls midway between two calls, where rounding
    // cannot change the count.
    EXPECT_EQ(calls, 4002);
    // The ends are compared exactly, since summed steps could miss them by a rounding error.
    EXPECT_EQ(mover->position(), Vec2(70.7f, 928.3f));
    EXPECT_EQ(mover->scale(), Vec2(0.9f, 0.9f));
    EXPECT_EQ(mover->rotation(), -90);
    EXPECT_EQ(mover->opacity(), 254);
}

TEST_F(ActionTest, OverlappingMovesAddUp) {
    node->run(moveBy(1, {100, 0}));
    node->run(sequence(pause(0.5f), moveBy(1, {20, 40})));
    node->run(jump(2, 30, 3));
    wait(2);
    // The two moves give 100 + 20 across and 40 up; the jump has landed by then and adds nothing.
    EXPECT_NEAR(node->x(), 120, 0.01);
    EXPECT_NEAR(node->y(), 40, 0.01);
}

TEST_F(ActionTest, AnEasedSequenceOvershootsAndRunsBackwardsWithoutRepeatingItsCalls) {
    node->run(easeBackOut(sequence(pause(0), scaleTo(0, 2), moveBy(1.5f, {1000, 0}))));
    Node* bouncer = scene->add<Node>();
    // The call sits at x = 10, a fortieth of the way, where the bounces at the start cross it back
    // and forth.
    bouncer->run(easeBounceInOut(sequence(moveBy(0.1f, {10, 0}), call(count), moveBy(3.9f, {390, 0}))));

    float farthest = 0;
    int turnsAcrossTheCall = 0;
    for (int frame = 0; frame < 240; ++frame) {
        const float before = bouncer->x();
        waitFrames(1);
        farthest = std::max(farthest, node->x());
        turnsAcrossTheCall += before > 10 && bouncer->x() < 10;
    }
    EXPECT_NEAR(farthest, 1100, 1);
    EXPECT_EQ(node->x(), 1000);
    // Without a backward crossing, the single call counted below would prove nothing.
    EXPECT_GT(turnsAcrossTheCall, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(bouncer->x(), 400, 0.01);
}

TEST_F(ActionTest, AFrameAnimationShowsEachPictureAndCanEndByRemovingItsSprite) {
    Sprite* sprite = scene->add<Sprite>("title.png");
    sprite->run(sequence(animate(0.05f, {"star_1.png", "star_2.png"}), removeSelf()));
    // A picture's 0.05 seconds are three frames of a sixtieth, so frame 2 shows the first, frame 5
    // the second, and frame 6 removes the sprite.
    waitFrames(2);
    EXPECT_EQ(sprite->picture(), "star_1.png");
    waitFrames(3);
    EXPECT_EQ(sprite->picture(), "star_2.png");
    waitFrames(1);
    EXPECT_EQ(find<Sprite>(), nullptr);
}

TEST_F(ActionTest, ANameHasOneTimerWhichDoesNotDrift) {
    node->scheduleEvery("tick", 1, [] { FAIL(); });
    wait(0.5);
    // The same name replaces the failing timer halfway to its first beat.
    node->scheduleEvery("tick", 1, count);
    for (int frame = 0; frame < 1000; ++frame) director.advance(0.07);
    // 1000 frames of 0.07 make 70 seconds. A timer that started afresh at each late frame would
    // fire every 15 frames, at 1.05 seconds, and reach just 66.
    EXPECT_EQ(calls, 70);

    node->scheduleOnce("tick", 0.5f, count);
    wait(5);
    EXPECT_EQ(calls, 71);
    EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(ActionTest, AStallAdvancesATenthOfASecondAndAPauseNothing) {
    node->run(moveBy(1, {100, 0}));
    director.advance(30);
    director.pause();
    wait(1);
    // The 30 second frame counts as 0.1, which is 10 of the 100 units.
    EXPECT_NEAR(node->x(), 10, 0.001);
}

}  // namespace
}  // namespace brisquel
