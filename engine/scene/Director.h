#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/View.h"
#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Runs one scene at a time: advances it, hands it the input and draws it.
class Director {
public:
    /// However long a frame took, it advances no further than this.
    static constexpr double kLongestStep = 0.1;

    static Director& get();

    /// The view, or null before there is one.
    View* view() const { return view_.get(); }
    void setView(std::unique_ptr<View> view);
    /// The size of the window in design units.
    Vec2 designSize() const { return view_ ? view_->designSize() : Vec2(); }
    Input& input() { return input_; }
    Renderer& renderer() { return renderer_; }

    /// The time from one frame to the next that the frame loop aims at.
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    double frameInterval() const { return frameInterval_; }

    /// Starts with `scene`, at once.
    void runScene(std::shared_ptr<Scene> scene);
    /// Takes the running scene out of play, and when the frame ends puts `scene` in its place, cross-fading if asked.
    void replaceScene(std::shared_ptr<Scene> scene, float fadeSeconds = 0);
    /// The running scene, which during a cross-fade is the incoming one.
    Scene* scene() const { return scene_.get(); }
    /// Whether a replacement waits for the end of the frame or is still fading.
    bool isChangingScene() const { return next_ || outgoing_; }
    /// Runs `step` once just before the running scene next advances, once a replacement asked for by then has taken
    /// effect: `step` acts on the scene that the child will see.
    void beforeNextStep(std::function<void()> step) { nextFrameSteps_.push_back(std::move(step)); }

    /// Has a picture loaded ahead of its first use, and keeps it from scene to scene.
    void keepLoaded(const std::string& picture) { keptPictures_.push_back(Texture::load(picture)); }

    /// While paused, no time passes and no input arrives.
    void pause();
    void resume();
    bool isPaused() const { return isPaused_; }
    /// Runs `step` in each frame while paused, when nothing else of the game runs: for what comes from outside the
    /// game and must be taken in even if the game never comes back to the front.
    void setWhilePaused(std::function<void()> step) { whilePaused_ = std::move(step); }
    /// Runs that step, if paused. The frame loop calls it in the frames that it does not advance.
    void runWhilePaused();
    /// Runs `step` at the start of each frame that advances, before any action or timer of the frame runs.
    void setBeforeEachStep(std::function<void()> step) { beforeEachStep_ = std::move(step); }
    /// The seconds that frames have advanced, paused time not counted.
    double playTime() const { return playTime_; }
    /// Asks the frame loop to finish.
    void end() { hasEnded_ = true; }
    bool hasEnded() const { return hasEnded_; }
    /// Destroys the scenes and frees their pictures. Not for use from inside a frame.
    void clear();

    /// Advances one frame.
    void advance(double seconds);
    /// Queues the frame for the window or, if one is given, for `target`. The renderer's flush draws it.
    void render(RenderTarget* target = nullptr);
    /// Draws the frame at its full size and reads it back.
    Image snapshot();

private:
    void endFrame();

    std::unique_ptr<View> view_;
    Input input_;
    Renderer renderer_;
    std::shared_ptr<Scene> scene_;
    std::shared_ptr<Scene> next_;
    std::shared_ptr<Scene> outgoing_;
    std::unique_ptr<RenderTarget> fadeTarget_;
    std::vector<std::shared_ptr<Texture>> keptPictures_;
    double nextFadeDuration_ = 0;
    double fadeDuration_ = 0;
    double fadeElapsed_ = 0;
    double frameInterval_ = 1.0 / 60;
    double playTime_ = 0;
    bool isPaused_ = false;
    bool hasEnded_ = false;
    std::function<void()> whilePaused_;
    std::function<void()> beforeEachStep_;
    std::vector<std::function<void()>> nextFrameSteps_;
};

}  // namespace engine
