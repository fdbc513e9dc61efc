#pragma once

#include <string>

#include "art/sound/Signal.h"

namespace art::sound {

/// Makes an effect ready to play: as loud as all the others, its inaudible tail cut, silent at both ends.
Signal masteredEffect(Signal signal);
/// Makes a loop of exactly `seconds`: whatever rings on past its end is heard over its beginning.
Signal masteredLoop(Signal signal, double seconds);

/// The bytes of an MP3 file. Its header states the encoder's delay and padding, which the player then skips.
std::string encodeMp3(const Signal& signal);

}  // namespace art::sound
