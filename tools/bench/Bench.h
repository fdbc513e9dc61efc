#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/harness/Player.h"

namespace brisquel::bench {

/// The desktop's window. Figures are taken at this size unless their name says otherwise.
inline constexpr PixelSize kWindow = View::kDefaultFrame;
inline constexpr double kFrameMs = 1000 * Player::kFrame;
inline constexpr double kMegabyte = 1e6;

/// What a measurement found.
struct Reading {
    double value = 0;
    std::string remark;
};

/// A number that has to stay at or below a target.
struct Figure {
    std::string name;
    const char* unit;
    double target;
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

/// With this as its only argument the program starts as the game does, draws one frame, prints a line and ends.
inline constexpr const char* kFirstFrameOption = "--first-frame";
void launchToFirstFrame();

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
