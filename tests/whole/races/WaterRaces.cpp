#include "tests/whole/Races.h"

namespace brisquel::races {

std::vector<Race> waterRaces() {
    return {};
}

}  // namespace brisquel::races
