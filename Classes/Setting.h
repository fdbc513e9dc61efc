#pragma once

#include "Classes/PopupFlag.h"
#include "Classes/Screen.h"

namespace brisquel {

/// The settings popup, which is every game's pause screen. `isPushScene` is set for as long as it is open.
class Setting : public Layer, public Screen<Setting> {
public:
    /// The games whose popup differs from the usual one.
    enum class Below { OtherGame, WaterSort, TilePair };

    /// Opens the popup over `game`.
    static void openOver(Node* game, Below below = Below::OtherGame, int zOrder = kSettingsZ);

    bool init() override;
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    /// A switch and the icon beside it.
    struct Switch {
        void show(bool on) const;

        const char* iconStem = "";
        Sprite* lever = nullptr;
        Sprite* icon = nullptr;
    };

    Switch addSwitch(const char* iconStem, float height, bool on);
    void buildMiddleButton();

    void pressClose();
    void pressHome();
    void flipHaptics();
    void flipSound();
    void openThemeChooser();
    void settingClose();
    void close();

    Sprite* dimmer = nullptr;  ///< At kPressed once the popup is closing.
    Sprite* closeButton = nullptr;
    Sprite* middleButton = nullptr;
    Sprite* homeButton = nullptr;
    std::function<void()> middleAction;
    bool opensThemes = false;          ///< The middle button is the water-sort theme button.
    PopupFlag themeIsComing{isTheme};  ///< Raised from the theme button's press until the chooser takes the flag over.
    Switch soundSwitch;
    Switch hapticSwitch;
};

}  // namespace brisquel
