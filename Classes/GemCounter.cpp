#include "Classes/GemCounter.h"

#include "Classes/Screen.h"

namespace brisquel {

GemCounter GemCounter::addTo(Node* parent, Vec2 position, Vec2 labelOffset, int zOrder) {
    Sprite* gemsBtn = addSprite(parent, "gems_btn.png", position, zOrder);
    const GemCounter counter{gemsBtn, addLabel(gemsBtn, "", 35, gemsBtn->middle() + labelOffset)};
    counter.refresh();
    return counter;
}

void GemCounter::refresh(int stillToLand) const {
    gemsLbl->setText(std::to_string(stored::gems.get() - stillToLand));
}

}  // namespace brisquel
