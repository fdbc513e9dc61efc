/*
 * Runs the game in the test's process and plays both the user and the phone around it. Touches,
 * keys and the launch go through deliver, and time passes only through makeFrame, so a test moves
 * the clock itself. After each of them followCover compares what should be in front with what the
 * game was last told, since any event or frame may have started a video. A fake host and a fake
 * speaker write what the game sends out into the recording. The Director, the audio, the store and
 * the host are shared by the process, so each launch first shuts down the run before it.
 */
#include "tests/harness/Player.h"

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "Classes/Chance.h"
#include "Classes/HostApp.h"
#include "Classes/NativeAdNetwork.h"
#include "Classes/RewardedVideo.h"
#include "engine/base/Random.h"
#include "engine/host/Application.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Store.h"
#include "entry/Entry.h"
#include "tests/harness/StoreFiles.h"

namespace brisquel {
namespace {

std::filesystem::path makeDataFolder() {
    // mkdtemp replaces the six X's in the string's own buffer, so afterwards `folder` holds the
    // name of the new folder.
    std::string folder = std::filesystem::temp_directory_path() / "brisquel-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    return folder;
}

/// One GL context serves the whole process.
void openHeadlessView() {
    if (Director::get().view()) return;
    // SDL reads both when it starts up, so they have to be set before the view is made. The second
    // one leaves SIGINT and SIGTERM to the test process.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    Director::get().setView(std::make_unique<View>("Brisquel"));
    Director::get().view()->setDesignSize(kDesignSize);
}

/// A new host, which has loaded no video yet, and a video service as a new process has it.
void resetVideos() {
    // These outlive kill(), since the process goes on, so a new launch has to reset them by hand.
    Rewards_Ads_Valable = false;
    NativeAdNetwork* videos = NativeAdNetwork::getInstance();
    RewardAd.clear();
    videos->init();
    forgetRewardedVideos();
}

Input& input() {
    return Director::get().input();
}

}  // namespace

// Answers the game's calls to the host app from the player's settings. A method named in
// missingHostMethods answers Missing and leaves no trace in the recording.
class Player::FakeHost final : public HostApp {
public:
    explicit FakeHost(Player& player) : player_(player) {}

    void vibrate(float seconds) override { player_.recorded.vibrations.push_back(seconds); }
    void openLink(const std::string& link) override { player_.recorded.links.push_back(link); }

    HostAnswer initReward() override {
        if (!has("initReward")) return HostAnswer::Missing;
        // The answer about videos comes back into the game at once, while its own call is still
        // running.
        entry::ISRewardAdsAvalable(player_.isVideoAvailable_);
        return HostAnswer::Done;
    }
    HostAnswer showRewardAd() override {
        if (!has("showRewardAd")) return HostAnswer::Missing;
        // The call is recorded, but no video starts: Done in place of Yes tells the two outcomes
        // apart.
        if (!player_.firstNetworkHasVideo) return HostAnswer::Done;
        ++player_.videosPlaying_;
        return HostAnswer::Yes;
    }
    HostAnswer ShowrewardUnityAds() override {
        if (!has("ShowrewardUnityAds")) return HostAnswer::Missing;
        ++player_.videosPlaying_;
        return HostAnswer::Done;
    }
    HostAnswer displayAppLovinRewardAd() override { return answer("displayAppLovinRewardAd"); }
    HostAnswer startReviewFlow() override { return answer("startReviewFlow"); }
    HostAnswer exitGame() override { return answer("exitGame"); }
    HostAnswer internetConnected() override { return answer("internetConnected"); }
    HostAnswer internetConnectedError() override { return answer("internetConnectedError"); }
    HostAnswer gameImageShare(const std::string& text) override { return answer("gameImageShare", text); }
    HostAnswer addAnalyticsData1(const std::string& event) override { return answer("addAnalyticsData1", event); }
    HostAnswer Dummy_Activity_Call() override { return answer("Dummy_Activity_Call"); }

private:
    /// Whether the host app has the method, whose call it then records.
    bool has(const std::string& name, const std::string& text = "") {
        if (player_.missingHostMethods.contains(name)) return false;
        // A text is joined to the name, as in "gameImageShare:hello"; an empty one leaves the name
        // alone.
        player_.recorded.hostCalls.push_back(text.empty() ? name : name + ":" + text);
        return true;
    }
    HostAnswer answer(const std::string& name, const std::string& text = "") {
        return has(name, text) ? HostAnswer::Done : HostAnswer::Missing;
    }

