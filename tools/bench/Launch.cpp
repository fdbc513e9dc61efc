// From the start of a new process to its first frame.

#include <GLES3/gl3.h>
#include <unistd.h>

#include <iostream>

#include "desktop/StandInHost.h"
#include "engine/host/FrameLoop.h"
#include "engine/storage/Assets.h"
#include "entry/Entry.h"
#include "tools/bench/Bench.h"

namespace brisquel::bench {
namespace {

double timeLaunch() {
    // The path names this running program by its process id, and exec puts it in the shell's
    // place, so no shell stays between.
    const std::string command = format("exec /proc/%d/exe %s", getpid(), kFirstFrameOption);
    std::unique_ptr<FILE, int (*)(FILE*)> output(nullptr, pclose);
    return timeOf([&] {
        output.reset(popen(command.c_str(), "r"));
        // The clock stops at the child's first byte. End of file means that it exited without
        // writing one.
        if (!output || std::fgetc(output.get()) == EOF) throw std::runtime_error("the launch failed");
    });
}

}  // namespace

void launchToFirstFrame() {
    // The child's own process id keeps its folder apart from its parent's.
    const std::filesystem::path dataFolder = std::filesystem::temp_directory_path() / format("brisquel-%d", getpid());
    entry::start();
    FrameLoop loop({entry::kTitle, kWindow, dataFolder, builtAssetFolder()});
    Host::install(std::make_shared<desktop::StandInHost>(loop.overlay()));
    loop.launch();
    loop.step(0);
    glFinish();
    // This newline is the byte that timeLaunch waits for, so it follows glFinish and is flushed at
    // once.
    std::cout << std::endl;
    std::filesystem::remove_all(dataFolder);
}

void addLaunchFigure() {
    add({"launch", "ms", 500, 5, [](benchmark::State& state) {
             return Reading{medianOf(state, timeLaunch), "a new process, an empty store"};
         }});
}

}  // namespace brisquel::bench
