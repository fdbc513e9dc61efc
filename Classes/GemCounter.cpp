/*
 * Shows the stored gems less those in flight, on all the labels of one shared ledger: with 500
 * stored and 100 on the way, each reads 400.
 */
#include "Classes/GemCounter.h"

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
    const std::string shown = std::to_string(ledger->inFlight.shownOf(stored::gems.get()));
    for (Label* label : ledger->labels) label->setText(shown);
}

void GemCounter::sendOff(int amount) const {
    ledger->inFlight.sendOff(amount);
    refresh();
}

void GemCounter::land(int amount) const {
    ledger->inFlight.land(amount);
    refresh();
}

void GemCounter::follow(const GemCounter& other) {
    // The amount still to land must move over before the ledger is replaced, since it is read from
    // the old one. From then on both plates change together.
    other.ledger->inFlight.sendOff(ledger->inFlight.stillToLand);
    ledger = other.ledger;
    ledger->labels.push_back(gemsLbl);
    refresh();
}

}  // namespace brisquel
