#pragma once

#include <string>
#include <vector>

#include "art/sound/Signal.h"

namespace art::sound {

/// A shape of the mouth, as the pitches of its two lowest resonances.
struct Vowel {
    double low;
    double high;
};

// A child's vowels.
inline constexpr Vowel kAh{1030, 1500};
inline constexpr Vowel kEh{720, 2500};
inline constexpr Vowel kEe{400, 3100};
inline constexpr Vowel kOh{640, 1080};
inline constexpr Vowel kOo{430, 900};

/// One breath, during which the mouth moves through `vowels` and the voice through `notes`.
struct Syllable {
    std::vector<Vowel> vowels;
    std::vector<std::string> notes;
    double seconds;
};

/// A small cartoon voice calling out the syllables one after another.
Signal sing(const std::vector<Syllable>& syllables);

}  // namespace art::sound
