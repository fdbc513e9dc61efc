#pragma once

#include "Classes/Screen.h"

namespace brisquel {

/// The overlay of a tile-pair board whose clock has run out. For a rewarded video it offers another minute while
/// `isTimeOver` is set, and otherwise the next level; the same level can always be replayed.
class LFTilePair : public Layer, public Screen<LFTilePair> {
public:
    bool init() override;
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    void pressButton(Sprite* button, Action afterwards);
    void getReward(bool watchedToEnd);
    void close();
    void grantOffer();

    Sprite* popup = nullptr;
    Sprite* offerButton = nullptr;
    Sprite* replayButton = nullptr;
};

}  // namespace brisquel
