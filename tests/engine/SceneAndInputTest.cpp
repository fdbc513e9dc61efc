/*
 * Drives a running engine with touches, back key presses and counted frames, then checks who
 * received what and in which order. Witness layers and button callbacks write into one list in the
 * fixture, and taken() empties it, so each expectation covers just the events since the last one.
 * Drawing and scrolling are judged by screen colours and node positions.
 */
#include "tests/engine/EngineTest.h"

namespace brisquel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes what it receives into a shared list.
class Witness : public Layer {
public:
    Witness(std::vector<std::string>& events, const std::string& name) : events_(events), name_(name) {
        setKeypadEnabled(true);
        setTouchListener({[this](const Touch& touch) { return note("down" + std::to_string(touch.id)), true; }, nullptr,
                          [this](const Touch& touch) { note("up" + std::to_string(touch.id)); }});
    }
    void onKeyReleased(Key) override { note("key"); }

    std::function<void()> reaction;

private:
    void note(const std::string& event) {
        events_.push_back(name_ + " " + event);
        // The reaction is taken out before it is called, so it runs once, after its own event has
        // been noted.
        if (reaction) std::exchange(reaction, nullptr)();
    }

    std::vector<std::string>& events_;
    std::string name_;
};

class SceneAndInputTest : public EngineTest {
protected:
    Witness* addWitness(Node* parent, const std::string& name, int zOrder = 0) {
        return parent->addChild(create<Witness>(events, name), zOrder);
    }
    Button* addButton(Node* parent, Vec2 position) {
        Button* button = parent->add<Button>("coin_btn.png", [this] { events.push_back("fired"); });
        button->setPosition(position);
        return button;
    }
    std::vector<std::string> taken() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

TEST_F(SceneAndInputTest, TheOutgoingSceneAnimatesOnButGetsNoInputTimersOrCallBacks) {
    ColorLayer* block = addBlock(scene.get(), kRed, {{}, {100, 100}});
    block->run(sequence(call([] { FAIL(); }), moveBy(0.5f, {200, 0})));
    block->scheduleEveryFrame("poll", [] { FAIL(); });
    addWitness(scene.get(), "old");
    const auto next = std::make_shared<Scene>();
    addBlock(next.get(), kBlue, {{}, kDesignSize});
    addWitness(next.get(), "new");

    fadeTo(next);
    EXPECT_EQ(director.scene(), scene.get());
    pressBack();
    pressBack();
    EXPECT_THAT(taken(), ElementsAre("new key"));

    waitFrames(29);
    // The block began over x 0 to 100 and its move of 200 carries it over 200 to 300, so x = 250
    // shows red only if the move ran. An even mix of red and blue gives about 127 of each.
    const Color mixed = colourAt(250, 50);
    EXPECT_NEAR(mixed.r, 127, 3);
    EXPECT_NEAR(mixed.b, 127, 3);
    wait(0.5);
    EXPECT_EQ(colourAt(250, 50), kBlue);
    EXPECT_FALSE(director.isChangingScene());
}

TEST_F(SceneAndInputTest, AReplacementDuringAFadeIsSafeAndLeavesTheInputSwitchAlone) {
    setGlobalInput(false);
    // The fixture gives up its own pointer here; otherwise that pointer would keep the scene alive
    // and expired() could not turn true.
    const std::weak_ptr<Scene> first = std::exchange(scene, nullptr);
    fadeTo(std::make_shared<Scene>());
    wait(0.3);
    fadeTo(std::make_shared<Scene>());
    const auto last = std::make_shared<Scene>();
    fadeTo(last);
    wait(1.1);
    EXPECT_EQ(director.scene(), last.get());
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(director.input().isEnabled());
}

TEST_F(SceneAndInputTest, WhoReceivesAnEventIsSettledWhenItArrives) {
    Witness* game = addWitness(scene.get(), "game");
    addWitness(game, "behind", -1);
    // Runs in the middle of the first press: the popup added here does not get that press, while
    // the layers still due for it do, although input is now off.
    addWitness(game, "top", 5)->reaction = [&] {
        addWitness(game, "popup", 1);
        setGlobalInput(false);
    };
    pressBack();
    EXPECT_THAT(taken(), ElementsAre("top key", "game key", "behind key"));
    pressBack();
    tap(kCentre);
    EXPECT_THAT(taken(), IsEmpty());

    setGlobalInput(true);
    game->setKeypadEnabled(false);
    pressBack();
    EXPECT_THAT(taken(), ElementsAre("top key", "popup key", "behind key"));
}

TEST_F(SceneAndInputTest, AMenuSwallowsEachFingerOnAnItemAndFiresOnReleaseInside) {
    addWitness(scene.get(), "game");
    addButton(scene->add<Menu>(), kCentre);

    touchDown(kCentre, 0);
    touchDown(kCentre, 1);
    touchDown({10, 10}, 2);
    // Finger 0 lifts outside the item, so nothing fires. Finger 2 went down beside the item and
    // stays with the layer, even when it lifts over the button.
    touchUp({10, 10}, 0);
    touchUp(kCentre, 2);
    EXPECT_THAT(taken(), ElementsAre("game down2", "game up2"));
    touchUp(kCentre, 1);
    EXPECT_THAT(taken(), ElementsAre("fired"));
}

TEST_F(SceneAndInputTest, AScrollViewClipsScrollsWithinItsEndsAndFiresOnlyOnATap) {
    ScrollView* list = scene->add<ScrollView>(Vec2(768, 400));
    list->setPosition(kCentre);
    list->setContentHeight(1000);
    addBlock(list->content(), kRed, {{}, {700, 1000}});
    Button* button = addButton(list->content(), {384, 900});
    EXPECT_EQ(colourAt(50, 700), kRed);
    EXPECT_EQ(colourAt(50, 720), kBlack);

    list->scrollToTop(0.5f);
    wait(0.5);
    // The view shows y 312 to 712. At the top, the content's 1000 meets 712, which puts the
    // button's 900 at 612.
    ASSERT_EQ(pointOf(button), Vec2(384, 612));
    drag({384, 612}, {386, 607});
    EXPECT_THAT(taken(), ElementsAre("fired"));

    drag({384, 612}, {384, 732});
    wait(2);
    // The drag accounts for 612 + 120 = 732, so the rest is gliding after release. The button is
    // now above 712, clipped away, and the tap on it must not fire.
    EXPECT_GT(pointOf(button).y, 740);
    tap(button);
    drag({384, 700}, {384, 0});
    wait(2);
    EXPECT_EQ(pointOf(button), Vec2(384, 612));
    EXPECT_THAT(taken(), IsEmpty());
}

}  // namespace
}  // namespace brisquel
