#include "tests/whole/Races.h"

namespace brisquel::races {

std::vector<Race> tradeRaces() {
    return {};
}

}  // namespace brisquel::races
