#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace engine {

/// Names one playing of an effect. No effect has the id 0.
using EffectId = unsigned int;

/// Where the sound goes.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void playEffect(const std::string& file, EffectId id) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void loopMusic(const std::string& file) = 0;
    virtual void setVolumes(float music, float effects) = 0;
};

/// The system's loudspeaker; null, and logged, if there is none.
std::shared_ptr<AudioOutput> openAudioDevice();

/// Sound effects and the looping music. Silent without an output. Safe from any thread.
class Audio {
public:
    static Audio& get();

    /// Plays through `output` from now on.
    void setOutput(std::shared_ptr<AudioOutput> output);
    /// Stops everything and lets go of the output.
    void end() { setOutput(nullptr); }

    /// Plays an effect once, over whatever is playing.
    EffectId playEffect(const std::string& file);
    /// Cuts an effect off; nothing happens if it has ended.
    void stopEffect(EffectId id);
    /// Plays `file` round and round, in place of any earlier music.
    void loopMusic(const std::string& file);

    /// Volumes run from 0 to 1, start at 1, and apply to what is already playing.
    void setVolumes(float music, float effects);
    void setMusicVolume(float music);
    float musicVolume() const;
    float effectsVolume() const;

private:
    mutable std::recursive_mutex mutex_;
    std::shared_ptr<AudioOutput> output_;
    EffectId lastId_ = 0;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
