#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "tools/bench/Bench.h"

namespace brisquel::bench {
namespace {

/// Prints each figure beside its target. Few of them are a mean time, which is what the usual table shows.
class FigureTable final : public benchmark::BenchmarkReporter {
public:
    // The library's own account of the machine ends in a warning that the library was built for debugging, which says
    // nothing of the game's speed.
    bool ReportContext(const Context& context) override {
        const benchmark::CPUInfo& cpu = context.cpu_info;
        std::string load;
        for (const double average : cpu.load_avg) load += format(" %.2f", average);
        GetErrorStream() << format("%d CPUs at %.0f MHz, load average%s", cpu.num_cpus, cpu.cycles_per_second / 1e6,
                                   load.c_str());
        if (cpu.scaling == benchmark::CPUInfo::ENABLED) GetErrorStream() << "; their speed is scaled, so figures vary";
        GetErrorStream() << std::endl;
        printRow("figure", " measured       target");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) printRow(run.run_name.function_name, run.report_label);
        }
    }

private:
    void printRow(const std::string& name, const std::string& rest) {
        GetOutputStream() << format("%-38s", name.c_str()) << rest << std::endl;
    }
};

void measureAll() {
    addFrameFigures();
    addLaunchFigure();
    addFirstUseFigures();
    addTourFigures();
    addStorageFigures();
    addAtRestFigures();
    FigureTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
}

}  // namespace
}  // namespace brisquel::bench

int main(int argc, char** argv) {
    using namespace brisquel::bench;
    // A display chosen by the caller is kept, to measure in a real window.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        if (argc == 2 && argv[1] == std::string_view(kFirstFrameOption)) {
            launchToFirstFrame();
        } else if (argc == 4 && argv[1] == std::string_view(kAtRestOption)) {
            engine::PixelSize window;
            if (std::sscanf(argv[3], "%dx%d", &window.width, &window.height) != 2)
                throw std::runtime_error("a size is two numbers");
            playAtRest(argv[2], window);
        } else {
            benchmark::Initialize(&argc, argv);
            if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
            measureAll();
        }
    } catch (const std::exception& failure) {
        std::cerr << "bench: " << failure.what() << '\n';
        return 1;
    }
}
