#pragma once

#include <array>

#include "Classes/PopupFlag.h"
#include "Classes/WtrSortCommon.h"

namespace brisquel {

/// The popup in which the player picks and unlocks tube themes. `isTheme` is set while it is open; it removes itself.
class ThemeWtrSort : public Layer, public Screen<ThemeWtrSort> {
public:
    /// Has the game load the large picture that the chooser shows from its first frame.
    static void announceTo(Layer* game);

    ~ThemeWtrSort() override;

    bool init() override;
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    static constexpr int kThemes = 9;

    void buildBoard();
    void buildGrid();
    void buildBottomButtons();

    bool isLocked(int theme) const;
    std::vector<int> lockedThemes() const;
    void dimIfAllOwned();
    void tapGrid();
    void select(int theme);

    /// Runs `action` once the press has played, unless the chooser is closing by then.
    void pressBottomButton(Sprite* button, std::function<void()> action);
    /// Pays the coins of a video.
    void getReward();
    void drawRandomTheme();
    void showShortage();
    void unlock(int theme);

    /// Takes no more input and drops the offers still under way; `close` then takes the chooser away.
    void startClosing();
    void close();
    void handBackInput();

    PopupFlag isOpen{isTheme};
    const Scene* silencedScene = nullptr;  ///< The scene whose input the chooser has switched off and not yet on again.
    bool isClosing = false;                ///< From the close button's tap or the back key on.
    bool isDrawing = false;                ///< A random unlock is under way and not yet paid for.
    int selectedTheme = 0;

    WaterPurse purse;
    std::array<Sprite*, kThemes> frames{};
    std::array<Sprite*, kThemes> locks{};
    Sprite* selectionFrame = nullptr;
    Sprite* rouletteMarker = nullptr;
    Sprite* closeButton = nullptr;
    Sprite* videoButton = nullptr;
    Sprite* randomButton = nullptr;
    Label* shortageLabel = nullptr;
};

}  // namespace brisquel
