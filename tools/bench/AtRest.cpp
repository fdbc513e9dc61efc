// What the game costs while nothing moves on the screen, in the real frame loop.

#include <GLES3/gl3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "Classes/Chance.h"
#include "Classes/Routes.h"
#include "Classes/Setting.h"
#include "desktop/StandInHost.h"
#include "engine/host/FrameLoop.h"
#include "engine/storage/Assets.h"
#include "entry/Entry.h"
#include "tools/bench/Bench.h"

namespace brisquel::bench {
namespace {

/// The splash gives way to the menu, and the menu's buttons have come in.
constexpr float kMenuSettled = 7;
/// The board has dealt its tiles, and they have come to rest.
constexpr float kBoardSettled = 6;
/// Whole seconds, so that the board's clock ticks as often in each.
constexpr float kMeasuredSeconds = 5;
/// Of the first measurement, on the code before frames that change nothing were left undrawn.
constexpr double kStillBoardBefore = 0.97;
/// The water board has come in and waits for its first tap.
constexpr float kWaterSettled = 4;
/// A tall phone's screen, and the most that the menu may cost on it while it rests.
constexpr PixelSize kPhoneWindow{1080, 2280};
constexpr double kMenuOnPhone = 0.25;
/// The settings popup has grown to its size.
constexpr float kPopupSettled = 2;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The largest board, as the tests arrange it.
void arrangeLargestBoard() {
    stored::tileTutorialDone.set(true);
    stored::tileLevel.set(1000);
    stored::topPicture.set(194);
    setRandomSource([next = std::uint32_t{0xffffffff}, generator = std::mt19937()]() mutable {
        return std::exchange(next, generator());
    });
}

/// A real window costs more than GL's work alone: its picture is copied to the display at every present. So the game
/// plays in one, on a virtual display of its own, where that can be had.
bool hasVirtualDisplay() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

Reading cpuAtRest(benchmark::State& state, const char* place, PixelSize window = kWindow) {
    static const bool isInWindow = hasVirtualDisplay();
    const std::string game =
        format("/proc/%d/exe %s %s %dx%d", getpid(), kAtRestOption, place, window.width, window.height);
    // A display that holds the whole window.
    const std::string screen = format("-screen 0 %dx%dx24", window.width + 200, window.height + 240);
    const std::string command =
        isInWindow ? "SDL_VIDEODRIVER=x11 exec xvfb-run -a -s '" + screen + "' " + game : "exec " + game;
    std::vector<double> shares;
    for (auto _ : state) {
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        double share = NAN;
        if (!output || std::fscanf(output.get(), "%lf", &share) != 1) throw std::runtime_error("the game did not rest");
        shares.push_back(share);
    }
    return {median(shares), format("CPU seconds a second, over %.0f s in the real frame loop at %dx%d, %s",
                                   kMeasuredSeconds, window.width, window.height,
                                   isInWindow ? "in a window on a virtual display"
                                              : "with no display, each frame finished as a window would show it")};
}

/// The frame loop's own pacing, but with GL made to finish each frame that it presented. Without a display SDL
/// presents nothing, so GL would otherwise leave much of the filling undone, which a window never does.
void runPresenting(FrameLoop& loop, const bool& isStopped) {
    using Clock = std::chrono::steady_clock;
    auto previous = Clock::now();
    auto due = previous;
    while (!isStopped && !Director::get().hasEnded()) {
        const auto now = Clock::now();
        loop.step(std::chrono::duration<double>(now - previous).count());
        glFinish();
        previous = now;
        const auto pause = std::chrono::duration<double>(Director::get().frameInterval());
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(pause), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

void playAtRest(const std::string& place, PixelSize window) {
    const std::filesystem::path dataFolder = std::filesystem::temp_directory_path() / format("brisquel-%d", getpid());
    entry::start();
    FrameLoop loop({entry::kTitle, window, dataFolder, builtAssetFolder()});
    Host::install(std::make_shared<desktop::StandInHost>(loop.overlay()));
    loop.launch();

    Node& clock = loop.overlay();
    float settled = kMenuSettled;
    if (place == "tilepair") {
        arrangeLargestBoard();
        clock.scheduleOnce("open", kMenuSettled, [] { openTilePair(); });
        settled += kBoardSettled;
    } else if (place == "water") {
        stored::waterTutorialDone.set(true);
        clock.scheduleOnce("open", kMenuSettled, [] { openWaterSort(); });
        settled += kWaterSettled;
    } else if (place == "popup") {
        clock.scheduleOnce("open", kMenuSettled, [] { Setting::openOver(Director::get().scene()); });
        settled += kPopupSettled;
    } else if (place != "menu") {
        throw std::runtime_error("there is no place called " + place);
    }
    double start = 0;
    auto startTime = std::chrono::steady_clock::now();
    bool isStopped = false;
    clock.scheduleOnce("start", settled, [&] {
        start = cpuSeconds();
        startTime = std::chrono::steady_clock::now();
    });
    clock.scheduleOnce("end", settled + kMeasuredSeconds, [&] {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - startTime;
        std::cout << (cpuSeconds() - start) / elapsed.count() << std::endl;
        isStopped = true;
    });
    runPresenting(loop, isStopped);
    std::filesystem::remove_all(dataFolder);
}

void addAtRestFigures() {
    add({"at_rest/still_board", "s", kStillBoardBefore / 10, 3,
         [](benchmark::State& state) { return cpuAtRest(state, "tilepair"); }});
    add({"at_rest/menu", "s", kNoTarget, 3, [](benchmark::State& state) { return cpuAtRest(state, "menu"); }});
    add({"at_rest/menu_1080x2280", "s", kMenuOnPhone, 3,
         [](benchmark::State& state) { return cpuAtRest(state, "menu", kPhoneWindow); }});
    add({"at_rest/water_board", "s", kNoTarget, 3, [](benchmark::State& state) { return cpuAtRest(state, "water"); }});
    add({"at_rest/settings_popup", "s", kNoTarget, 3,
         [](benchmark::State& state) { return cpuAtRest(state, "popup"); }});
}

}  // namespace brisquel::bench
