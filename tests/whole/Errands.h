#pragma once

#include "tests/whole/Places.h"

namespace brisquel {

/// A way to somewhere that random taps would seldom reach.
struct Errand {
    Places goal;
    /// Starts on the main menu, may set the store up, and ends with the move after which the goal comes by itself.
    std::function<void(Player&)> approach;
};

/// One for every screen, and for every popup and overlay over each screen that has it.
const std::vector<Errand>& errands();
/// Whether this is the goal of an errand. Anything else, such as an overlay on top of the settings, is a fault.
bool belongTogether(const Places& places);

}  // namespace brisquel
