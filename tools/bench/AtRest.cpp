// What the game costs while nothing moves on the screen, in the real frame loop.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <random>

#include "Classes/Chance.h"
#include "Classes/Routes.h"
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

Reading cpuAtRest(benchmark::State& state, const char* place) {
    const std::string command = format("exec /proc/%d/exe %s %s", getpid(), kAtRestOption, place);
    std::vector<double> shares;
    for (auto _ : state) {
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        double share = NAN;
        if (!output || std::fscanf(output.get(), "%lf", &share) != 1) throw std::runtime_error("the game did not rest");
        shares.push_back(share);
    }
    return {median(shares), format("CPU seconds a second, over %.0f s in the real frame loop at %dx%d",
                                   kMeasuredSeconds, kWindow.width, kWindow.height)};
}

}  // namespace

void playAtRest(const std::string& place) {
    const std::filesystem::path dataFolder = std::filesystem::temp_directory_path() / format("brisquel-%d", getpid());
    entry::start();
    FrameLoop loop({entry::kTitle, kWindow, dataFolder, builtAssetFolder()});
    Host::install(std::make_shared<desktop::StandInHost>(loop.overlay()));
    loop.launch();

    const bool isBoard = place == "tilepair";
    if (isBoard) arrangeLargestBoard();
    Node& clock = loop.overlay();
    double start = 0;
    auto startTime = std::chrono::steady_clock::now();
    if (isBoard) clock.scheduleOnce("open", kMenuSettled, [] { openTilePair(); });
    const float settled = kMenuSettled + (isBoard ? kBoardSettled : 0);
    clock.scheduleOnce("start", settled, [&] {
        start = cpuSeconds();
        startTime = std::chrono::steady_clock::now();
    });
    clock.scheduleOnce("end", settled + kMeasuredSeconds, [&] {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - startTime;
        std::cout << (cpuSeconds() - start) / elapsed.count() << std::endl;
        FrameLoop::stop();
    });
    loop.run();
    std::filesystem::remove_all(dataFolder);
}

void addAtRestFigures() {
    add({"at_rest/still_board", "s", kStillBoardBefore / 10, 3,
         [](benchmark::State& state) { return cpuAtRest(state, "tilepair"); }});
    add({"at_rest/menu", "s", kNoTarget, 3, [](benchmark::State& state) { return cpuAtRest(state, "menu"); }});
}

}  // namespace brisquel::bench
