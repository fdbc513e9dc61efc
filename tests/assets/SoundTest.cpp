// Checks the baked sounds as the player hears them: decoded by the mixer that the game uses.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <map>
#include <numeric>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Samples = std::vector<float>;
using Stretch = std::span<const float>;

constexpr std::size_t kSecond = 44100;
constexpr std::size_t kMillisecond = kSecond / 1000;
const std::filesystem::path kAssets = BRISQUEL_ASSET_DIR;
const std::string kMusic = "bg_snd_wrd_cnt.mp3";

float peak(Stretch samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

/// The RMS level in dB of each tenth of a second, in steps of a hundredth.
std::vector<double> levels(Stretch samples) {
    constexpr std::size_t kWindow = kSecond / 10;
    std::vector<double> result;
    for (std::size_t start = 0; start < samples.size(); start += kWindow / 10) {
        const Stretch window = samples.subspan(start, std::min(kWindow, samples.size() - start));
        const double energy = std::inner_product(window.begin(), window.end(), window.begin(), 0.0);
        result.push_back(10 * std::log10(energy / kWindow));
    }
    return result;
}

Stretch asSamples(const Uint8* bytes, std::size_t size) {
    return {reinterpret_cast<const float*>(bytes), size / sizeof(float)};
}

Samples decode(const std::string& name) {
    Mix_Chunk* chunk = Mix_LoadWAV((kAssets / name).c_str());
    if (!chunk) throw std::runtime_error(name + ": " + Mix_GetError());
    const Stretch decoded = asSamples(chunk->abuf, chunk->alen);
    Samples samples(decoded.begin(), decoded.end());
    Mix_FreeChunk(chunk);
    return samples;
}

std::map<std::string, Samples> decodeEffects() {
    std::map<std::string, Samples> effects;
    for (const auto& file : std::filesystem::directory_iterator(kAssets)) {
        const std::string name = file.path().filename();
        if (name.ends_with(".mp3") && name != kMusic) effects[name] = decode(name);
    }
    return effects;
}

double decibels(Stretch samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return 10 * std::log10(std::max(energy / static_cast<double>(samples.size()), 1e-20));
}

/// The longest stretch, in milliseconds, over which the level of each hundredth of a second lies below -40 dB.
double longestHush(Stretch samples) {
    constexpr std::size_t kWindow = kSecond / 100;
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t start = 0; start + kWindow <= samples.size(); start += kMillisecond) {
        run = decibels(samples.subspan(start, kWindow)) < -40 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest == 0 ? 0 : static_cast<double>(longest - 1 + kWindow / kMillisecond);
}

/// The first `length` samples that the mixer puts out while it loops the music.
Samples recordLoopingMusic(std::size_t length) {
    struct Tape {
        std::size_t length;
        Samples samples;
        std::promise<void> full;
    } tape{length};
    const auto record = [](void* data, Uint8* bytes, int size) {
        Tape& to = *static_cast<Tape*>(data);
        const Stretch block = asSamples(bytes, static_cast<std::size_t>(size));
        const bool isBeforeMusic = to.samples.empty() && peak(block) == 0;
        if (isBeforeMusic || to.samples.size() >= to.length) return;
        to.samples.insert(to.samples.end(), block.begin(), block.end());
        if (to.samples.size() >= to.length) to.full.set_value();
    };
    const std::future<void> full = tape.full.get_future();
    Mix_SetPostMix(record, &tape);
    Mix_Music* music = Mix_LoadMUS((kAssets / kMusic).c_str());
    // No limit of its own: a slow machine runs into the test's, which ctest reports.
    if (Mix_PlayMusic(music, -1) == 0) full.wait();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeMusic(music);
    return tape.samples;
}

class Sounds : public testing::Test {
protected:
    void SetUp() override {
        // The disk driver mixes as fast as it can, so a minute of music takes a moment.
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
        ASSERT_EQ(Mix_OpenAudioDevice(kSecond, AUDIO_F32SYS, 1, 4096, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

TEST_F(Sounds, EffectsAreEvenlyLoudAndNeitherClipNorClick) {
    const auto effects = decodeEffects();
    ASSERT_FALSE(effects.empty());
    for (const auto& [name, samples] : effects) {
        SCOPED_TRACE(name);
        EXPECT_LT(peak(samples), 0.8);
        EXPECT_NEAR(std::ranges::max(levels(samples)), -19.5, 2.5);
        // MP3 smears a trace of a sharp attack back onto the first samples.
        EXPECT_LT(peak(Stretch(samples).first(4)), 0.03);
        EXPECT_LT(peak(Stretch(samples).last(kMillisecond)), 0.002);
    }
}

TEST_F(Sounds, ThePopIsHeardAtOnce) {
    const Samples pop = decode("sfx-pop3.mp3");
    EXPECT_GT(peak(Stretch(pop).first(3 * kMillisecond)), peak(pop) / 3);
}

TEST_F(Sounds, TheWaterRunsThroughTheLongestPour) {
    constexpr std::size_t kHundredths = 260;
    const std::vector<double> flow = levels(decode("wtr_sfx.mp3"));
    ASSERT_GT(flow.size(), kHundredths);
    EXPECT_GT(std::ranges::min(std::span(flow).first(kHundredths)), -26);
}

TEST_F(Sounds, TheMusicLoopsWithoutGapOrJump) {
    const Samples once = decode(kMusic);
    EXPECT_GE(once.size(), 30 * kSecond);
    EXPECT_LT(peak(once), 0.8);

    const Samples looped = recordLoopingMusic(once.size() + kSecond);
    ASSERT_GE(looped.size(), once.size() + kSecond);

    // Padding left in by the decoder would be silence on either side of the seam, and delay the downbeat.
    const Stretch before = Stretch(looped).first(once.size());
    const Stretch after = Stretch(looped).subspan(once.size());
    EXPECT_GT(peak(before.last(5 * kMillisecond)), 0.001);
    EXPECT_GT(peak(after.first(5 * kMillisecond)), 0.1);
    EXPECT_NEAR(before.back(), after.front(), 0.01);
    // The end leads into the start: no hush about the seam, and the band plays on at its level. The tune's own bar
    // lines rise 12 to 15 dB into their struck downbeats; an end that fades rises far more.
    const Stretch seam = Stretch(looped).subspan(once.size() - kSecond, 2 * kSecond);
    EXPECT_LT(longestHush(seam), 10);
    const double drop = decibels(after.first(kSecond / 5)) - decibels(before.last(kSecond / 5));
    EXPECT_LT(drop, 10) << "the first fifth of a second against the last";
    for (std::size_t i = 0; i < kSecond; ++i) ASSERT_NEAR(after[i], before[i], 0.01) << "sample " << i;
}

}  // namespace
