#pragma once

#include <array>

#include "Classes/PopupFlag.h"
#include "Classes/Screen.h"

namespace brisquel {

/// Asks the player to rate the app. A game adds it over itself at kRateUsZ; it removes itself.
class RateUsPopup : public Layer, public Screen<RateUsPopup> {
public:
    /// It comes twice at most.
    static bool hasOpeningsLeft();
    /// Whether it has openings left and the player has not rated yet.
    static bool mayBeOffered();
    /// Ends a level with the offer: `showOverlay` runs after 1 s, and 1 s later the popup opens over `game`.
    static void offerAfter(Node* game, std::function<void()> showOverlay);

    bool init() override;
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    static constexpr int kStars = 5;

    void buildStars();
    void pressButton(Sprite* button);
    void fillStarsUpTo(int star);
    void rate(float delay);
    void dismiss(float delay);
    void closeFun();

    PopupFlag isOpen{isRateUsPopup};
    std::array<Sprite*, kStars> emptyStars{};
    std::array<Sprite*, kStars> filledStars{};
    Sprite* rateButton = nullptr;
    Sprite* laterButton = nullptr;
    bool hasAnswered = false;  ///< A star, a button or the back key has been taken, and the popup is on its way out.
};

}  // namespace brisquel
