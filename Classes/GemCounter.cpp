#include "Classes/GemCounter.h"

#include <algorithm>

#include "Classes/Screen.h"

namespace brisquel {

GemCounter GemCounter::addTo(Node* parent, Vec2 position, Vec2 labelOffset, int zOrder) {
    Sprite* gemsBtn = addSprite(parent, "gems_btn.png", position, zOrder);
    GemCounter counter{gemsBtn, addLabel(gemsBtn, "", 35, gemsBtn->middle() + labelOffset)};
    counter.ledger->labels.push_back(counter.gemsLbl);
    counter.refresh();
    return counter;
}

void GemCounter::refresh() const {
    // A purchase may have spent gems that are still on their way.
    const std::string shown = std::to_string(std::max(0, stored::gems.get() - ledger->stillToLand));
    for (Label* label : ledger->labels) label->setText(shown);
}

void GemCounter::sendOff(int amount) const {
    ledger->stillToLand += amount;
    refresh();
}

void GemCounter::land(int amount) const {
    ledger->stillToLand -= amount;
    refresh();
}

void GemCounter::follow(const GemCounter& other) {
    other.ledger->stillToLand += ledger->stillToLand;
    ledger = other.ledger;
    ledger->labels.push_back(gemsLbl);
    refresh();
}

}  // namespace brisquel
