/*
 * Makes sounds as arrays of samples and works on them with envelopes, filters and a room. The
 * sources, tone, resonance and noise, return a new Signal; shaped, the filters and reverb take one
 * in and hand one on; add and mixed sum the results. Curves are evaluated at the time of each
 * sample, which lets pitch, level and filter centre move. Nothing here limits the level, so a sum
 * may pass full scale.
 */
#include "art/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace art::sound {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadiansPerHertz = 2 * kPi / kSampleRate;
/// What is left of a sound after a fall of 60 dB.
constexpr double kRungOut = 0.001;
/// Overtones above this would be shrill, and soon after fold back as false notes.
constexpr double kHighestPitch = 14000;
constexpr double kRoomRing = 1.0;

/// The sound bouncing between two walls, duller on each return.
Signal echoes(const Signal& dry, std::size_t delay) {
    constexpr double kBrightness = 0.6;
    // Depends on the delay so that every echo line falls by 60 dB in kRoomRing: at 1031 samples,
    // or 23 ms, about 0.85 is kept per return.
    const double feedback = std::pow(kRungOut, timeOf(delay) / kRoomRing);
    Signal wet(dry.size());
    double dulled = 0;
    for (std::size_t i = delay; i < wet.size(); ++i) {
        dulled += kBrightness * (wet[i - delay] - dulled);
        wet[i] = static_cast<float>(dry[i - delay] + feedback * dulled);
    }
    return wet;
}

/// An all-pass filter: smears separate echoes into a wash without colouring them.
Signal diffused(const Signal& in, std::size_t delay) {
    constexpr float kGain = 0.6f;
    Signal out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        // A single 1 comes out as -0.6, then 0.64 and 0.384 one and two delays later: spread in
        // time, its energy unchanged.
        out[i] = -kGain * in[i] + (i < delay ? 0 : in[i - delay] + kGain * out[i - delay]);
    }
    return out;
}

}  // namespace

std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

double Dice::between(double low, double high) {
    // Scaled by hand, since the standard fixes the generator's output but not that of its
    // distributions.
    return std::lerp(low, high, static_cast<double>(generator_()) / std::mt19937::max());
}

double smoothRise(double progress) {
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

Curve steady(double value) {
    return [=](double) { return value; };
}

Curve glide(double from, double to, double seconds) {
    // Equal times give equal ratios: from 200 to 800 Hz, the halfway point is 400. Neither pitch
    // may be zero.
    return [=](double time) { return from * std::pow(to / from, std::min(time / seconds, 1.0)); };
}

Curve strike(double attack, double ring) {
    return [=](double time) { return smoothRise(time / attack) * std::pow(kRungOut, time / ring); };
}

Curve swell(double attack, double release, double seconds) {
    return [=](double time) { return smoothRise(time / attack) * smoothRise((seconds - time) / release); };
}

Signal tone(double seconds, const Curve& pitch, const std::vector<double>& harmonics) {
    Signal signal(sampleCount(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double hertz = pitch(timeOf(i));
        double multiple = 1;
        for (const double level : harmonics) {
            // Checked at each sample, since the pitch may glide: at 2000 Hz the seventh harmonic,
            // 14000, is already left out.
            if (hertz * multiple < kHighestPitch) signal[i] += static_cast<float>(level * std::sin(phase * multiple));
            ++multiple;
        }
        // Summing the phase keeps the wave unbroken while the pitch moves; a sine of pitch times
        // time would jump.
        phase += hertz * kRadiansPerHertz;
    }
    return signal;
}

Signal resonance(double pitch, double ring) {
    if (pitch >= kHighestPitch) return {};
    Signal signal(sampleCount(ring));
    // One multiplication per sample both turns and shrinks the phasor. It starts at 1, so its
    // imaginary part begins at zero, without a click.
    const auto step = std::polar(std::pow(kRungOut, timeOf(1) / ring), pitch * kRadiansPerHertz);
    std::complex<double> phasor = 1;
    for (float& sample : signal) {
        sample = static_cast<float>(phasor.imag());
        phasor *= step;
    }
    return signal;
}

Signal noise(double seconds) {
    Signal signal(sampleCount(seconds));
    // Seeded by the length, so two noises of equal length are identical.
    Dice dice(static_cast<std::uint32_t>(signal.size()));
    for (float& sample : signal) sample = static_cast<float>(dice.between(-1, 1));
    return signal;
}

Signal shaped(Signal signal, const Curve& level) {
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= static_cast<float>(level(timeOf(i)));
    return signal;
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast its centre moves.
Signal bandPass(Signal signal, const Curve& centre, double sharpness) {
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The tangent makes up for the filter's bending of frequencies, so that the peak lies at
        // the centre, which must stay below half the sample rate.
        const double rate = std::tan(centre(timeOf(i)) * kRadiansPerHertz / 2);
        const double band = (bandState + rate * (signal[i] - lowState)) / (1 + rate * (rate + 1 / sharpness));
        bandState = 2 * band - bandState;
        lowState += 2 * rate * band;
        // The band's gain at the centre equals the sharpness; dividing brings it to 1.
        signal[i] = static_cast<float>(band / sharpness);
    }
    return signal;
}

Signal lowPass(Signal signal, double cutoff) {
    const double rate = 1 - std::exp(-cutoff * kRadiansPerHertz);
    double level = 0;
    for (float& sample : signal) {
        level += rate * (sample - level);
        sample = static_cast<float>(level);
    }
    return signal;
}

Signal highPass(Signal signal, double cutoff) {
    add(signal, 0, lowPass(signal, cutoff), -1);
    return signal;
}

Signal reverb(const Signal& dry, double wetness) {
    Signal room = dry;
    // The echoes and all-passes return as many samples as they get, so the tail's space must be
    // there before they run.
    room.resize(dry.size() + sampleCount(kRoomRing));
    Signal wet;
    // Prime lengths, so that the echoes never line up into a pitch.
    for (const std::size_t delay : {1031, 1223, 1399, 1571, 1747, 1949}) add(wet, 0, echoes(room, delay), 0.25);
    for (const std::size_t delay : {499, 293, 127}) wet = diffused(wet, delay);
    add(room, 0, wet, wetness);
    return room;
}

void add(Signal& mix, double start, const Signal& part, double gain) {
    const std::size_t offset = sampleCount(start);
    // A gap before the part becomes silence, and a short part never cuts the mix.
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[offset + i] += static_cast<float>(gain * part[i]);
}

Signal mixed(const std::vector<Layer>& layers) {
    Signal mix;
    for (const Layer& layer : layers) add(mix, layer.start, layer.signal, layer.gain);
    return mix;
}

}  // namespace art::sound
