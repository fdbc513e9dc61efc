#include <SDL.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "Classes/RewardedVideo.h"
#include "Classes/StoreLinks.h"
#include "desktop/StandInHost.h"
#include "engine/host/FrameLoop.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Store.h"
#include "entry/Entry.h"

// Closing the view unloads the GL driver, and the leak checker would then report whatever the driver's globals held.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    // Zero reports success to the caller, although the library stays loaded.
    return 0;
}

namespace brisquel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr PixelSize kFrame{192, 256};  // A quarter of the design space.
// Must differ from SDL_MOUSE_TOUCHID, which marks touches that SDL makes out of a mouse.
constexpr SDL_TouchID kTouchScreen = 7;

/// Writes down the input it gets.
class Listener : public Layer {
public:
    explicit Listener(std::vector<std::string>& heard) : heard_(heard) {
        const auto note = [this](const char* what) {
            return [this, what](const Touch& touch) {
                heard_.push_back(format("%s %d at %.0f,%.0f", what, touch.id, touch.position.x, touch.position.y));
                // Returning true claims the touch, so its later moves and its end come here as
                // well.
                return true;
            };
        };
        setTouchListener({note("down"), note("move"), note("up"), note("cancel")});
        setKeypadEnabled(true);
    }
    void onKeyReleased(Key) override { heard_.push_back("back"); }

private:
    std::vector<std::string>& heard_;
};

