/*
 * Checks sound by what comes out of the mixer: SDL's disk driver writes the samples to a file, and
 * `audibleSamples` counts those loud enough to hear. The other cases make opening the device fail,
 * and check that play goes on and what is logged.
 */
#include <fstream>
#include <thread>

#include "tests/harness/GameTest.h"

namespace brisquel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AudioTest : public GameTest {
protected:
    /// Plays `script` through the real mixer into a file, and counts the samples that can be heard.
    long audibleSamples(const std::function<void(Audio&)>& script) {
        const std::string file = dataFolder() / "speaker.raw";
        // SDL takes the driver and its file from the environment when it opens the device, so
        // these come first.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "10", 1);
        Audio& audio = Audio::get();
        audio.setOutput(openAudioDevice());
        script(audio);
        // The device writes while the test goes on, so this waits for a further second of sound
        // after the script: 88200 samples of two bytes, 176400 bytes.
        const auto enough = std::filesystem::file_size(file) + kOneSecond * sizeof(short);
        while (std::filesystem::file_size(file) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        audio.end();

        long audible = 0;
        std::ifstream samples(file, std::ios::binary);
        for (short sample = 0; samples.read(reinterpret_cast<char*>(&sample), sizeof sample);)
            audible += std::abs(sample) > 20;
        return audible;
    }

    // Samples of both channels together, as they alternate in the file.
    static constexpr long kOneSecond = 2 * 44100;
};

TEST_F(AudioTest, MusicAndEffectsHaveTheirOwnVolumesAndAnEffectCanBeStopped) {
    const auto heard = [this](float music, float effects, bool stopsEffect) {
        return audibleSamples([=](Audio& audio) {
            audio.setVolumes(music, effects);
            audio.loopMusic("bg_snd_wrd_cnt.mp3");
            const EffectId pour = audio.playEffect("wtr_sfx.mp3");
            if (stopsEffect) audio.stopEffect(pour);
        });
    };
    // Each volume is tried with the other at or near zero, so what is heard has one source.
    EXPECT_EQ(heard(0, 0.0001f, false), 0);
    EXPECT_GT(heard(0.2f, 0, false), kOneSecond / 2);
    EXPECT_GT(heard(0, 1, false), kOneSecond / 2);
    // A little of the effect may sound before the stop takes hold, so the limit is half a second's
    // samples and not zero.
    EXPECT_LT(heard(0, 1, true), kOneSecond / 2);
}

TEST_F(AudioTest, AMissingSoundOrDeviceIsLoggedOnceAndPlayGoesOn) {
    audibleSamples([](Audio& audio) {
        audio.playEffect("none.mp3");
        audio.playEffect("none.mp3");
    });
    // SDL has no driver of this name, so opening fails on any machine.
    setenv("SDL_AUDIODRIVER", "none", 1);
    Audio::get().setOutput(openAudioDevice());
    // Without a device, an effect must still give an id that can be stopped.
    Audio::get().stopEffect(Audio::get().playEffect("pop.mp3"));
    EXPECT_THAT(std::exchange(recorded.errors, {}), ElementsAre(HasSubstr("none.mp3")));
    EXPECT_THAT(recorded.notices, ElementsAre("no audio device, playing silently"));
}

// A machine without a sound card is a normal case, of which the sound library's own complaints say nothing useful.
TEST_F(AudioTest, NoSoundCardGetsOneNoteAndNothingOnStandardError) {
    const std::filesystem::path emptyConfiguration = dataFolder() / "no-cards.conf";
    // The unnamed stream creates the empty file and closes it at once. With no cards configured,
    // ALSA finds none even where the machine has one.
    std::ofstream{emptyConfiguration};
    setenv("ALSA_CONFIG_PATH", emptyConfiguration.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    // Capturing starts before the device is opened, as ALSA prints its complaints during that
    // call.
    testing::internal::CaptureStderr();
    Audio::get().setOutput(openAudioDevice());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The environment is shared by the whole process, so the setting is taken back for whatever
    // runs next.
    unsetenv("ALSA_CONFIG_PATH");
    EXPECT_THAT(recorded.notices, ElementsAre("no audio device, playing silently"));
    EXPECT_THAT(recorded.errors, ElementsAre());
}

}  // namespace
}  // namespace brisquel
