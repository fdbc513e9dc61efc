/*
 * Shows the refusal over the trade table and offers a new trade or one of the shared exits, once
 * the opening animation has had its time.
 */
#include "Classes/TradeRejct.h"

#include "Classes/Routes.h"

namespace brisquel {

bool TradeRejct::init() {
    // The table below takes no input while this is set, as Trade::takesInput() tests it.
    isPushScene = true;
    playEffect("level_complete.mp3");
    addDimmer(this);
    addSprite(this, "trade_rejected_tex.png", {384, 950})->run(pulse(1.05f, 1));
    enter(addSprite(this, "tr_emoji.png", {384, 570}), stampIn(0.3f));
    nextButton = enter(addSprite(this, "tr_next_level_btn.png", {384, 230}), sequence(stampIn(0.9f), pulse(0.95f, 1)));
    exits.build(this, 710, 0.6f);
    addSparkle(this);
    listenForTouches();
    lockInput(1.8f, &TradeRejct::keyBackStart);
    return true;
}

bool TradeRejct::onTouchesBegan(const Touch&) {
    if (isRateUsPopup) return true;
    if (isTappedReady(nextButton)) {
        pressToLeave(this, nextButton);
        openTrade();
    } else {
        exits.pressIfTouched();
    }
    return true;
}

}  // namespace brisquel
