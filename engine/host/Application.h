#pragma once

namespace engine {

/// What the engine tells the program about its life. The object made last is the one application.
class Application {
public:
    /// The application, or null before the native entry point has run.
    static Application* get() { return current_; }

    Application() { current_ = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() {
        if (current_ == this) current_ = nullptr;
    }

    /// Called before the view is made, to choose its colour, depth and stencil bits.
    virtual void chooseSurfaceFormat() = 0;
    /// Called once when the engine is ready; runs the first scene and tells whether that went well.
    virtual bool launchFinished() = 0;
    /// The app can no longer be seen.
    virtual void enteredBackground() = 0;
    /// The app can be seen again.
    virtual void returningToForeground() = 0;

private:
    static inline Application* current_ = nullptr;
};

}  // namespace engine
