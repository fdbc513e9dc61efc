/*
 * Registers figures with Google Benchmark and supplies the helpers that measure them. A figure's
 * `measure` runs the loop over the state itself, directly or through `medianOf`, and its reading
 * becomes a counter and a label that gives the verdict.
 */
#include "tools/bench/Bench.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <cmath>

namespace brisquel::bench {

void add(const Figure& figure) {
    // Captured by copy, because the benchmark runs after `add` has returned and its argument may
    // be gone.
    const auto run = [figure](benchmark::State& state) {
        const Reading reading = figure.measure(state);
        state.counters["value"] = reading.value;
        // NaN compares false with everything, so without this branch an untargeted figure would
        // read "MISSED".
        if (std::isnan(figure.target)) {
            state.SetLabel(format("%9.3f %-2s %7s %-2s  %-6s  %s", reading.value, figure.unit, "-", "", "noted",
                                  reading.remark.c_str()));
            return;
        }
        state.counters["target"] = figure.target;
        state.SetLabel(format("%9.3f %-2s %7.4g %-2s  %-6s  %s", reading.value, figure.unit, figure.target, figure.unit,
                              reading.value <= figure.target ? "met" : "MISSED", reading.remark.c_str()));
    };
    benchmark::RegisterBenchmark(figure.name.c_str(), run)->Iterations(figure.iterations);
}

double timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    // An even count takes the upper middle: of 4 values, index 2, the third smallest. `values`
    // must not be empty.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

double medianOf(benchmark::State& state, const std::function<double()>& sample) {
    std::vector<double> samples;
    for (auto _ : state) samples.push_back(sample());
    return median(samples);
}

void drawFrame(RenderTarget& target) {
    Director::get().render(&target);
    Director::get().renderer().flush();
    glFinish();
}

void drawFrameUnfilled(RenderTarget& target) {
    const std::size_t bytes = Texture::bytesInUse();
    // Vertices are still processed, but primitives are dropped before they become fragments.
    glEnable(GL_RASTERIZER_DISCARD);
    Director::get().render(&target);
    Director::get().renderer().flush();
    // Waits only if the render changed the total of texture bytes.
    if (Texture::bytesInUse() != bytes) glFinish();
    glDisable(GL_RASTERIZER_DISCARD);
}

void useAudioDevice() {
    Audio::get().end();
    const auto device = openAudioDevice();
    // By now the previous output has already been ended.
    if (!device) throw std::runtime_error("there is no audio device");
    Audio::get().setOutput(device);
}

}  // namespace brisquel::bench
