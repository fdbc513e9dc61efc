#pragma once

#include <functional>
#include <string>

// Every key of the stored settings. A write is durable when it returns.

namespace brisquel::stored {

/// Stores every write of `step` or none: a purchase and its price, a level end and its progress. Reads within the step
/// see its writes. Returns false if the store refused them, which it logs and tells the child of, on the screen; the
/// screen then shows nothing of the step. A single write below that the store refuses is told of the same way.
bool together(const std::function<void()>& step);

/// A stored count or index. Whatever the file holds, it reads and stays within 0 and `highest`.
struct Int {
    static constexpr int kUnbounded = 999'999'999;

    int get() const;
    void set(int value) const;
    /// Changes the value and returns the new one.
    int add(int amount) const;

    std::string key;
    int highest = kUnbounded;
};

struct Bool {
    bool get() const;
    void set(bool value) const;

    std::string key;
};

// The frame
inline const Bool switchesSeeded{"LaunchVUNK"};
inline const Bool hintsSeeded{"LaunchVUNK1"};
inline const Bool miniGamesSeeded{"LaunchVUNK2"};
inline const Bool sound{"isSFX"};
inline const Bool vibration{"isVIBRATE"};
inline const Bool reviewDone{"Is_Review_Done"};
inline const Int rateUsOpenings{"gRateusCnt"};
inline const Bool hasRated{"FirstTimeRateUs"};
inline const Int coins{"gCoin"};
inline const Int coinsWon{"gCoinWon"};

// Trading
inline const Bool tradeTutorialDone{"isDemo"};
inline const Int tradesFinished{"RateUsShow"};
inline const Int offeredMiniGame{"WhichMiniGame", 3};
inline const Bool lowBonusScaleNext{"gRCoin"};
Int toyCount(int category, int toy);

// Pop-it
inline const Bool popItHintDone{"isPopItDemo"};
Bool popItOwned(int tab, int item);

// Water sort
inline const Bool waterTutorialDone{"isWtrSortDemo"};
inline const Int waterCoins{"gCoinWtrSort"};
inline const Int undosLeft{"globleUndo"};
inline const Bool freeTubeDue{"WtrSortLvl10"};
inline const Int tubeTheme{"gWtr", 8};
inline const Bool themeChanged{"isThemeChange"};
Int waterProgress(int pack);
Bool themeOwned(int theme);

// Tile pair
inline const Bool tileTutorialDone{"isFTZW5P"};
inline const Int tileLevel{"gLZW5P"};
inline const Int gems{"gGems"};
inline const Int stars{"gStar"};
inline const Int topPicture{"gObjIndex", 200};
inline const Bool hasPicturePack{"isgObjIndex"};
inline const Int gemChestProgress{"gZW5PGBPer", 8};

// Bubble tangram
inline const Bool tangramTutorialDone{"isBblTanDemo"};
inline const Int hints{"gBTHint"};
inline const Int hintChestProgress{"gBblTanPro", 8};
Int tangramProgress(int mode);
Bool tangramModeOpen(int mode);

}  // namespace brisquel::stored
