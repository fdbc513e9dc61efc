#include "tests/whole/Races.h"

namespace brisquel::races {

std::vector<Race> tangramRaces() {
    return {};
}

}  // namespace brisquel::races
