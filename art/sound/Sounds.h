#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/sound/Signal.h"

namespace art::sound {

/// A sound effect's file name and its recipe, before mastering.
struct Effect {
    std::string name;
    std::function<Signal()> recipe;
};

/// Every sound effect. All that have a pitch are in C major, like the music they play over.
std::vector<Effect> effects();

/// The background tune, mastered as a loop.
Signal music();

}  // namespace art::sound
