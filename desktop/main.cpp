/*
 * Runs the desktop program: reads the options, then prints the usage text or plays the game. A
 * standard exception from either path becomes one line on the error stream and a failing exit
 * code.
 */
#include <cstdlib>
#include <iostream>

#include "desktop/Options.h"
#include "desktop/StandInHost.h"
#include "desktop/Usage.h"
#include "engine/base/Log.h"
#include "engine/host/FrameLoop.h"
#include "engine/storage/Assets.h"
#include "entry/Entry.h"

namespace brisquel::desktop {
namespace {

void play(const Options& options) {
    engine::setVerboseLog(options.verbosity);
    entry::start();
    engine::FrameLoop loop({
        .title = entry::kTitle,
        .frame = options.frame,
        .dataFolder = options.dataFolder.empty() ? engine::userDataFolder(entry::kTitle) : options.dataFolder,
        .assetFolder = engine::builtAssetFolder(),
    });
    // The host keeps a reference to the loop's overlay, so the loop has to be built first.
    // Installing before launch() has the host in place when the game starts.
    engine::Host::install(std::make_shared<StandInHost>(loop.overlay()));
    loop.launch();
    loop.run();
}

}  // namespace
}  // namespace brisquel::desktop

int main(int argc, char** argv) {
    using namespace brisquel::desktop;
    try {
        const Options options = parseOptions({argv + 1, argv + argc});
        if (options.help) {
            std::cout << kUsage;
        } else {
            play(options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "brisquel: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
