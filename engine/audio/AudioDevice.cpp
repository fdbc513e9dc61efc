#include <SDL.h>
#include <SDL_mixer.h>
#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 512;  // 12 ms, so that a pop is heard with the frame that shows it.
constexpr int kChannels = 24;
constexpr int kCutOffMs = 30;  // Stopping a sound dead would click.

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class AudioDevice final : public AudioOutput {
public:
    AudioDevice() { Mix_AllocateChannels(kChannels); }

    ~AudioDevice() override {
        Mix_HaltChannel(-1);
        Mix_FreeMusic(music_);
        for (const auto& [file, chunk] : effects_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playEffect(const std::string& file, EffectId id) override {
        Mix_Chunk* chunk = load(file);
        if (!chunk) return;
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) channel = Mix_GroupOldest(-1);
        if (channel < 0) return;
        // A channel that faded out goes back to the volume it had then, which may be out of date.
        Mix_HaltChannel(channel);
        Mix_Volume(channel, effectsVolume_);
        Mix_PlayChannel(channel, chunk, 0);
        playing_[channel] = id;
    }

    void stopEffect(EffectId id) override {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (playing_[channel] == id) Mix_FadeOutChannel(channel, kCutOffMs);
        }
    }

    void loopMusic(const std::string& file) override {
        Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS(assetPath(file).c_str());
        if (!music_ || Mix_PlayMusic(music_, -1) != 0) reportBadAsset(file, Mix_GetError());
    }

    void setVolumes(float music, float effects) override {
        effectsVolume_ = mixerVolume(effects);
        Mix_VolumeMusic(mixerVolume(music));
        Mix_Volume(-1, effectsVolume_);
    }

private:
    Mix_Chunk* load(const std::string& file) {
        const auto [entry, isNew] = effects_.try_emplace(file, nullptr);
        if (isNew) {
            entry->second = Mix_LoadWAV(assetPath(file).c_str());
            if (!entry->second) reportBadAsset(file, Mix_GetError());
        }
        return entry->second;
    }

    std::unordered_map<std::string, Mix_Chunk*> effects_;
    std::array<EffectId, kChannels> playing_{};
    Mix_Music* music_ = nullptr;
    int effectsVolume_ = MIX_MAX_VOLUME;
};

#if defined(__linux__) && !defined(__ANDROID__)
void alsaToLibraryLog(const char* file, int line, const char*, int, const char* pattern, ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size(), pattern, arguments);
    va_end(arguments);
    logLibrary(format("ALSA %s:%d: %s", file, line, text.data()), "audio");
}
#endif

/// ALSA, which SDL tries when no sound server answers, writes to standard error why a machine without a sound card has
/// none, in dozens of lines. That is a normal case, which SDL's error sums up in the debug log, so ALSA's own lines go
/// to the library log. The library stays loaded, and keeps the handler.
void quietenAlsa() {
#if defined(__linux__) && !defined(__ANDROID__)
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&alsaToLibraryLog);
    }
#endif
}

}  // namespace

std::shared_ptr<AudioOutput> openAudioDevice() {
    quietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        logDebug(std::string("no audio device: ") + SDL_GetError(), "audio");
        logNotice("no audio device, playing silently");
        return nullptr;
    }
    return std::make_shared<AudioDevice>();
}

}  // namespace engine
