#include "art/sound/Mastering.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace art::sound {
namespace {

// Levels in dB below full scale. Effects leave room for several at once; the game turns the music down itself.
constexpr double kEffectLoudness = -17.5;
constexpr double kMusicLoudness = -13;
constexpr double kPeakCeiling = -3;
constexpr double kInaudible = -58;

/// About the time over which the ear adds up a short sound.
constexpr double kLoudnessWindow = 0.1;
constexpr double kRumblePitch = 40;

double amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

/// The RMS level of the loudest stretch, with the treble counted 4 dB higher, as the ear does.
double loudness(const Signal& unweighted) {
    const Signal signal = mixed({{unweighted}, {highPass(unweighted, 1500), 0.65}});
    const std::size_t window = sampleCount(kLoudnessWindow);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

Signal normalised(const Signal& signal, double decibels) {
    const auto [lowest, highest] = std::ranges::minmax(signal);
    const double headroom = amplitude(kPeakCeiling) / std::max(-lowest, highest);
    return shaped(signal, steady(std::min(amplitude(decibels) / loudness(signal), headroom)));
}

std::string contentsOf(std::FILE* file) {
    std::fseek(file, 0, SEEK_END);
    std::string bytes(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        throw std::runtime_error("cannot read back an encoded sound");
    }
    return bytes;
}

void writeMp3(const Signal& signal, int descriptor) {
    SF_INFO format{.samplerate = kSampleRate, .channels = 1, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> encoder(sf_open_fd(descriptor, SFM_WRITE, &format, SF_FALSE),
                                                                sf_close);
    if (!encoder) throw std::runtime_error(std::string("cannot encode MP3: ") + sf_strerror(nullptr));
    // Little compression, or sharp attacks are smeared.
    double compression = 0.1;
    sf_command(encoder.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    if (sf_write_float(encoder.get(), signal.data(), std::ssize(signal)) != std::ssize(signal)) {
        throw std::runtime_error(std::string("cannot encode MP3: ") + sf_strerror(encoder.get()));
    }
}

}  // namespace

Signal masteredEffect(Signal signal) {
    constexpr double kFadeIn = 0.0005;
    constexpr double kFadeOut = 0.02;
    signal = normalised(highPass(signal, kRumblePitch), kEffectLoudness);
    const double inaudible = amplitude(kInaudible);
    while (std::abs(signal.back()) < inaudible) signal.pop_back();
    signal.resize(signal.size() + sampleCount(kFadeOut / 2));
    return shaped(signal, swell(kFadeIn, kFadeOut, timeOf(signal.size())));
}

Signal masteredLoop(Signal signal, double seconds) {
    signal = highPass(signal, kRumblePitch);
    Signal loop(sampleCount(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) loop[i % loop.size()] += signal[i];
    return normalised(loop, kMusicLoudness);
}

std::string encodeMp3(const Signal& signal) {
    // The encoder goes back to fill in the header, so it needs a file that it can seek in.
    const auto close = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::tmpfile());
    if (!file) throw std::runtime_error("cannot create a temporary file for the MP3 encoder");
    writeMp3(signal, fileno(file.get()));
    return contentsOf(file.get());
}

}  // namespace art::sound
