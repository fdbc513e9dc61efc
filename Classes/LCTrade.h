#pragma once

#include "Classes/BonusBar.h"
#include "Classes/CoinFlight.h"
#include "Classes/Screen.h"
#include "Classes/TradeExits.h"

namespace brisquel {

/// The overlay after a deal. It pays the deal's coins once: plainly, or with a bonus for a rewarded video.
class LCTrade : public Layer, public Screen<LCTrade> {
public:
    bool init() override;
    void onKeyReleased(Key key) override { exits.onKeyReleased(key); }
    bool onTouchesBegan(const Touch& touch) override;

private:
    void buildPraise();
    void buildButtons();
    void posCheck();

    void pressDecline();
    void pressClaim();
    void claim();
    void getReward(bool watchedToEnd);
    /// Stores the deal's coins and `bonus`, unless they have been paid already, and closes the choice.
    bool credit(int bonus);
    void collectPlainly();
    void flyCoins();

    int coinsWon = 0;
    bool hasPaid = false;
    CoinCounter coinCounter;
    BonusBar bonusBar;
    Sprite* claimButton = nullptr;
    Sprite* declineButton = nullptr;
    TradeExits exits;
    CoinFlight coins;
};

}  // namespace brisquel
