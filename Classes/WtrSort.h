#pragma once

#include "Classes/ModalPopup.h"
#include "Classes/PopupFlag.h"
#include "Classes/TubeRack.h"
#include "Classes/WtrSortCommon.h"

namespace brisquel {

/// The water-sort board. Each level is a new one, and it finds its level in the stored progress.
class WtrSort : public Layer, public Screen<WtrSort> {
public:
    bool init() override;
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    // Set-up and play: WtrSort.cpp
    void buildHud();
    void funLvl();
    void buildTubes();
    void tapButtonOrTube();
    void tapTube(int tube);
    /// Lifts a tube.
    void funCommon(int valX);
    /// Pours the lifted tube into `target`.
    void funCommon1(int target);
    /// The win check. Returns whether the level is won.
    bool pzlDone();

    // The row of buttons: WtrSortButtons.cpp
    void pressTheme();
    void takeFirstTap();
    void pressSettings();
    void pauseForSettings();
    bool hasSettingsPopup() const;
    void openSettings();
    void updateSetting();
    void updateSetting1();
    /// Draws the tubes in the theme that a popup may have changed.
    void settingCommon();
    void pressUndo();
    void undo(const std::vector<water::BallMove>& moves);
    void showUndoStock();
    /// Refills the undo stock after a video.
    void getReward1();
    void pressRestart();
    void restart();
    void pressSkip();
    /// Whether the level is still there to skip: not won, nor about to be by the running pour.
    bool isSkippable() const;
    void askToSkip();
    /// Keeps the skip that a video paid for, and leaves the level a second later.
    void getRewardSkipLvl();

    // The locked tubes: WtrSortLocks.cpp
    void buildLocks();
    /// The icon that keeps a tube locked; null for an open tube.
    Sprite* lockOn(int tube) const;
    void tapLockedTube(int tube);
    void funHintPopup();
    void ResumeBtnClicked();
    void cancleBtnClicked();
    void closeHintPopup(Button* pressed, Action afterwards);
    /// Opens a locked tube after a video.
    void getReward(int tube);

    /// The opacity of `tapHint` after the first tap, and of the lock icon of an open tube.
    static constexpr int kGone = 0;

    water::Level level;
    TubeRack rack;
    water::UndoHistory history;
    int complete = 0;           ///< Colours still to complete.
    bool isRestarting = false;  ///< The board takes no tap.
    bool isUndoing = false;     ///< Tubes, undo and restart take no tap.

    Sprite* bgSpr = nullptr;  ///< At kPressed while neither the theme button nor a first tap is taken.
    Sprite* settingBtn = nullptr;
    Sprite* restartBtn = nullptr;
    Sprite* skipBtn = nullptr;
    Sprite* undoBtn = nullptr;
    Label* undoLbl = nullptr;
    Sprite* undoBadge = nullptr;
    Sprite* themeBtn = nullptr;
    Sprite* tapHint = nullptr;
    PopupFlag themeIsComing{isTheme};  ///< Raised from the theme button's press until the chooser takes the flag over.

    Sprite* lockIcon1 = nullptr;  ///< On the second-last tube.
    Sprite* lockIcon2 = nullptr;  ///< On the last tube.
    int lockedTube = 0;           ///< The tube that the popup offers.
    ModalPopup hintPopup;
    Sprite* unlockPop = nullptr;
    Button* unlockNowItem = nullptr;
    Button* closeItem = nullptr;
};

}  // namespace brisquel
