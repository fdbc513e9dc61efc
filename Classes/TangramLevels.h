#pragma once

#include "Classes/TangramRules.h"

namespace tangram {

inline constexpr int kModeCount = 6;
inline constexpr int kFreeModes = 3;  ///< The first modes are always open; a later one once the one before is complete.

/// What a mode is called; empty if there is no such mode.
constexpr const char* modeName(int mode) {
    constexpr const char* kNames[kModeCount]{"NOVICE", "MANIA", "RAINBOW", "INTERMEDIATE", "MASTER", "EXPERT"};
    return mode >= 0 && mode < kModeCount ? kNames[mode] : "";
}

/// How many levels a mode has; 0 if there is no such mode.
int levelCount(int mode);

/// The level `index` of `mode`, both counted from 0. An undefined level has no pieces.
Level levelAt(int mode, int index);

}  // namespace tangram
