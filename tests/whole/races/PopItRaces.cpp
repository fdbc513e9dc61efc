#include "tests/whole/Races.h"

namespace brisquel::races {

std::vector<Race> popItRaces() {
    return {};
}

}  // namespace brisquel::races
