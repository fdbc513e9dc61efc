/*
 * Puts a popup's menus and pieces on a screen and keeps them all in one list, which both tells
 * whether the popup is open and lets `remove` take everything down. `open` has to come first,
 * since it sets the screen and z-orders that the adding methods use.
 */
#include "Classes/ModalPopup.h"

#include "Classes/Screen.h"

namespace brisquel {

void ModalPopup::open(Layer* screen, int zOrder, int buttonZOrder) {
    if (isOpen()) remove();
    screen_ = screen;
    zOrder_ = zOrder;
    buttonZOrder_ = buttonZOrder;
    Button* sheet = addMenu(zOrder)->add<Button>("bg_blank.png");
    sheet->setPosition(kCentre);
    sheet->setScale(2);
    screen->setKeypadEnabled(false);
}

Sprite* ModalPopup::addPiece(const std::string& picture, Vec2 position) {
    Sprite* piece = addSprite(screen_, picture, position, zOrder_);
    nodes_.push_back(piece);
    return piece;
}

Button* ModalPopup::addButton(const std::string& picture, Vec2 position, std::function<void()> onTap) {
    // The button menu is made with the first button. `remove` resets the pointer, so a reopened
    // popup gets a new menu instead of the removed one.
    if (!buttons_) buttons_ = addMenu(buttonZOrder_);
    Button* button = buttons_->add<Button>(picture, std::move(onTap));
    button->setPosition(position);
    return button;
}

void ModalPopup::remove() {
    if (!isOpen()) return;
    for (Node* node : nodes_) node->removeFromParent();
    nodes_.clear();
    buttons_ = nullptr;
    screen_->setKeypadEnabled(true);
}

Menu* ModalPopup::addMenu(int zOrder) {
    Menu* menu = screen_->addChild(create<Menu>(), zOrder);
    nodes_.push_back(menu);
    return menu;
}

}  // namespace brisquel
