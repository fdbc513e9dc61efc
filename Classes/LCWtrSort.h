#pragma once

#include "Classes/WtrSortCommon.h"

namespace brisquel {

/// The result of a won water-sort level, laid over its board. The progress is stored as soon as it opens; the level's
/// coins only by Next.
class LCWtrSort : public Layer, public Screen<LCWtrSort> {
public:
    /// Has the board load the large pictures that the result shows from its first frame.
    static void announceTo(Layer* board);

    bool init() override;
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    void buildPopup();
    /// The tube that fills up on the way to a free extra tube.
    void buildGauge(bool isFull);

    Sprite* nextButton = nullptr;
    WaterPurse purse;
};

}  // namespace brisquel
