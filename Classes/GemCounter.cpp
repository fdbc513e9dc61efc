#include "Classes/GemCounter.h"

#include <algorithm>

#include "Classes/Screen.h"

namespace brisquel {

GemCounter GemCounter::addTo(Node* parent, Vec2 position, Vec2 labelOffset, int zOrder) {
    Sprite* gemsBtn = addSprite(parent, "gems_btn.png", position, zOrder);
    const GemCounter counter{gemsBtn, addLabel(gemsBtn, "", 35, gemsBtn->middle() + labelOffset)};
    counter.refresh();
    return counter;
}

void GemCounter::refresh() const {
    // A purchase may have spent gems that are still on their way.
    gemsLbl->setText(std::to_string(std::max(0, stored::gems.get() - *stillToLand)));
}

void GemCounter::sendOff(int amount) const {
    *stillToLand += amount;
    refresh();
}

void GemCounter::land(int amount) const {
    *stillToLand -= amount;
    refresh();
}

}  // namespace brisquel
