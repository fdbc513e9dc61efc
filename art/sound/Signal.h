#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

/// The synthesiser's building blocks. Times are in seconds, pitches in hertz, and full scale is 1.
namespace art::sound {

inline constexpr int kSampleRate = 44100;

/// Mono samples.
using Signal = std::vector<float>;
/// A pitch or a level as a function of time.
using Curve = std::function<double(double)>;

/// The number of samples that last `seconds`.
std::size_t sampleCount(double seconds);
/// The time at which a sample plays.
double timeOf(std::size_t sample);

/// Random numbers that are the same with every standard library, so that baking is repeatable.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}
    double between(double low, double high);

private:
    std::mt19937 generator_;
};

/// Rises from 0 to 1 without a corner at either end; a corner would be heard as a click.
double smoothRise(double progress);
/// Never changes.
Curve steady(double value);
/// Slides from one pitch to another at an even musical rate, then stays there.
Curve glide(double from, double to, double seconds);
/// A struck envelope: rises during `attack`, then falls by 60 dB every `ring`.
Curve strike(double attack, double ring);
/// A blown envelope: rises during `attack`, holds, and falls to nothing during the last `release` of `seconds`.
Curve swell(double attack, double release, double seconds);

/// An oscillator; `harmonics` are the levels of the fundamental and its overtones.
Signal tone(double seconds, const Curve& pitch, const std::vector<double>& harmonics = {1});
/// A sine that falls by 60 dB during `ring` and ends there: one mode of a struck object.
Signal resonance(double pitch, double ring);
/// White noise.
Signal noise(double seconds);

/// The signal under an envelope.
Signal shaped(Signal signal, const Curve& level);
/// Keeps what lies round `centre`; a higher `sharpness` (Q) keeps a narrower band.
Signal bandPass(Signal signal, const Curve& centre, double sharpness);
/// Softens what lies above `cutoff`.
Signal lowPass(Signal signal, double cutoff);
/// Takes out rumble and offset below `cutoff`.
Signal highPass(Signal signal, double cutoff);
/// The signal in a small bright room, longer by the room's tail.
Signal reverb(const Signal& dry, double wetness);

/// Adds `part` to `mix` from time `start` on, lengthening `mix` as needed.
void add(Signal& mix, double start, const Signal& part, double gain = 1);

/// One ingredient of `mixed`.
struct Layer {
    Signal signal;
    double gain = 1;
    double start = 0;
};
/// The sum of the layers.
Signal mixed(const std::vector<Layer>& layers);

}  // namespace art::sound
