#pragma once

#include "Classes/RewardChest.h"
#include "Classes/Screen.h"

namespace brisquel {

/// Lies over a won bubble-tangram level. It counts the level, gives a chest of hints for every eighth, and leads on.
class LCBblTangram : public Layer, public Screen<LCBblTangram> {
public:
    bool init() override;
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    void buildPraise();
    void buildChestBar(ChestProgress progress);
    void buildButtons(bool isChestDue);
    void funHintPopup();
    void showHints(RewardChest::Outcome outcome);
    void flyLateHint();

    Sprite* nextButton = nullptr;
    Sprite* popItButton = nullptr;
    RewardChest chest;
};

}  // namespace brisquel
