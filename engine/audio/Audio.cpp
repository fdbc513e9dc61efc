/*
 * Keeps the volumes and the last id, and passes each request to the current output under one lock.
 * Without an output, requests are dropped, but volumes and ids still move on.
 */
#include "engine/audio/Audio.h"

namespace engine {

Audio& Audio::get() {
    // Never destroyed: the application ends it at exit, and the host may call in even later.
    static Audio& audio = *new Audio;
    return audio;
}

void Audio::setOutput(std::shared_ptr<AudioOutput> output) {
    const std::scoped_lock lock(mutex_);
    output_ = std::move(output);
    // Hands a new output the volumes kept so far. This locks `mutex_` again on the same thread, so
    // the mutex has to be recursive.
    setVolumes(musicVolume_, effectsVolume_);
}

EffectId Audio::playEffect(const std::string& file) {
    const std::scoped_lock lock(mutex_);
    ++lastId_;
    if (output_) output_->playEffect(file, lastId_);
    return lastId_;
}

void Audio::stopEffect(EffectId id) {
    const std::scoped_lock lock(mutex_);
    // AudioDevice marks channels that have played nothing with 0, so passing 0 on would match all
    // of those.
    if (output_ && id != 0) output_->stopEffect(id);
}

void Audio::loopMusic(const std::string& file) {
    const std::scoped_lock lock(mutex_);
    if (output_) output_->loopMusic(file);
}

void Audio::setVolumes(float music, float effects) {
    const std::scoped_lock lock(mutex_);
    musicVolume_ = music;
    effectsVolume_ = effects;
    if (output_) output_->setVolumes(music, effects);
}

void Audio::setMusicVolume(float music) {
    const std::scoped_lock lock(mutex_);
    setVolumes(music, effectsVolume_);
}

float Audio::musicVolume() const {
    const std::scoped_lock lock(mutex_);
    return musicVolume_;
}

float Audio::effectsVolume() const {
    const std::scoped_lock lock(mutex_);
    return effectsVolume_;
}

}  // namespace engine
