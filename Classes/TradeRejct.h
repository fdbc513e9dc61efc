#pragma once

#include "Classes/Screen.h"
#include "Classes/TradeExits.h"

namespace brisquel {

/// The overlay after the player has refused a trade. It pays nothing.
class TradeRejct : public Layer, public Screen<TradeRejct> {
public:
    bool init() override;
    void onKeyReleased(Key key) override { exits.onKeyReleased(key); }
    bool onTouchesBegan(const Touch& touch) override;

private:
    Sprite* nextButton = nullptr;
    TradeExits exits;
};

}  // namespace brisquel
