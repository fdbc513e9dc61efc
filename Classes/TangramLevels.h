#pragma once

#include "Classes/TangramRules.h"

namespace tangram {

inline constexpr int kModeCount = 6;

/// How many levels a mode has; 0 if there is no such mode.
int levelCount(int mode);

/// The level `index` of `mode`, both counted from 0. An undefined level has no pieces.
Level levelAt(int mode, int index);

}  // namespace tangram
