#pragma once

#include <memory>
#include <vector>

#include "Classes/Design.h"
#include "Classes/Screen.h"

namespace brisquel {

/// The plate that shows the gem balance.
struct GemCounter {
    /// `labelOffset` counts from the middle of the plate.
    static GemCounter addTo(Node* parent, Vec2 position, Vec2 labelOffset, int zOrder = 0);
    /// Shows the stored balance, less the gems still on their way to the plate.
    void refresh() const;
    /// Counts `amount`, which the store already holds, as on its way to the plate until `land` takes it.
    void sendOff(int amount) const;
    /// Shows `amount`, sent off before, as landed.
    void land(int amount) const;
    /// Lets the gems still on their way to `other` land on this plate as well, along with those sent off to it.
    void follow(const GemCounter& other);
    /// Where the plate's own gem lies.
    Vec2 gemPosition() const { return gemsBtn->position() + Vec2(65, 0); }

    Sprite* gemsBtn = nullptr;
    Label* gemsLbl = nullptr;
    /// Gems that the store holds and that have yet to land, and the plates that show them, shared by the copies of
    /// this counter and by the counters that follow it.
    struct Ledger {
        InFlight inFlight;
        std::vector<Label*> labels;
    };
    std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
};

}  // namespace brisquel
