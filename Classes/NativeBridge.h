#pragma once

#include "Classes/Design.h"

namespace brisquel {

/// The game's side of the host app, of the store and of the two volumes. It is never added to a scene.
class NativeBridge : public Layer {
public:
    /// The one instance, made on first use by whichever thread comes first.
    static NativeBridge* getInstance();

    static void SetUserDefaultInt(const std::string& key, int value);
    static void SetUserDefaultBool(const std::string& key, bool value);
    static void SetUserDefaultFloat(const std::string& key, float value);
    static void SetUserDefaultString(const std::string& key, const std::string& value);
    static int GetUserDefaultInt(const std::string& key);
    static bool GetUserDefaultBool(const std::string& key);
    static float GetUserDefaultFloat(const std::string& key);
    static std::string GetUserDefaultString(const std::string& key);
    static bool GetCompareString(const std::string& one, const std::string& other) { return one == other; }

    static void SoundOn();
    static void SoundOff();

    static void ExitGame();
    static bool InternetConnected();
    static void InternetConnectedError();
    static void ShareMenuOpen(const std::string& text);

    static void shareComplate() {}
    static void appTrack() {}
    static void checkCurrentDevice() {}
};

/// Flips the player's sound switch and stores it. Only switching on is heard.
void toggleSound();

}  // namespace brisquel
