#pragma once

#include <optional>

#include "Classes/TangramRules.h"
#include "tools/levels/Dice.h"
#include "tools/levels/TangramPlan.h"

namespace tangram {

/// Gives every piece its tray origin: the planned one, or a place in an evenly spaced row of random order, in which
/// two flat pieces may share a place one above the other. Returns how cramped and uneven the tray is, or nothing if the
/// pieces do not fit.
std::optional<int> layOutTray(Level& level, const LevelPlan& plan, levels::Dice& dice);

}  // namespace tangram
