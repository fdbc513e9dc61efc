#include "tests/whole/Races.h"

namespace brisquel::races {

std::vector<Race> tilePairRaces() {
    return {};
}

}  // namespace brisquel::races
