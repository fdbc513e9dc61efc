#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Classes/Screen.h"
#include "engine/host/Host.h"

namespace brisquel {

inline constexpr PixelSize kPhone{1080, 1920};
inline constexpr PixelSize kTallPhone{1080, 2280};

/// What the game has sent out of itself.
struct Recording {
    std::vector<std::string> sounds;
    std::vector<std::string> stoppedSounds;
    std::string music;
    std::vector<float> vibrations;
    std::vector<std::string> links;
    std::vector<std::string> hostCalls;  ///< Method names, with ":text" after one that takes a text.
    std::vector<std::string> errors;     ///< What was logged as an error: missing assets, assertions, failed writes.
    std::vector<std::string> notices;    ///< What was logged for the user that is no fault, such as a silent game.
};

/// Plays the real game without a window, on a simulated clock of 60 frames a second. Nothing is drawn unless asked.
/// There is one at a time. Points are in the design space of the window; `pointOf` and `pointIn` convert to it.
/// What cannot be done, such as tapping a picture that is not shown, throws std::runtime_error.
class Player {
public:
    static constexpr double kFrame = 1.0 / 60;
    /// Below this, the game's time would fall behind the clock.
    static constexpr int kSlowestFrameRate = 10;

    /// Has an empty store of its own, and has not launched the game yet.
    explicit Player(PixelSize device = kPhone, unsigned seed = 1);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    virtual ~Player();

    // The app's life

    /// Starts the app, or kills it and starts it again on the same store. The splash is showing afterwards.
    void launch();
    /// Kills the app, puts the store files that `folder` holds in place of its own, and starts it again.
    void launchOn(const std::filesystem::path& folder);
    /// Launches and waits until the main menu takes input.
    void launchToMenu();
    /// Taps a button of the main menu and waits until the game behind it takes input.
    void openFromMenu(const std::string& button);
    /// The device of the next launch.
    void setDevice(PixelSize device) { device_ = device; }
    void goToBackground();
    void returnToForeground();
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // Time

    /// Plays as on a slower device, in fewer and longer frames. `perSecond` divides 60.
    void setFrameRate(int perSecond) { framesPerStep_ = 60 / perSecond; }
    void wait(double seconds);
    void waitFrames(int count);
    /// Waits until `condition` holds, and returns how long that took.
    double waitUntil(const std::function<bool()>& condition, double timeout = 30);
    /// Waits until input is on and no scene is fading.
    void waitForInput();
    /// Waits until a layer of class T is in the running scene and input is on.
    template <class T>
    T* waitFor() {
        waitUntil([this] { return find<T>() != nullptr; });
        waitForInput();
        return find<T>();
    }
    /// Simulated seconds since this player was made.
    double now() const { return frames_ * kFrame; }

    // Fingers and the back key. A tap, a drag and the key each let one frame pass when they are done.

    void touchDown(Vec2 point, int finger = 0);
    void touchMove(Vec2 point, int finger = 0);
    void touchUp(Vec2 point, int finger = 0);
    void tap(Vec2 point);
    void tap(const Node* node) { tap(pointOf(node)); }
    /// Taps the top-most shown sprite of this picture.
    void tap(const std::string& picture) { tap(sprite(picture)); }
    /// Drags in a straight line, one step to a frame.
    void drag(Vec2 from, Vec2 to, int steps = 8);
    /// Moves a finger that is down from `from` by `way` in a straight line, one step to a frame.
    void slide(Vec2 from, Vec2 way, int finger = 0, int steps = 8);
    /// The same, to `to`.
    void slideTo(Vec2 from, Vec2 to, int finger = 0, int steps = 8);
    void pressBack();

    /// The middle of a node.
    static Vec2 pointOf(const Node* node) { return pointIn(node, node->middle()); }
    /// A point of a node's own space.
    static Vec2 pointIn(const Node* node, Vec2 point) { return node->toWindow().apply(point); }

    // Looking at the running scene

    /// Every node of class T, seen or not, in drawing order.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        Director::get().scene()->forEachInDrawingOrder([&](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }
    /// The top-most node of class T, or null.
    template <class T>
    T* find() const {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    /// Whether a node is visible, not fully transparent, of some size and at least partly on the screen.
    static bool isShown(const Node* node);
    /// The shown sprites whose picture's name starts with `prefix`, in drawing order.
    std::vector<Sprite*> sprites(const std::string& prefix) const;
    /// The top-most of them.
    Sprite* sprite(const std::string& prefix) const;
    bool shows(const std::string& prefix) const { return !sprites(prefix).empty(); }
    /// The texts of the shown labels, in drawing order.
    std::vector<std::string> texts() const;
    bool showsText(const std::string& text) const;
    /// Draws the frame at the device's size.
    Image snapshot() { return Director::get().snapshot(); }

    // The host app. Unless told otherwise it has every method, and a video is available and starts when asked for.
    // As on a phone, a playing video covers the game, which waits in the background until the video has ended.

    void setVideoAvailable(bool available);
    bool isVideoPlaying() const { return videosPlaying_ > 0; }
    /// Waits for a video to be asked for, reports the end of the earliest one still playing, brings the game back to
    /// the front if no video covers it any more, and lets one frame pass.
    void finishVideo(bool watchedToEnd);
    /// The same, but lets no frame pass: a touch or key that follows comes in the first frame back from the video.
    void endVideo(bool watchedToEnd);
    /// Waits for a video to be asked for, and lets the host lose the earliest one still playing: it never reports.
    void loseVideoReport();
    std::set<std::string> missingHostMethods;
    bool firstNetworkHasVideo = true;
    /// False for a slow host, whose videos leave the game in front while they are on their way.
    bool videoCoversGame = true;

    Recording recorded;
    /// How often a sound effect has been played.
    int timesHeard(const std::string& sound) const;

protected:
    // All that the game does, it does inside one of these two, so a player who overrides them can watch it work.

    /// Hands the game its launch, a touch or a key.
    virtual void deliver(const std::function<void()>& event) { event(); }
    virtual void makeFrame() { Director::get().advance(kFrame * framesPerStep_); }

private:
    class FakeHost;
    class FakeSpeaker;

    void kill();
    void start();
    /// Sends the game to the background or brings it back, as the player and the videos have it.
    void followCover();

    PixelSize device_;
    std::filesystem::path dataFolder_;
    long long frames_ = 0;  ///< Of `kFrame` each, whatever the frame rate.
    int framesPerStep_ = 1;
    bool isVideoAvailable_ = true;
    int videosPlaying_ = 0;
    bool isAway_ = false;  ///< The player has left for the home screen.
    bool isInBackground_ = false;
};

}  // namespace brisquel
