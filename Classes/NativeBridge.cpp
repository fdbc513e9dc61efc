/*
 * Passes the game's calls on to the store, the audio volumes and the host app. All but
 * `getInstance` are static and keep no state here, so they work without the instance.
 * `toggleSound` ties the parts together: it flips `SFX`, sets the volumes to match and stores the
 * result.
 */
#include "Classes/NativeBridge.h"

#include "Classes/HostApp.h"
#include "Classes/Screen.h"
#include "engine/storage/Store.h"

namespace brisquel {

NativeBridge* NativeBridge::getInstance() {
    static NativeBridge* const instance = new NativeBridge;
    return instance;
}

void NativeBridge::SetUserDefaultInt(const std::string& key, int value) {
    Store::get().setInt(key, value);
}

void NativeBridge::SetUserDefaultBool(const std::string& key, bool value) {
    Store::get().setBool(key, value);
}

void NativeBridge::SetUserDefaultFloat(const std::string& key, float value) {
    Store::get().setFloat(key, value);
}

void NativeBridge::SetUserDefaultString(const std::string& key, const std::string& value) {
    Store::get().setString(key, value);
}

int NativeBridge::GetUserDefaultInt(const std::string& key) {
    return Store::get().getInt(key);
}

bool NativeBridge::GetUserDefaultBool(const std::string& key) {
    return Store::get().getBool(key);
}

float NativeBridge::GetUserDefaultFloat(const std::string& key) {
    return Store::get().getFloat(key);
}

std::string NativeBridge::GetUserDefaultString(const std::string& key) {
    return Store::get().getString(key);
}

void NativeBridge::SoundOn() {
    Audio::get().setVolumes(0.2f, 1.0f);
}

void NativeBridge::SoundOff() {
    // The second volume stays just above zero here instead of reaching it.
    Audio::get().setVolumes(0, 0.0001f);
}

void NativeBridge::ExitGame() {
    HostApp::get().exitGame();
}

bool NativeBridge::InternetConnected() {
    // Only a clear yes counts as connected; any other answer from the host reads as offline.
    return HostApp::get().internetConnected() == HostAnswer::Yes;
}

void NativeBridge::InternetConnectedError() {
    logDebug("Internet Connected Error");
    HostApp::get().internetConnectedError();
}

void NativeBridge::ShareMenuOpen(const std::string& text) {
    HostApp::get().gameImageShare(text);
}

void toggleSound() {
    SFX = !SFX;
    if (SFX) {
        // The volumes must come up before the tap sound, or it would play at the muted level.
        NativeBridge::SoundOn();
        playEffect(kTapSound);
    } else {
        NativeBridge::SoundOff();
    }
    stored::sound.set(SFX);
}

}  // namespace brisquel
