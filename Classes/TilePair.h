#pragma once

#include <array>

#include "Classes/ComboBar.h"
#include "Classes/FreeGemsPopup.h"
#include "Classes/PairTile.h"
#include "Classes/Screen.h"
#include "Classes/TilePairRules.h"

namespace brisquel {

/// One level of tile pair: scattered objects, to be paired before the clock runs out.
class TilePair : public Layer, public Screen<TilePair> {
public:
    bool init() override;
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchesCancelled(const Touch& touch) override;

private:
    enum class Phase { Starting, Playing, UnderSettings, TimedOut, Won };

    static constexpr int kNoTile = -1;
    /// How much larger a tile is while it is held or selected.
    static constexpr float kLiftedGrowth = 1.2f;

    /// The finger on a tile: the one finger that holds it, and where it has taken the tile.
    struct TileTouch {
        /// Takes `tile`, which lies at `position`, with `touch`; tells whether it could, as no other finger holds one.
        bool take(int tile, Vec2 position, const Touch& touch);
        /// Whether `touch` is a move of the finger that drags the tile at `heldIdx`.
        bool isDraggedBy(const Touch& touch);
        /// Lets go of the tile where it lies, so that a later touch that does not move it taps it.
        void end();
        bool hasMoved() const { return dragNow != dragStart; }

        int heldIdx = kNoTile;  ///< The tile under the finger; after its release, the selection.
        Vec2 dragStart;
        Vec2 dragNow;
        Hold finger;             ///< Other fingers' moves and lifts are ignored.
        bool dragArmed = false;  ///< The tile at `heldIdx` follows the finger.
    };

    // The set-up: TilePair.cpp
    void lvl();
    static std::vector<int> generateRand(int lo, int hi);
    void buildTopRow();
    void buildBottomRow();
    void buildTiles();
    void buildEffects();
    void setTouchOn();
    /// The sides of the box in which the tiles' centres lie.
    float leftEdge() const;
    float rightEdge() const;

    // Picking and pairing: TilePairPlay.cpp
    void pickTile(const Touch& touch);
    Vec2 keptInPlayBox(Vec2 point) const;
    bool hasSel() const { return selIdx != kNoTile; }
    /// The first tile that passes `test`, or kNoTile.
    int findTile(const std::function<bool(const PairTile&)>& test) const;
    void deselect();
    void letGo();
    void logic(int partnerIdx);
    /// Lands a pair whose making stored `starsWon`.
    void afterMatch(Vec2 matchPoint, int starsWon);
    void flyStarsFrom(Vec2 matchPoint, int starsWon);
    void checkWin();
    /// Every pair has been made, though the last may still be in flight.
    bool isCleared() const;

    // The clock and what stops it: TilePairClock.cpp
    void enterPhase(Phase next);
    void updateClock();
    void setTimeLeft(int seconds);
    void funTime();
    void endLevel(Phase ending);
    void timeOut();
    void showTimeOut();
    void funSecondChance();
    void pressSettings();
    void openSettings();
    void funSettingClose();

    // The boosters: TilePairBoosters.cpp
    bool payForBooster(Sprite* button, float busyAfterOffer);
    void funHintPopup();
    void pressFreeze();
    void setFrozen(bool frozen);
    void pressHint(const Touch& touch);
    void matchByHint();

    Sprite* upPanel = nullptr;
    Sprite* settingBtn = nullptr;
    Sprite* starPanel = nullptr;
    Label* starLbl = nullptr;
    Sprite* timerIcon = nullptr;  ///< While it runs an action, no freeze can be bought.
    Label* timeLbl = nullptr;
    GemCounter gemCounter;
    Sprite* gemsPlus = nullptr;
    Sprite* hintBtn = nullptr;  ///< While it runs an action, the board takes no touch.
    Sprite* snowBtn = nullptr;
    ComboBar comboBar;
    std::array<Sprite*, 5> flyStar{};
    Sprite* frostLeft = nullptr;
    Sprite* frostRight = nullptr;
    Particles* snowFx = nullptr;
    Particles* sparkleFx = nullptr;
    FreeGemsPopup freeGems;

    int tileCount = 0;
    tilepair::SizeClass sizeClass;
    std::vector<PairTile> tiles;

    Phase phase = Phase::Starting;
    int timeLeft = 0;
    bool isFrozen = false;
    int matchCount = 0;      ///< Tiles that have landed.
    int starsShown = 0;      ///< The stored stars, less those of pairs whose stars have not landed yet.
    int hintMatchesDue = 0;  ///< Paid for and not yet made.

    int selIdx = kNoTile;
    int lastDeselIdx = kNoTile;  ///< Since the last match; selecting its twin pairs the two.
    TileTouch tileTouch;
    bool touchBusy = false;  ///< A tile is held or a pair is in flight.
};

}  // namespace brisquel
