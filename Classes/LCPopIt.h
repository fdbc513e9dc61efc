#pragma once

#include "Classes/Screen.h"

namespace brisquel {

/// Praises a finished pop-it board, shows what it paid and offers it again. It pays nothing itself.
class LCPopIt : public Layer, public Screen<LCPopIt> {
public:
    bool init() override;
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    Sprite* keepPlayingButton = nullptr;
};

}  // namespace brisquel