/// The real frame loop and the stand-in host, under a scene that only listens.
class Desktop : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // SDL reads its driver names when it starts, so both must be set before the loop is made.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        entry::start();
        loop = std::make_unique<FrameLoop>(LaunchSettings{"Test", kFrame, dataFolder(), builtAssetFolder()});
        // The host needs the loop's overlay to draw on, and it must be in place before launch.
        Host::install(std::make_shared<desktop::StandInHost>(loop->overlay()));
        loop->launch();
    }
    static void TearDownTestSuite() {
        // The loop goes first and the store is closed next, so that nothing holds files in the
        // folder when it is deleted.
        loop.reset();
        Store::get().close();
        std::filesystem::remove_all(dataFolder());
    }
    static std::string dataFolder() { return testing::TempDir() + format("brisquel-desktop-%d", getpid()); }

    Desktop() {
        // Any error logged while a test runs fails that test.
        setLogSink([](LogLevel level, const std::string&, const std::string& text) {
            EXPECT_NE(level, LogLevel::Error) << text;
        });
        const auto scene = std::make_shared<Scene>();
        game = scene->add<Listener>(heard);
        Director::get().runScene(scene);
    }

    static void wait(double seconds) {
        // Time runs in steps of 0.1 seconds, so wait(0.5) is five frames. Rounding to the nearest
        // step keeps a product just under a whole number from losing a frame.
        for (long frame = std::lround(seconds * 10); frame > 0; --frame) loop->step(0.1);
    }
    static void send(SDL_Event event) {
        SDL_PushEvent(&event);
        loop->step(0);
    }
    static void mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        const Uint32 window = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        if (type == SDL_MOUSEMOTION) return send({.motion = {type, 0, window, which, 0, x, y}});
        send({.button = {.type = type, .windowID = window, .which = which, .button = button, .x = x, .y = y}});
    }
    // SDL gives finger positions as shares of the window from its top left, whereas mouse
    // positions are in pixels.
    static void finger(Uint32 type, SDL_FingerID id, Vec2 share, SDL_TouchID device = kTouchScreen) {
        send({.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = share.x, .y = share.y}});
    }
    static void release(SDL_Keycode key) { send({.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}}); }
    static void window(Uint8 change) { send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    template <class T>
    static std::vector<T*> onOverlay() {
        std::vector<T*> found;
        // Goes through the whole overlay, nested nodes included, and also finds nodes of types
        // derived from T.
        loop->overlay().forEachInDrawingOrder([&](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }

    void askForVideo() {
        const auto onResult = [this](bool watched) { heard.push_back(watched ? "watched" : "closed"); };
        ASSERT_EQ(showRewardedVideo(game, game, onResult), VideoAsk::Made);
    }

    static inline std::unique_ptr<FrameLoop> loop;
    std::vector<std::string> heard;
    Node* game = nullptr;
};

TEST_F(Desktop, AFrameThatWouldShowNothingNewIsNotDrawnWhileTimeRunsOn) {
    Sprite* coin = game->add<Sprite>("coin_btn.png");
    int ticks = 0;
    game->scheduleEvery("tick", 0.25f, [&] { ++ticks; });
    const Renderer& renderer = Director::get().renderer();
    wait(0.5);
    // The count is that of the latest frame, not a running total: below it goes to 1 and back to
    // 0.
    EXPECT_EQ(renderer.drawCalls(), 0);

    coin->setPosition({10, 20});
    loop->step(0.1);
    EXPECT_EQ(renderer.drawCalls(), 1);
    loop->step(0.1);
    EXPECT_EQ(renderer.drawCalls(), 0);
    // Uncovered or resized, the window has lost what it showed.
    for (const Uint8 change : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
        window(change);
        // The step inside send takes no time, yet it must draw, since the window's contents are
        // lost.
        EXPECT_EQ(renderer.drawCalls(), 1);
        EXPECT_EQ(renderer.redrawn().size(), 1);
        loop->step(0.1);
        EXPECT_EQ(renderer.drawCalls(), 0);
    }
    // The steps add up to 0.9 seconds: 0.5, then 0.2, then 0.1 for each window change. At one tick
    // per 0.25 seconds that is three, drawn frames or not.
    EXPECT_EQ(ticks, 3);
}

TEST_F(Desktop, TheLeftMouseButtonIsOneFingerThatStaysInsideTheFrame) {
    mouse(SDL_MOUSEMOTION, 5, 5);
    mouse(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 48, 64);
    finger(SDL_FINGERDOWN, 0, {0.25, 0.25}, SDL_MOUSE_TOUCHID);
    mouse(SDL_MOUSEMOTION, 900, 128);
    mouse(SDL_MOUSEBUTTONUP, 96, 128);
    release(SDLK_ESCAPE);
    release(SDLK_SPACE);
    release(SDLK_AC_BACK);
    // Pixel 48,64 is a quarter across and a quarter down, so it becomes 192,768 in a space of 768
    // by 1024 with y upwards. The move to 900 is held at the right edge, 768. The motion before
    // the press, the right button, the touch made from the mouse and the space key leave no trace.
    EXPECT_THAT(heard, ElementsAre("down 0 at 192,768", "move 0 at 768,512", "up 0 at 384,512", "back", "back"));
}

TEST_F(Desktop, FingersAreToldApartAndNotDoubledByTheirMouse) {
    // Ids this large do not fit in 32 bits; the game must still see the small numbers 0 and 1. The
    // second finger keeps its 1 after the first has lifted.
    finger(SDL_FINGERDOWN, 1LL << 40, {0.25, 0.25});
    mouse(SDL_MOUSEBUTTONDOWN, 48, 64, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 2LL << 40, {0.5, 0.5});
    finger(SDL_FINGERUP, 1LL << 40, {0.25, 0.25});
    finger(SDL_FINGERUP, 2LL << 40, {0.5, 0.75});
    EXPECT_THAT(heard, ElementsAre("down 0 at 192,768", "down 1 at 384,512", "up 0 at 192,768", "up 1 at 384,256"));
}

/// As on a phone, a finger that is down when the game goes away is cancelled, not lifted: what it held goes back.
TEST_F(Desktop, MinimisingCancelsTheFingersAndIsTheBackground) {
    game->scheduleOnce("timer", 1, [this] { heard.push_back("timer"); });
    mouse(SDL_MOUSEBUTTONDOWN, 96, 128);
    finger(SDL_FINGERDOWN, 3, {0.25, 0.25});
    window(SDL_WINDOWEVENT_MINIMIZED);
    // Both touches were cancelled by the minimising, so these late lifts must not be heard.
    mouse(SDL_MOUSEBUTTONUP, 96, 128);
    finger(SDL_FINGERUP, 3, {0.25, 0.25});
    wait(2);
    EXPECT_THAT(heard,
                ElementsAre("down 0 at 384,512", "down 1 at 192,768", "cancel 0 at 384,512", "cancel 1 at 192,768"));
    EXPECT_FLOAT_EQ(Audio::get().effectsVolume(), 0.001f);

    window(SDL_WINDOWEVENT_RESTORED);
    // The two seconds in the background did not count, so the one-second timer still needs its
    // whole time from here.
    wait(1.1);
    EXPECT_EQ(heard.back(), "timer");
    EXPECT_EQ(Audio::get().effectsVolume(), 1);
}

TEST_F(Desktop, AVideoHoldsTheGameForThreeSecondsAndPaysOnce) {
    askForVideo();
    EXPECT_EQ(showRewardedVideo(game, game, [this](bool) { heard.push_back("second"); }), VideoAsk::Refused)
        << "one video is on its way at a time";
    for (const char* count : {"3", "2", "1"}) {
        // Each pass spends half a second before the check and half after it, so the count is read
        // in mid-second. The five seconds spent minimised must not move it, and three passes make
        // up the three seconds.
        wait(0.5);
        ASSERT_EQ(onOverlay<Label>().size(), 1u);
        EXPECT_EQ(onOverlay<Label>()[0]->text(), count);
        mouse(SDL_MOUSEBUTTONDOWN, 96, 128);
        mouse(SDL_MOUSEBUTTONUP, 96, 128);
        window(SDL_WINDOWEVENT_MINIMIZED);
        wait(5);
        window(SDL_WINDOWEVENT_RESTORED);
        EXPECT_EQ(Audio::get().musicVolume(), 0);
        // Neither the taps on the game nor the trips to the background may reach it or end the
        // video.
        EXPECT_THAT(heard, IsEmpty());
        wait(0.5);
    }
    wait(0.2);
    EXPECT_THAT(heard, ElementsAre("watched"));
    EXPECT_THAT(loop->overlay().children(), IsEmpty());
    EXPECT_FLOAT_EQ(Audio::get().musicVolume(), 0.2f);
}

TEST_F(Desktop, AVideoClosedEarlyPaysNothingAndKeepsItsInputFromTheGame) {
    askForVideo();
    wait(1);
    release(SDLK_ESCAPE);
    // Longer than the rest of the video, so a closed one that still ran on would report a second
    // time.
    wait(3);

    askForVideo();
    wait(1);
    const Button* close = onOverlay<Button>().at(0);
    const Vec2 point = close->toWindow().bounds({{}, close->size()}).centre();
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        // The window point has y upwards and SDL's share has it downwards, hence the 1 minus. The
        // lift follows at the same point, which makes a tap.
        finger(type, 0, {point.x / kDesignSize.x, 1 - point.y / kDesignSize.y});
    }
    wait(3);
    EXPECT_THAT(heard, ElementsAre("closed", "closed"));
}

TEST_F(Desktop, TheReviewAndThenTheStoreLinkEachShowAPassingNotice) {
    for (const char* words : {"rate the game", "app store"}) {
        requestReview();
        wait(1);
        // By now an earlier notice must be gone, as only one label may be left.
        ASSERT_EQ(onOverlay<Label>().size(), 1u);
        EXPECT_THAT(onOverlay<Label>()[0]->text(), HasSubstr(words));
    }
    EXPECT_FALSE(Director::get().isPaused());
    wait(3);
    EXPECT_THAT(loop->overlay().children(), IsEmpty());
}

}  // namespace
}  // namespace brisquel
