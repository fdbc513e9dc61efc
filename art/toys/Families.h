#pragma once

/// The fidget toys of the trading game. Each family is listed from its plainest toy to its most precious one.
///
/// A toy is drawn round the origin, about 140 units across. It is fitted to its pictures when it is baked, so neither
/// its centre nor its size need be exact. It casts no shadow: the table draws a black copy of it for that.

#include <vector>

#include "art/kit/Svg.h"

namespace art::toys {

std::vector<Svg> popIts();
std::vector<Svg> keyRings();
std::vector<Svg> spinners();
std::vector<Svg> cubesAndSquishies();

/// What stands for a family on its tab: a toy simple enough to be read when small.
Svg keyRingEmblem();
Svg spinnerEmblem();
Svg cubeEmblem();

}  // namespace art::toys
