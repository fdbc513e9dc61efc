#include "engine/host/FrameLoop.h"

#include <SDL.h>
#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include <array>
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/scene/Director.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Store.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// How long the loop sleeps between two looks at its events while it has nothing to show.
constexpr std::chrono::milliseconds kNap{100};

std::atomic<bool> isCovered = false;
std::atomic<bool> isStopped = false;

void openAssets(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::directory_iterator(folder, error) == std::filesystem::directory_iterator()) {
        throw std::runtime_error("the assets are missing from " + folder.string());
    }
    setAssetFolder(folder);
}

void openStore(const std::filesystem::path& folder) {
    const auto unusable = [&](const std::string& reason) {
        return std::runtime_error("cannot use the data folder " + folder.string() + ": " + reason);
    };
    try {
        Store::get().open(folder);
    } catch (const std::filesystem::filesystem_error& failure) {
        throw unusable(failure.code().message());
    } catch (const std::runtime_error& failure) {
        throw unusable(failure.what());
    }
}

#if defined(__linux__) && !defined(__ANDROID__)
void waylandToLibraryLog(const char* pattern, va_list arguments) {
    std::array<char, 512> text{};
    std::vsnprintf(text.data(), text.size(), pattern, arguments);
    std::string line = text.data();
    if (line.ends_with('\n')) line.pop_back();
    logLibrary("Wayland: " + line, "video");
}
#endif

/// The Wayland library, which SDL tries when there is no X display, writes to standard error why it found no
/// compositor either. Where there is no display at all, our own line says so, so its lines go to the library log. The
/// library stays loaded, and keeps the handler.
void quietenWayland() {
#if defined(__linux__) && !defined(__ANDROID__)
    using Handler = void (*)(const char*, va_list);
    static void* const wayland = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!wayland) return;
    if (const auto setHandler = reinterpret_cast<void (*)(Handler)>(dlsym(wayland, "wl_log_set_handler_client"))) {
        setHandler(&waylandToLibraryLog);
    }
#endif
}

std::unique_ptr<View> openView(const LaunchSettings& settings) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through EGL, a window can be asked to keep its pixels from one frame to the next.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    quietenWayland();
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!hasVideo) logDebug(std::string("no video driver: ") + SDL_GetError());
    // SDL falls back on the offscreen driver when it finds no display, and the game would run unseen.
    if (!hasVideo ||
        (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        throw std::runtime_error(
            "there is no display to open a window on; to run the game unseen, start it under xvfb-run -a");
    }
    return std::make_unique<View>(settings.title, settings.frame);
}

}  // namespace

std::filesystem::path userDataFolder(const std::string& name) {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", name.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(std::string("cannot use the user's data folder: ") + SDL_GetError());
    return folder.get();
}

void FrameLoop::setCovered(bool covered) {
    isCovered = covered;
}

void FrameLoop::stop() {
    isStopped = true;
}

FrameLoop::FrameLoop(const LaunchSettings& settings) {
    openAssets(settings.assetFolder);
    openStore(settings.dataFolder);
    Application::get()->chooseSurfaceFormat();
    Director::get().setView(openView(settings));
    Audio::get().setOutput(openAudioDevice());
    overlayInput_.setRoot(overlay_.get());
    controls_.sendTo(Director::get().input());
}

FrameLoop::~FrameLoop() {
    // Whatever holds a texture goes while the GL context is still there.
    overlay_.reset();
    Director::get().clear();
    Audio::get().end();
    Director::get().setView(nullptr);
    SDL_Quit();
}

void FrameLoop::launch() {
    if (!Application::get()->launchFinished()) throw std::runtime_error("the application did not start");
}

void FrameLoop::run() {
    const Director& director = Director::get();
    auto previous = Clock::now();
    auto due = previous;
    while (!isStopped && !director.hasEnded()) {
        const auto now = Clock::now();
        step(Seconds(now - previous).count());
        previous = now;
        // Counting from when the frame was due keeps the rate even; a late frame is not made up for.
        const Seconds pause = isAsleep() ? kNap : Seconds(director.frameInterval());
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(pause), Clock::now());
        std::this_thread::sleep_until(due);
    }
    isStopped = false;  // A stop ends this run only; the host may run the loop again.
}

void FrameLoop::step(double seconds) {
    followHost();
    takeEvents();
    if (isAsleep()) return Director::get().runWhilePaused();
    overlay_->advance(std::min(seconds, Director::kLongestStep));
    Director::get().advance(seconds);
    Node::releaseRemoved();
    draw();
}

void FrameLoop::takeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event); followHost()) {
        if (event.type == SDL_QUIT) {
            Director::get().end();
        } else if (event.type != SDL_WINDOWEVENT) {
            controls_.handle(event);
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            isMinimised_ = true;
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
            isMinimised_ = false;
            Director::get().renderer().forgetShown();
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
                   event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Director::get().renderer().forgetShown();
        }
    }
}

void FrameLoop::followHost() {
    if (isInBackground_ == (isMinimised_ || isCovered)) return;
    isInBackground_ = !isInBackground_;
    if (isInBackground_) {
        controls_.sendTo(overlayInput_);
        Application::get()->enteredBackground();
    } else {
        controls_.sendTo(Director::get().input());
        Application::get()->returningToForeground();
        // The host may have given the game a new surface, with nothing on it.
        Director::get().renderer().forgetShown();
    }
}

bool FrameLoop::isAsleep() const {
    return isMinimised_ || (isInBackground_ && overlay_->children().empty());
}

void FrameLoop::draw() {
    Director& director = Director::get();
    director.render();
    overlay_->render(director.renderer(), {});
    // A frame that would draw what the window shows already costs nothing more.
    if (director.renderer().flush()) director.renderer().present();
}

}  // namespace engine
