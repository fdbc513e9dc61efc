#pragma once

#include "Classes/BonusBar.h"
#include "Classes/CoinFlight.h"
#include "Classes/Screen.h"
#include "Classes/TradeExits.h"

namespace brisquel {

/// The overlay after a deal. It pays the deal's coins once, by a collection: plainly, or with a bonus for a rewarded
/// video. Every other way out of it pays nothing.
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
    void claim(int bonus);
    void getReward(bool watchedToEnd);
    /// Stores the deal's coins and `bonus`, unless the choice has been closed already, and closes it.
    bool credit(int bonus);
    void collectPlainly();
    void flyCoins();

    int coinsWon = 0;
    int claimedBonus = 0;   ///< What the press fixed that asked for the video in hand.
    bool hasPaid = false;   ///< The choice has been closed: by Collect, by Claim without a video, or by a watched one.
    bool isStored = false;  ///< The store took what the choice paid.
    CoinCounter coinCounter;
    BonusBar bonusBar;
    Sprite* claimButton = nullptr;
    Sprite* declineButton = nullptr;
    TradeExits exits;
    CoinFlight coins;
};

}  // namespace brisquel
