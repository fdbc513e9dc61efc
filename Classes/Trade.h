#pragma once

#include "Classes/TableToy.h"
#include "Classes/ToyPanel.h"
#include "Classes/TradeRules.h"
#include "Classes/TradeSeat.h"

namespace brisquel {

/// The trading game. One visit is one trade: the player drags toys onto the table, the computer trader answers with its
/// own, and the player refuses, asks for more or deals.
class Trade : public Layer, public Screen<Trade> {
public:
    bool init() override;
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchesCancelled(const Touch& touch) override;

private:
    static constexpr Vec2 kGauge{47, 680};

    // The screen: Trade.cpp
    void buildBackdrop();
    void buildTopRow();
    void buildGauge();
    void buildSeats();
    void buildPopItButton();
    void buildEffects();
    static bool takesInput() { return !isPushScene && !isRateUsPopup; }
    void openSettings();
    /// Shows the totals, and after `delay` moves the balance arrow by `value`: up is towards the trader.
    void weigh(int value, float delay);

    // The player's offer and the outcome: TradeOffer.cpp
    void pick(Toy toy);
    void dragToy();
    void returnToy();
    void dropToy();
    void beginHaggling();
    void pressAnswer(TradeAnswer answer);
    void decide(TradeAnswer answer);
    void accept();
    void refuse();
    /// Gives the player's toys back and shows the refusal.
    /// Runs `step` after `delay`, or, if the settings popup is open then, as soon as that has closed.
    void scheduleResult(float delay, void (Trade::*step)());
    void logic();
    void showRejection();

    // The computer trader: TradeTrader.cpp
    void buildTrader();
    void posCheck();
    void callTrader();
    /// Whether the trader grants an ask, counting the toys that it has agreed to and not yet placed.
    bool isAskGranted() const;
    void funAI();
    Vec2 nextTraderPlace() const;
    void traderDenies(TradeAnswer answer);
    void traderAgrees(TradeAnswer answer);
    void traderMayHint();

    // The guided first trade: TradeTutorial.cpp
    static bool isGuided() { return !stored::tradeTutorialDone.get(); }
    void guideToTable();
    void guideToAsk();
    void guideToDecision();
    void endGuidance();

    ToyStock stock;
    ToyPanel panel{stock};
    TradeSeat player;
    TradeSeat trader;

    Offers offers;
    std::vector<TableToy> playerToys;
    std::vector<TableToy> traderToys;
    std::optional<TableToy> draggedToy;
    Hold toyHold;                ///< The finger that drags `draggedToy`.
    std::vector<Vec2> slots;     ///< Where the trader's first toys go.
    Node* toysComing = nullptr;  ///< Runs one action for each toy that the trader has agreed to and not yet placed.
    bool isDecided = false;
    bool isPanelClosed = false;

    Sprite* settingsButton = nullptr;
    Sprite* popItButton = nullptr;
    CoinCounter coinCounter;
    std::array<Sprite*, 3> buttonLabels{};
    Sprite* balanceArrow = nullptr;
    Label* youTotalLabel = nullptr;
    Label* aiTotalLabel = nullptr;
    Sprite* askPopup = nullptr;
    Sprite* tradePopup = nullptr;
    Particles* stars = nullptr;
    Sprite* hintHand = nullptr;
};

}  // namespace brisquel
