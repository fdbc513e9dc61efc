#pragma once

#include "Classes/LCTilePair.h"
#include "Classes/LFTilePair.h"
#include "Classes/MainScreen.h"
#include "Classes/RewardedVideo.h"
#include "Classes/Setting.h"
#include "Classes/TilePair.h"
#include "entry/Entry.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/TilePairMoves.h"

namespace brisquel::tilepair {

/// The ways in which a host leaves a video unanswered.
enum class HostFault { NeverShowsIt, ClosesItSilently, FailsWithCode1, FailsWithCode3 };
inline constexpr HostFault kHostFaults[]{HostFault::NeverShowsIt, HostFault::ClosesItSilently,
                                         HostFault::FailsWithCode1, HostFault::FailsWithCode3};

class TilePairTest : public GameTest {
protected:
    static int gems() { return store().getInt("gGems"); }
    static int level() { return store().getInt("gLZW5P"); }
    int tileCount() const { return static_cast<int>(tilesLeft(*this).size()); }
    Sprite* topTile() const { return tilesLeft(*this).back(); }
    /// A point of the board's own space.
    Vec2 onBoard(Vec2 point) const { return pointIn(find<TilePair>(), point); }

    std::string clock() const {
        const Sprite* plate = sprite("timer_btn.png");
        return static_cast<const Label&>(*plate->children().back()).text();
    }
    /// Lets two seconds pass, and tells whether the clock moved.
    bool clockRuns() {
        const std::string before = clock();
        wait(2);
        return clock() != before;
    }
    /// Waits until the clock has `seconds`, fewer than 1, to go.
    void waitUntilTimeLeft(double seconds) {
        waitUntil([this] { return clock() == "00:01"; }, 200);
        wait(1 - seconds);
    }

    void openSettings() {
        pressBack();
        waitFor<Setting>();
    }
    void closeSettings() {
        pressBack();
        waitUntil([this] { return !find<Setting>(); });
    }
    /// Taps a button that asks for a video, and plays the host's part without ever reporting the video's end.
    void tapForUnansweredVideo(const std::string& button, HostFault fault) {
        videoCoversGame = fault == HostFault::ClosesItSilently;
        tap(button);
        waitUntil([this] { return isVideoPlaying(); });
        if (fault == HostFault::ClosesItSilently) {
            wait(1);
            // The video has gone, and the game comes back to the front.
            videoCoversGame = false;
            returnToForeground();
        } else if (fault != HostFault::NeverShowsIt) {
            entry::rewardAdShowFailed(fault == HostFault::FailsWithCode1 ? 1 : 3);
        }
    }
    void takeSecondChance() {
        runOutOfTime(*this);
        tap("lf_continue_btn.png");
        finishVideo(true);
        waitForInput();
    }
};

}  // namespace brisquel::tilepair
