#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/harness/Player.h"

namespace brisquel::bench {

/// The desktop's window. Figures are taken at this size unless their name says otherwise.
inline constexpr PixelSize kWindow = View::kDefaultFrame;
inline constexpr double kFrameMs = 1000 * Player::kFrame;
inline constexpr double kMegabyte = 1e6;
/// The target of a figure that is only reported.
inline constexpr double kNoTarget = std::numeric_limits<double>::quiet_NaN();

/// What a measurement found.
struct Reading {
    double value = 0;
    std::string remark;
};

/// A number that has to stay at or below a target.
struct Figure {
    std::string name;
    const char* unit;
    double target;   ///< Or kNoTarget.
    int iterations;  ///< How often the loop over the state runs.
    std::function<Reading(benchmark::State&)> measure;
};

/// Adds a figure to those that the program measures.
void add(const Figure& figure);

void addFrameFigures();
void addLaunchFigure();
void addTourFigures();
void addFirstUseFigures();
void addStorageFigures();
void addAtRestFigures();

/// With this as its only argument the program starts as the game does, draws one frame, prints a line and ends.
inline constexpr const char* kFirstFrameOption = "--first-frame";
void launchToFirstFrame();
/// With this and a place, "menu", "popup" (the settings over the menu), "water" (a board before its first tap) or
/// "tilepair" (the largest board), and a window's size such as "1080x2280", it plays there in real time in a window of
/// that size and prints the CPU seconds a second.
inline constexpr const char* kAtRestOption = "--at-rest";
void playAtRest(const std::string& place, PixelSize window);

/// The milliseconds on the wall clock that `work` takes.
double timeOf(const std::function<void()>& work);
double median(std::vector<double> values);
/// Takes one sample for each of the state's iterations, and returns their median.
double medianOf(benchmark::State& state, const std::function<double()>& sample);

/// Draws the running scene, and returns when GL has finished.
void drawFrame(RenderTarget& target);
/// Makes every draw call of the running scene but fills no pixel. Returns when GL has finished loading its textures.
void drawFrameUnfilled(RenderTarget& target);
/// Plays through the real audio device from now on, with no sound loaded yet.
void useAudioDevice();

}  // namespace brisquel::bench
