#include "tests/whole/Monkey.h"

#include <stdexcept>
#include <utility>

#include "Classes/RewardedVideo.h"
#include "Classes/Stored.h"
#include "entry/Entry.h"
#include "tests/whole/Errands.h"
#include "tests/whole/Grownup.h"

namespace brisquel {
namespace {

/// A popup that is shrinking away may share the screen with the next for this long.
constexpr double kLongestOverlap = 1;
/// Input may be off for this long: the longest chain that runs by itself, from a deal to the rate-us popup, and the 5 s
/// that input may take to come back after it.
constexpr double kLongestLock = 12;

bool isInRunningScene(const Node* node) {
    while (node && node->parent()) node = node->parent();
    return node && node == Director::get().scene();
}

/// A video that plays must be able to pay: somebody still on the screen waits for it.
void requireVideoCanPay(const Player& player) {
    if (!player.isVideoPlaying() || !player.videoCoversGame) return;
    if (!isInRunningScene(videoRequestOwner())) throw std::runtime_error("a video plays for nobody");
}

/// A result overlay must not celebrate a level that a restart would ask for again, nor count one twice.
void requireWinIsStored(const Places& places) {
    const auto shows = [&](Place place) { return std::ranges::count(places, place) > 0; };
    // The globals already belong to the next screen when its scene is waiting for the end of the frame.
    if (Director::get().isChangingScene()) return;
    if ((shows(Place::WaterWon) && stored::waterProgress(whichLevel).get() <= whichSubLevel) ||
        (shows(Place::TilesWon) && stored::tileLevel.get() != whichLevel + 1) ||
        (shows(Place::TangramWon) && stored::tangramProgress(whichBblLevel).get() <= whichSubLevel)) {
        throw std::runtime_error("the stored level does not follow the one that was won");
    }
}

bool looksLikeButton(const Sprite* sprite) {
    return sprite->picture().find("btn") != std::string::npos || dynamic_cast<const Button*>(sprite);
}

}  // namespace

void Monkey::burst(double seconds) {
    ledger_ = Ledger();
    const double start = player_.now();
    lastInOrder_ = lastInput_ = start;
    const Deed craze = std::array{&Monkey::pressBack, &Monkey::tapWithBothFingers, &Monkey::drag}[below(3)];
    for (; player_.now() - start < seconds; ++deeds_) {
        const Places places = placesShown();
        if (Director::get().input().isEnabled() || places.back() == Place::Splash) visited_.insert(places);
        // A craze lasts for the first seconds, while the errand's own popup or overlay is coming.
        (this->*(player_.now() - start < 3 && below(2) == 0 ? craze : anyDeed()))();
        if (player_.isVideoPlaying() && below(4) == 0) player_.finishVideo(below(3) > 0);
        // Mostly quicker than a button's press, so that two things are under way at once.
        pass(below(8) == 0 ? below(20) * 0.1 : below(20) * 0.02);
    }
    for (int finger = 0; finger < kFingers; ++finger) lift(finger);
    secondsPlayed_ += player_.now() - start;
}

void Monkey::lookAround() {
    const Places places = placesShown();
    requireWinIsStored(places);
    if (belongTogether(places)) lastInOrder_ = player_.now();
    if (player_.now() - lastInOrder_ > kLongestOverlap) throw std::runtime_error("these do not belong together");
    requireVideoCanPay(player_);
    if (Director::get().input().isEnabled() || player_.isVideoPlaying() || Director::get().isChangingScene() ||
        places.back() == Place::Splash) {
        lastInput_ = player_.now();
    }
    if (player_.now() - lastInput_ > kLongestLock) throw std::runtime_error("input has stayed off");
}

Monkey::Deed Monkey::anyDeed() {
    // The phone kills the game now and then, and where the screen shows a result a kill could pay or lose most.
    if (grownup::showsEarnings(topPlace()) && below(40) == 0) return &Monkey::restart;
    static constexpr std::pair<int, Deed> kHabits[]{
        {450, &Monkey::tap},
        {80, &Monkey::drum},
        {100, &Monkey::tapWithBothFingers},
        {170, &Monkey::drag},
        {110, &Monkey::useSecondFinger},
        {50, &Monkey::pressBack},
        {15, &Monkey::switchApps},
        {20, &Monkey::changeVideoSupply},
        {2, &Monkey::restart},
        {3, &Monkey::draw},
    };
    int permille = below(1000);
    return std::ranges::find_if(kHabits, [&](const auto& habit) { return (permille -= habit.first) < 0; })->second;
}

Vec2 Monkey::anywhere() {
    const int across = below(static_cast<int>(kDesignSize.x));
    return {across, below(static_cast<int>(kDesignSize.y))};
}

/// Anywhere, on any picture, on a button, or on one of the things that lie on top.
Vec2 Monkey::aim() {
    constexpr int kOnTop = 12;
    const int whim = below(4);
    if (whim == 0) return anywhere();
    std::vector<Sprite*> targets = player_.sprites("");
    if (whim == 1) std::erase_if(targets, std::not_fn(looksLikeButton));
    const int count = static_cast<int>(targets.size());
    if (count == 0) return anywhere();
    const Sprite* target = targets[count - 1 - below(whim == 2 ? std::min(count, kOnTop) : count)];
    const Vec2 point = Player::pointOf(target);
    return Rect{{}, kDesignSize}.contains(point) ? point : anywhere();
}

void Monkey::pass(double seconds) {
    for (const double end = player_.now() + seconds; player_.now() < end;) {
        player_.waitFrames(1);
        ledger_.audit();
        lookAround();
    }
}

void Monkey::press(int finger, Vec2 point) {
    lift(finger);
    fingers_[finger] = point;
    player_.touchDown(point, finger);
    ledger_.audit();
}

void Monkey::lift(int finger) {
    if (const auto point = std::exchange(fingers_[finger], std::nullopt)) player_.touchUp(*point, finger);
    ledger_.audit();
}

void Monkey::tap() {
    press(0, aim());
    pass(below(3) * 0.05);
    lift(0);
}

void Monkey::drum() {
    const Vec2 point = aim();
    for (int taps = 2 + below(4); taps > 0; --taps) {
        press(0, point);
        lift(0);
        pass(below(5) * 0.05);
    }
}

void Monkey::tapWithBothFingers() {
    for (int finger = 0; finger < kFingers; ++finger) press(finger, aim());
    for (int finger = 0; finger < kFingers; ++finger) lift(finger);
}

void Monkey::drag() {
    const Vec2 from = aim();
    const Vec2 to = aim();
    press(0, from);
    for (int step = 1, steps = 1 + below(10); step <= steps; ++step) {
        fingers_[0] = from + (to - from) * step / steps;
        player_.touchMove(*fingers_[0]);
        pass(0.01);
    }
    // Now and then the finger stays down, and the next deed happens in the middle of the drag.
    if (below(4) > 0) lift(0);
}

/// Puts it down, moves it or lifts it; in between it stays where it is.
void Monkey::useSecondFinger() {
    if (!fingers_[1]) return press(1, aim());
    if (below(2) == 0) return lift(1);
    fingers_[1] = aim();
    player_.touchMove(*fingers_[1], 1);
}

void Monkey::pressBack() {
    Director::get().input().keyReleased(Key::Back);
}

void Monkey::switchApps() {
    player_.goToBackground();
    pass(0.2);
    if (player_.isVideoPlaying()) player_.finishVideo(below(2) == 0);
    player_.returnToForeground();
}

void Monkey::changeVideoSupply() {
    player_.setVideoAvailable(below(3) > 0);
    player_.firstNetworkHasVideo = below(3) > 0;
    player_.missingHostMethods.clear();
    if (below(3) == 0) player_.missingHostMethods.insert("ShowrewardUnityAds");
    // A report that nobody asked for. While a video plays, a report is the end of that video, which comes on its own.
    if (below(4) == 0 && !player_.isVideoPlaying()) entry::rewardAdShowDone();
}

// A kill on a result is a way out of it: the store holds what leaving would have left, no more and no less.
void Monkey::restart() {
    killAsLeaving(player_);
    ledger_.audit();
}

void Monkey::draw() {
    RenderTarget thumbnail({108, 192});
    Director::get().render(&thumbnail);
    Director::get().renderer().flush();
}

}  // namespace brisquel
