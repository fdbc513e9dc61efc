#pragma once

#include <vector>

#include "Classes/CoinFlight.h"
#include "Classes/Screen.h"
#include "Classes/ShopPanel.h"

namespace brisquel {

/// The pop-it game: the board `whichSubLevel`, to be popped on both sides, over the shop of all boards.
class PAPopIt : public Layer, public Screen<PAPopIt> {
public:
    /// A bubble is kReady, kPopped, or at opacity 0 while the board turns over.
    static constexpr int kPopped = 254;

    bool init() override;
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchesCancelled(const Touch& touch) override;

private:
    /// One board on offer. Its index in `designs` is the board's number.
    struct ShopDesign {
        ShopBox item;
        Sprite* selectFrame = nullptr;
    };

    // The board
    void lvl();
    void expectBoard(int board);
    void rebuildBoard(int board);
    void logic(int bubble);
    void payBonusIfDue(Vec2 point);
    void payBonus(int multiplier, Vec2 point);
    void posCheck(Vec2 centre);
    void dismissHint();
    void showPop(int bubble);
    void flip();
    void endLevel();

    // The shop
    void buildShop();
    void addDesign(int board);
    void markPlayed(int board);
    bool isSwitchingTab() const;
    void touchShop(const ShopPanel::Press& touch);
    /// Plays the first board of `tab`, which the panel has just shown.
    void switchTab(int tab);
    void pressDesign(int board, void (PAPopIt::*step)(int board));
    void buy(int board);
    void select(int board);
    void getReward(int board, bool watchedToEnd);
    /// Unlocks a board for `price` coins. Returns false, and leaves it locked, if the store refused.
    bool unlock(int board, int price = 0);

    Sprite* homeButton = nullptr;
    CoinCounter counter;  ///< The opacity of its plate tells which bonuses this board has paid.
    CoinFlight coins;
    Sprite* hintHand = nullptr;

    int boardDesign = 0;
    int bubbleCount = 0;
    int popCount = 0;       ///< Counts on through the second side.
    int coinsWon = 0;       ///< What this board's bonuses have stored, which its overlay shows.
    bool hasEnded = false;  ///< The level-complete overlay is open over this board.
    Sprite* boardSprite = nullptr;
    std::shared_ptr<Texture> expectedPicture;  ///< Held so that it loads while the press that asks for it plays.
    std::vector<Sprite*> bubbles;
    std::vector<std::string> bubbleName;
    std::vector<Vec2> bubblePos;

    ShopPanel shop;
    std::vector<ShopDesign> designs;
    bool releaseEndsDrag = false;
};

}  // namespace brisquel
