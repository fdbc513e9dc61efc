#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/whole/Places.h"

/// Overlapping events: a press, and something else that comes before the press's action has landed.
namespace brisquel::races {

/// What a finger or a key does. A tap on a picture that is no longer shown does nothing: the screen has moved on.
struct Act {
    enum class Kind { Tap, Back, Away, VideoEnds, Kill, AfterVideo, Hold, Drag };

    static Act tap(std::string picture) { return {Kind::Tap, std::move(picture)}; }
    static Act tapAt(std::function<Vec2(const Player&)> point) { return {Kind::Tap, {}, std::move(point)}; }
    static Act back() { return {Kind::Back}; }
    /// To the home screen and back.
    static Act away() { return {Kind::Away}; }
    /// The host reports the end of the video that it plays. It has no effect unless the host is slow, with
    /// `videoCoversGame` off, since a video covers the game.
    static Act videoEnds(bool watchedToEnd) { return {Kind::VideoEnds, {}, {}, watchedToEnd}; }
    /// The phone kills the game, which is launched again on the same store: the splash shows, then the menu. Where
    /// the screen showed a result, the store must hold what leaving it would have left.
    static Act kill() { return {Kind::Kill}; }
    /// The video that the press asked for, watched to its end and reported, and then `then` in the very first frame
    /// back, before any frame passes. Waits for the video if the press has not asked for it yet.
    static Act afterVideo(Act then) {
        return {Kind::AfterVideo, {}, {}, true, {}, std::make_shared<const Act>(std::move(then))};
    }

    // A finger held across another event

    /// A finger goes down on `point` and slides to `to` within the frame. It stays down: after the overlap, the
    /// runner lifts it where it is.
    static Act hold(std::function<Vec2(const Player&)> point, std::function<Vec2(const Player&)> to) {
        return {Kind::Hold, {}, std::move(point), true, std::move(to)};
    }
    /// The same, and the finger lifts at once.
    static Act drag(std::function<Vec2(const Player&)> point, std::function<Vec2(const Player&)> to) {
        return {Kind::Drag, {}, std::move(point), true, std::move(to)};
    }

