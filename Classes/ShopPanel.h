#pragma once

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
class ShopPanel {
public:
    static constexpr float kY = 140;
    static constexpr Color kAffordable{0, 176, 0};

    /// Adds the panel itself and its warning.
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
    /// The tab other than the current one that `location` lies on.
    std::optional<int> touchedTab() const;
    /// Shows `tab`, its strip sliding in from the right.
    void switchTo(int tab);

    /// Floats "Not Enough Coins!!!" up from the panel.
    void warnOfMissingCoins();

    /// Call at the start of every touch that the screen takes. A drag that no finger carries on any more, as the pop-it
    /// screen keeps one after its finger's lift, is carried on by this touch.
    void touchBegan(const Touch& touch);
    /// Starts a drag that `touch` holds, if `location` lies on the strip and no drag is on.
    void startDragIfTouched(const Touch& touch);
    /// Aims the strip after the finger that holds the drag, once it has gone beyond the touch slop, and tells whether
    /// the strip took the move. Other fingers' moves are none of its business.
    bool drag(const Touch& touch);
    /// The lift of the finger that holds the drag ends the drag if `endsDrag`; otherwise the drag waits for the next
    /// touch. A drag that no finger holds ends at any lift if `endsDrag`. Other fingers' lifts leave the drag be.
    void touchEnded(const Touch& touch, bool endsDrag);
    /// The finger was taken away: the drag that it held ends.
    void touchCancelled(const Touch& touch);
    void stopDrag();
    /// Call in every frame: moves the strip to where the drag aims it.
    void update();

private:
    struct Tab {
        void setCurrent(bool current) const;

        Sprite* highlighted = nullptr;
        Sprite* normal = nullptr;
        Node* strip = nullptr;
        int boxCount = 0;
    };

    Node* strip() const { return tabs_[current_].strip; }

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
