#pragma once

#include "Classes/Screen.h"

namespace brisquel {

/// The main menu, to which every game returns.
class MainScreen : public Layer, public Screen<MainScreen> {
public:
    bool init() override;
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    void buildTop();
    void buildGameButtons();
    void buildMiniGamePanel();
    Sprite* addItem(const std::string& picture, Vec2 position);
    Sprite* addTopButton(const std::string& picture, float across);

    /// No game lies under the menu, so its lock ends as a game's does.
    void keyBackStart() { setTouchOn(); }
    void pressMainButtons();
    void pressGameButton(Sprite* button, int game);
    void pressMiniGameButton(Sprite* button, void (*open)());
    void newGame();

    Sprite* playButton = nullptr;
    Sprite* popItButton = nullptr;
    Sprite* miniGameIcon = nullptr;
    Sprite* waterSortButton = nullptr;
    Sprite* tilePairButton = nullptr;
    Sprite* soundButton = nullptr;
    Sprite* moreGamesButton = nullptr;
    Sprite* rateButton = nullptr;
};

}  // namespace brisquel
