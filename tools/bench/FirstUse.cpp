// What a sound or a pop costs the first time.

#include <map>

#include "engine/storage/Assets.h"
#include "tests/harness/PopItMoves.h"
#include "tools/bench/Bench.h"

namespace brisquel::bench {
namespace {

constexpr int kTries = 5;

Reading slowestSound(benchmark::State& state) {
    Player player(kWindow);
    player.launch();
    // Each pass adds one time to every effect's list, so a sound is judged by its median over the
    // passes and not by one unlucky start.
    std::map<std::string, std::vector<double>> times;
    for (auto _ : state) {
        useAudioDevice();
        for (const auto& entry : std::filesystem::directory_iterator(builtAssetFolder())) {
            const std::string file = entry.path().filename();
            if (!file.ends_with(".mp3") || file == player.recorded.music) continue;
            times[file].push_back(timeOf([&] { Audio::get().playEffect(file); }));
        }
    }
    // Both names refer into the map, so it must outlive the format call. At least one effect must
    // have been timed, because the result is dereferenced.
    const auto& [file, slowest] =
        *std::ranges::max_element(times, {}, [](const auto& sound) { return median(sound.second); });
    return {median(slowest), format("%s, of %zu sounds", file.c_str(), times.size())};
}

/// The longest whole frame from the first touch of a bubble to the end of its blast.
double timeFirstPop() {
    constexpr int kBlastFrames = 20;
    Player player(kWindow);
    player.launchToMenu();
    popit_moves::open(player);
    useAudioDevice();
    RenderTarget target(kWindow);
    // These frames go untimed, so what drawing the open board costs at first stays out of the
    // figure.
    for (int frame = 0; frame < kBlastFrames; ++frame) drawFrame(target);

    const Vec2 bubble = Player::pointOf(popit_moves::readyBubbles(player).front());
    double longest = 0;
    for (int frame = 0; frame < kBlastFrames; ++frame) {
        const auto step = [&] {
            // The touch lies inside the timed step, so frame 0 bears its cost together with its
            // own drawing.
            if (frame == 0) player.touchDown(bubble);
            player.waitFrames(1);
            drawFrame(target);
        };
        longest = std::max(longest, timeOf(step));
    }
    // Without a pop the loop would have timed twenty idle frames and returned a plausible but
    // meaningless figure.
    if (!player.shows("tap_")) throw std::runtime_error("the bubble did not pop");
    return longest;
}

}  // namespace

void addFirstUseFigures() {
    add({"first_use/sound", "ms", kFrameMs, kTries, slowestSound});
    add({"first_use/pop", "ms", kFrameMs, kTries, [](benchmark::State& state) {
             return Reading{medianOf(state, timeFirstPop), "the longest whole frame, with sound and blast"};
         }});
}

}  // namespace brisquel::bench
