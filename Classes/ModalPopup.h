#pragma once

#include <vector>

#include "Classes/Design.h"

namespace brisquel {

/// A popup within a screen. While it is open, a dark sheet takes every tap that misses its buttons and the screen's
/// keypad is off. The screen animates the pieces and plays the sounds.
class ModalPopup {
public:
    /// Lays the sheet over `screen`. The pieces come at the same z-order, the buttons at `buttonZOrder`.
    void open(Layer* screen, int zOrder = 150, int buttonZOrder = 250);
    /// Adds a piece that goes when the popup does.
    Sprite* addPiece(const std::string& picture, Vec2 position);
    /// Adds a button; add the pieces first.
    Button* addButton(const std::string& picture, Vec2 position, std::function<void()> onTap);
    /// Removes sheet, pieces and buttons at once, and switches the screen's keypad on.
    void remove();

    bool isOpen() const { return !nodes_.empty(); }

private:
    Menu* addMenu(int zOrder);

    Layer* screen_ = nullptr;
    Menu* buttons_ = nullptr;
    std::vector<Node*> nodes_;
    int zOrder_ = 0;
    int buttonZOrder_ = 0;
};

}  // namespace brisquel