    Player& player_;
};

class Player::FakeSpeaker final : public AudioOutput {
public:
    explicit FakeSpeaker(Recording& recording) : recording_(recording) {}

    void playEffect(const std::string& file, EffectId id) override {
        requireAsset(file);
        recording_.sounds.push_back(file);
        // Effects are remembered in a ring by id: 44 and 300 share slot 44, so a stop records the
        // file that was played last in that slot.
        latest_[id % kRemembered] = file;
    }
    void stopEffect(EffectId id) override { recording_.stoppedSounds.push_back(latest_[id % kRemembered]); }
    void loopMusic(const std::string& file) override {
        requireAsset(file);
        recording_.music = file;
    }
    void setVolumes(float, float) override {}

private:
    static constexpr EffectId kRemembered = 256;

    void requireAsset(const std::string& file) {
        // insert tells whether the name is new, so this speaker reads each file once, however
        // often it is played.
        if (checked_.insert(file).second) readAsset(file, 1);
    }

    Recording& recording_;
    std::array<std::string, kRemembered> latest_;
    std::set<std::string> checked_;
};

// The log sink comes first so that errors of the later steps are recorded too. The store is
// already open when this returns, so a test can fill it before the launch; start() opens the same
// folder again after kill() has closed it.
Player::Player(PixelSize device, unsigned seed) : device_(device), dataFolder_(makeDataFolder()) {
    setLogSink([this](LogLevel level, const std::string&, const std::string& text) {
        if (level == LogLevel::Error) recorded.errors.push_back(text);
        if (level == LogLevel::Notice) recorded.notices.push_back(text);
    });
    setAssetFolder(builtAssetFolder());
    seedRandom(seed);
    setRandomSource([generator = std::mt19937(seed)]() mutable { return static_cast<std::uint32_t>(generator()); });
    Host::install(std::make_shared<FakeHost>(*this));
    Store::get().open(dataFolder_);
    openHeadlessView();
}

// The game goes first, while its host and log sink still exist. Both of those refer to this player
// and must be gone before it is, and the folder is removed only once the store in it is closed.
Player::~Player() {
    kill();
    Host::install(nullptr);
    setRandomSource(nullptr);
    setLogSink(nullptr);
    std::filesystem::remove_all(dataFolder_);
}

void Player::kill() {
    Director::get().clear();
    Audio::get().end();
    Store::get().close();
    videosPlaying_ = 0;
    isAway_ = isInBackground_ = false;
}

void Player::followCover() {
    const bool isHidden = isAway_ || (videoCoversGame && videosPlaying_ > 0);
    // The game hears only of changes: a second video that starts over the first sends nothing.
    // With no application the flag stays as it is, so that it keeps to what the game was really
    // told.
    if (isHidden == isInBackground_ || !Application::get()) return;
    isInBackground_ = isHidden;
    if (isHidden) {
        Application::get()->enteredBackground();
    } else {
        Application::get()->returningToForeground();
    }
}

void Player::launch() {
    kill();
    start();
}

void Player::launchOn(const std::filesystem::path& folder) {
    kill();
    // The files may be replaced only while the store is closed, between kill() and start().
    copyStore(folder, dataFolder_);
    start();
}

void Player::start() {
    Store::get().open(dataFolder_);
    resetVideos();
    entry::start();
    Audio::get().setOutput(std::make_shared<FakeSpeaker>(recorded));
    // The device's size is set before launchFinished, so the game already finds it when it
    // launches.
    Director::get().view()->setFrameSize(device_);
    deliver([&] { Application::get()->launchFinished(); });
    followCover();
}

void Player::launchToMenu() {
    launch();
    // Input may already be on during the splash, so waitForInput alone could return too early.
    // Seeing the scene change begin first rules that out.
    waitUntil([] { return Director::get().isChangingScene(); });
    waitForInput();
}

void Player::openFromMenu(const std::string& button) {
    tap(button);
    waitUntil([] { return Director::get().isChangingScene(); });
    waitForInput();
}

void Player::goToBackground() {
    isAway_ = true;
    followCover();
}

void Player::returnToForeground() {
    isAway_ = false;
    followCover();
}

void Player::wait(double seconds) {
    // Rounds up to whole steps. At 20 frames a second a step is 3 frames, so 0.07 s is 4 frames
    // and takes (4 + 2) / 3 = 2 steps, which is 0.1 s.
    waitFrames(static_cast<int>((std::lround(seconds / kFrame) + framesPerStep_ - 1) / framesPerStep_));
}

void Player::waitFrames(int count) {
    for (int frame = 0; frame < count; ++frame, frames_ += framesPerStep_) {
        makeFrame();
        followCover();
    }
}

double Player::waitUntil(const std::function<bool()>& condition, double timeout) {
    const double start = now();
    while (!condition()) {
        // The limit is in simulated seconds. The condition is tested first, so one that holds at
        // once returns 0 and lets no frame pass.
        if (now() - start >= timeout) throw std::runtime_error(format("still waiting after %.1f s", timeout));
        waitFrames(1);
    }
    return now() - start;
}

void Player::waitForInput() {
    waitUntil([] { return input().isEnabled() && !Director::get().isChangingScene(); });
}

void Player::touchDown(Vec2 point, int finger) {
    deliver([&] { input().touchBegan(finger, point); });
    followCover();
}

void Player::touchMove(Vec2 point, int finger) {
    deliver([&] { input().touchMoved(finger, point); });
    followCover();
}

void Player::touchUp(Vec2 point, int finger) {
    deliver([&] { input().touchEnded(finger, point); });
    followCover();
}

void Player::tap(Vec2 point) {
    // With no steps nothing moves, and the finger goes down and up within the same frame.
    drag(point, point, 0);
}

void Player::drag(Vec2 from, Vec2 to, int steps) {
    touchDown(from);
    slideTo(from, to, 0, steps);
    touchUp(to);
    waitFrames(1);
}

void Player::slide(Vec2 from, Vec2 way, int finger, int steps) {
    slideTo(from, from + way, finger, steps);
}

void Player::slideTo(Vec2 from, Vec2 to, int finger, int steps) {
    for (int step = 1; step <= steps; ++step) {
        // The last step uses `to` itself, so that rounding cannot leave the finger beside it. From
        // x = 0 to 80 in 8 steps, the first move goes to 10.
        touchMove(step == steps ? to : from + (to - from) * step / steps, finger);
        waitFrames(1);
    }
}

void Player::pressBack() {
    deliver([&] { input().keyReleased(Key::Back); });
    followCover();
    waitFrames(1);
}

bool Player::isShown(const Node* node) {
    // A hidden parent hides the node, so the whole chain is checked. Of the opacities, only the
    // node's own counts.
    for (const Node* each = node; each; each = each->parent()) {
        if (!each->isVisible()) return false;
    }
    const Rect box = node->toWindow().bounds({{}, node->size()});
    return node->opacity() > 0 && box.size.x > 0 && box.size.y > 0 && box.meets({{}, kDesignSize});
}

std::vector<Sprite*> Player::sprites(const std::string& prefix) const {
    auto found = findAll<Sprite>();
    std::erase_if(found, [&](Sprite* each) { return !each->picture().starts_with(prefix) || !isShown(each); });
    return found;
}

Sprite* Player::sprite(const std::string& prefix) const {
    const auto found = sprites(prefix);
    if (found.empty()) throw std::runtime_error("\"" + prefix + "\" is not on the screen");
    // The list is in drawing order, so the last one lies on top.
    return found.back();
}

std::vector<std::string> Player::texts() const {
    std::vector<std::string> shown;
    for (const Label* label : findAll<Label>()) {
        if (isShown(label)) shown.push_back(label->text());
    }
    return shown;
}

bool Player::showsText(const std::string& text) const {
    // The whole text of a label has to match, not a part of it.
    return std::ranges::count(texts(), text) > 0;
}

void Player::setVideoAvailable(bool available) {
    // Kept for later initReward calls, and also reported to the game right away.
    isVideoAvailable_ = available;
    entry::ISRewardAdsAvalable(available);
}

void Player::finishVideo(bool watchedToEnd) {
    endVideo(watchedToEnd);
    waitFrames(1);
}

void Player::endVideo(bool watchedToEnd) {
    waitUntil([this] { return isVideoPlaying(); });
    // The video is taken off the count before the report, so one that the game asks for in reply
    // is counted anew. The game hears the result first and comes back to the front after it,
    // unless another video still covers it.
    --videosPlaying_;
    if (watchedToEnd) {
        entry::rewardAdShowDone();
    } else {
        entry::rewardAdShowFailed(entry::kVideoNotCompleted);
    }
    followCover();
}

void Player::loseVideoReport() {
    waitUntil([this] { return isVideoPlaying(); });
    // The game returns to the front without having heard how the video ended.
    --videosPlaying_;
    followCover();
}

int Player::timesHeard(const std::string& sound) const {
    // kill() leaves the recording alone, so sounds from before a relaunch count too.
    return static_cast<int>(std::ranges::count(recorded.sounds, sound));
}

}  // namespace brisquel
