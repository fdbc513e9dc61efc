#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Classes/Design.h"

namespace brisquel {

/// One thing on a strip of the panel, with the lock that covers it until it is owned.
struct ShopBox {
    /// Whether the touch is on the thing itself, or on the button of its lock.
    bool isPickAreaHit(const Touch& touch) const;
    bool isUnlockAreaHit(const Touch& touch) const;

    bool isLocked() const { return unlockButton->opacity() == kReady; }
    void setLocked(bool locked) const;

    Sprite* box = nullptr;
    Sprite* lock = nullptr;
    Sprite* unlockButton = nullptr;
    Label* priceLabel = nullptr;
    Sprite* pickArea = nullptr;  ///< Unseen; it runs the press, so the box is busy while this runs an action.
    Sprite* unlockArea = nullptr;
};

/// The panel at the foot of the trading and pop-it screens: tabs, each with a strip of boxes that is dragged sideways.
///
/// A screen hands it every touch: the start, through the press that `touchBegan` gives, and the moves and lifts. The
/// panel moves its strip in every frame by itself.
class ShopPanel {
public:
    static constexpr float kY = 140;

    ShopPanel() = default;
    /// Its frame step and its presses keep hold of it.
    ShopPanel(const ShopPanel&) = delete;
    ShopPanel& operator=(const ShopPanel&) = delete;
    static constexpr Color kAffordable{0, 176, 0};

    /// A touch that has begun on the screen, on its way past the screen's own tests to the panel.
    class Press {
    public:
        /// Hands the touch to the panel. On the tab other than the current one, it shows that tab and then calls
        /// `pressTab`. On a box of the current tab that runs no press, on the button of its lock while it is locked and
        /// on the box itself once it is owned, it calls `pressBox` with the box's place in its tab. Elsewhere on the
        /// strip it starts a drag, if none is on.
        void reach(const std::function<void(int tab)>& pressTab, const std::function<void(int box)>& pressBox) const;

    private:
        friend class ShopPanel;
        Press(ShopPanel& panel, const Touch& touch) : panel_(panel), touch_(touch) {}

        ShopPanel& panel_;
        Touch touch_;
    };

    /// Adds the panel itself and its warning, and moves the strip in every frame from now on.
    void build(Node* screen);
    /// Adds a tab with an empty strip that is long enough for `boxCount` boxes.
    void addTab(const std::string& icon, int boxCount);
    /// Adds a locked box to the last tab. A price of 0 stands for a rewarded video.
    ShopBox addBox(const std::string& picture, int price, const std::string& caption, float captionSize);
    /// Starts with `tab`, whose strip slides in after half a second.
    void showFirst(int tab);

    int currentTab() const { return current_; }
    /// The highlighted sprite of a tab, which runs the tab's press.
    Sprite* highlight(int tab) const { return tabs_[tab].highlighted; }

    /// Floats "Not Enough Coins!!!" up from the panel.
    void warnOfMissingCoins();

    /// Call first for every touch that the screen takes, and pass the press on once the screen's own tests have left
    /// the touch to the panel. A drag that no finger carries on any more, as the pop-it screen keeps one after its
    /// finger's lift, is carried on by this touch.
    [[nodiscard]] Press touchBegan(const Touch& touch);
    /// Aims the strip after the finger that holds the drag, once it has gone beyond the touch slop, and tells whether
    /// the strip took the move. Other fingers' moves are none of its business.
    bool drag(const Touch& touch);
    /// The lift of the finger that holds the drag ends the drag if `endsDrag`; otherwise the drag waits for the next
    /// touch. A drag that no finger holds ends at any lift if `endsDrag`. Other fingers' lifts leave the drag be.
    void touchEnded(const Touch& touch, bool endsDrag);
    /// The finger was taken away: the drag that it held ends.
    void touchCancelled(const Touch& touch);
    void stopDrag();

private:
    struct Tab {
        void setCurrent(bool current) const;

        Sprite* highlighted = nullptr;
        Sprite* normal = nullptr;
        Node* strip = nullptr;
        std::vector<ShopBox> boxes;
    };

    Node* strip() const { return tabs_[current_].strip; }
    /// The tab other than the current one that `location` lies on.
    std::optional<int> touchedTab() const;
    /// Shows `tab`, its strip sliding in from the right.
    void switchTo(int tab);
    /// Starts a drag that `touch` holds, if `location` lies on the strip and no drag is on.
    void startDragIfTouched(const Touch& touch);
    void update();

    Node* screen_ = nullptr;
    Label* warning_ = nullptr;
    std::vector<Tab> tabs_;
    int current_ = 0;
    bool isDragged_ = false;
    Hold hold_;                 ///< The finger that carries the drag on, while one does.
    bool hasCaughtUp_ = false;  ///< The strip has caught up with the holding finger, which went beyond the slop.
    float targetX_ = 0;
    float fingerX_ = 0;  ///< Where the holding finger was last, in the screen's space.
    float previousTouchX_ = 0;
};

}  // namespace brisquel
