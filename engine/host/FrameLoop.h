#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/graphics/View.h"
#include "engine/host/Controls.h"
#include "engine/scene/Layer.h"

namespace engine {

/// What a host decides about a run.
struct LaunchSettings {
    std::string title;
    PixelSize frame = View::kDefaultFrame;
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
};

/// The folder in which this user's programs of that name keep their data. Throws std::runtime_error if there is none.
std::filesystem::path userDataFolder(const std::string& name);

/// Runs the application in real time. A process has one, and the thread that makes it is the engine's thread.
class FrameLoop {
public:
    /// Tells that the host app has put something in front of the game, which is in the background meanwhile, or has
    /// taken it away. It takes effect between two frames. Safe from any thread, at any time.
    static void setCovered(bool covered);
    /// Makes `run` return. Safe from any thread, at any time.
    static void stop();

    /// Opens the assets, the store, the view and the audio device; the application must exist already.
    /// Throws std::runtime_error, with one line for the user, if any but the last cannot be had.
    explicit FrameLoop(const LaunchSettings& settings);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    /// Destroys the scenes, the sound and the view. The store stays open for what the host app reports late.
    ~FrameLoop();

    /// The host's own scene. It is drawn over the game's, never pauses, and has the input while the game is covered.
    Scene& overlay() { return *overlay_; }

    /// Has the application run its first scene. Throws std::runtime_error if it cannot.
    void launch();
    /// Makes frames until the window is closed, the director is ended or `stop` is called.
    void run();
    /// Makes one frame: takes the waiting events, advances by `seconds` and draws.
    void step(double seconds);

private:
    void takeEvents();
    void followHost();
    bool isAsleep() const;
    void draw();

    std::shared_ptr<Scene> overlay_ = std::make_shared<Scene>();
    Input overlayInput_;
    Controls controls_;
    bool isMinimised_ = false;
    bool isInBackground_ = false;
};

}  // namespace engine
