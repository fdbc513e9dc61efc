#include "Classes/GemCounter.h"

#include "Classes/Screen.h"

namespace brisquel {

GemCounter GemCounter::addTo(Node* parent, Vec2 position, Vec2 labelOffset, int zOrder) {
    Sprite* plate = addSprite(parent, "gems_btn.png", position, zOrder);
    const GemCounter counter{plate, addLabel(plate, "", 35, plate->middle() + labelOffset)};
    counter.refresh();
    return counter;
}

void GemCounter::refresh() const {
    label->setText(std::to_string(stored::gems.get()));
}

}  // namespace brisquel
