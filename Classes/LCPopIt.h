#pragma once

#include "Classes/Screen.h"

namespace brisquel {

/// Praises a finished pop-it board, shows what it paid and offers it again. It pays nothing itself.
class LCPopIt : public Layer, public Screen<LCPopIt> {
public:
    /// Shows `earned`, what the finished board's bonuses stored.
    explicit LCPopIt(int earned = 0) : coinsEarned(earned) {}
    static std::shared_ptr<LCPopIt> create(int earned) { return engine::create<LCPopIt>(earned); }

    bool init() override;
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    int coinsEarned = 0;
    Sprite* keepPlayingButton = nullptr;
};

}  // namespace brisquel