    Kind kind = Kind::Tap;
    std::string picture;
    std::function<Vec2(const Player&)> point;
    bool watchedToEnd = true;
    std::function<Vec2(const Player&)> to;  ///< Where a held or dragging finger slides to.
    std::shared_ptr<const Act> then;
};

/// The balances of the store: "gCoin", "gCoinWtrSort", "gGems" and "gBTHint".
using Balances = std::map<std::string, int>;
Balances balances();

/// One row of the table: at `at`, `press`, then `overlap` at each of several moments of `window`: in the same
/// frame, one frame later, halfway and just before its end. Afterwards every video is watched to its end, and the
/// runner checks what holds everywhere: the balances fall only by the price of something received, no overlay lies
/// over a screen that it does not belong to, input comes back within 5 s, and the main menu can be reached.
struct Race {
    std::string name;
    Places at;
    Act press;
    Act overlap;
    double window;
    /// Sets the store or the screen up, on `at` and before the press. May be empty.
    std::function<void(Player&)> prepare;
    /// What the row itself promises, once all has settled: what the screen showed as paid against the store. It
    /// gets the balances from before the press. May be empty.
    std::function<void(Player&, const Balances& before)> expect;
};

/// The rows of each part of the game.
std::vector<Race> frameRaces();
std::vector<Race> tradeRaces();
std::vector<Race> popItRaces();
std::vector<Race> waterRaces();
std::vector<Race> tilePairRaces();
std::vector<Race> tangramRaces();

// A finger held across another event, by part: a finger down on something that it drags, held while a second
// finger taps or drags, the back key comes, the game goes away and back, or a video ends.
std::vector<Race> tradeHeldRaces();
std::vector<Race> popItHeldRaces();
std::vector<Race> tilePairHeldRaces();
std::vector<Race> tangramHeldRaces();

// Videos on a slow host, whose videos leave the game in front while they load and play

/// A button that asks for a video, and what its video gives.
struct VideoButton {
    std::string name;
    /// Presses it on the screen as it stands, and lets no more time pass than the press needs.
    std::function<void(Player&)> press;
    /// How much of the button's reward the store holds.
    std::function<int(const Player&)> held;
    /// How many watched videos a rise of `held` by `gained` pays for, or -1 for a rise that no number of them pays.
    std::function<int(int gained)> videosIn;
    /// Whether its reward moves the screen on, as a skipped level does, which starts the others' rewards over.
    bool leavesTheScreen = false;
};

/// So much of `held` for each video.
std::function<int(int)> per(int amount);

/// A script that a slow host plays out from `at`, once, after `prepare`; it checks what the child got itself.
struct VideoRace {
    std::string name;
    Places at;
    std::function<void(Player&)> prepare;
    std::function<void(Player&)> play;
};

/// The rows that every screen's video buttons play, named "`screen`: ...": a report lost, then a video watched 6 s
/// and 60 s after the press (if its screen waits that long, `longest`); an old end 5 s after the take-over that the
/// child closed early; and, unless each button lies under a popup that keeps the others from the finger
/// (`mayPressBeside` false), a second press while the first video loads, for every pair of the buttons, or for a
/// single one, that one twice.
void addVideoRows(std::vector<VideoRace>& rows, const std::string& screen, const Places& at,
                  const std::function<void(Player&)>& prepare, const std::vector<VideoButton>& buttons,
                  double longest = 60, bool mayPressBeside = true);

/// A chest's Double, whose video ends watched 4.5 s and 8 s after the press, past the wait that opened the lid: it pays
/// its `extra` once, with the collect sound, and then `shows` checks the screen.
void addLateDoubleRows(std::vector<VideoRace>& rows, const std::string& screen, const Places& at,
                       const std::function<void(Player&)>& prepare, const VideoButton& doubleButton,
                       const std::function<void(Player&)>& shows = {});

std::vector<VideoRace> tradeVideoRaces();
std::vector<VideoRace> popItVideoRaces();
std::vector<VideoRace> waterVideoRaces();
std::vector<VideoRace> tilePairVideoRaces();
std::vector<VideoRace> tangramVideoRaces();

/// How often the game has called this method of the host.
inline int hostCalls(const Player& player, const std::string& method) {
    return static_cast<int>(std::ranges::count(player.recorded.hostCalls, method));
}

/// How many videos the game has asked the host for.
inline int videosAskedFor(const Player& player) {
    return hostCalls(player, "showRewardAd");
}

/// An act with its name in the table.
struct Named {
    std::string name;
    Act act;
};

/// A kill, as an overlap. What a row then promises, it promises of the store alone: the screen is the menu by then.
inline Named killed() {
    return {"kill", Act::kill()};
}

/// Each of `thens` in the first frame back from the press's video, which was watched to its end.
std::vector<Named> afterVideo(const std::vector<Named>& thens);

/// The acts that every press of a screen is raced against: each of its buttons, then the back key and a trip away.
/// A back key among the buttons comes once.
std::vector<Named> withBackAndAway(std::vector<Named> buttons);

/// A press and what all of its rows share.
struct Press {
    Named named;
    double window;
    std::function<void(Player&)> prepare;
    std::function<void(Player&, const Balances& before)> expect;
};

/// Fits a press to the overlap of one row, for a set-up or a promise that depends on both.
using Fit = std::function<Press(const Press&, const Named& overlap)>;

/// Each of `presses` against each of `overlaps`, in rows named "`screen`: <press>, <overlap>" that start on `at`.
void addRows(std::vector<Race>& rows, const std::string& screen, const Places& at, const std::vector<Press>& presses,
             const std::vector<Named>& overlaps, const Fit& fit = {});

/// From the settings over a tangram level to the level itself, with a hint or two in stock.
void closeTangramSettings(Player& player);

/// Delivers an act with finger 1, letting no frame pass.
void perform(Player& player, const Act& act, int finger = 1);
/// Lifts the finger of a held act where its slide ended, letting no frame pass. Other acts have no finger to lift.
void lift(Player& player, const Act& act, int finger = 0);

}  // namespace brisquel::races
