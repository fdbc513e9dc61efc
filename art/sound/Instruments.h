#pragma once

#include <functional>
#include <string>

#include "art/sound/Signal.h"

namespace art::sound {

/// Plays one note. Struck instruments ring out in their own time, whatever the note's length.
using Instrument = std::function<Signal(double pitch, double seconds)>;

/// The pitch of a note such as "C5", "F#4" or "Bb3". Throws on anything else.
double pitchOf(const std::string& note);

/// Plays a score such as "C5 E5:.5 -:.5 | C5+G5:2": a note lasts one beat unless a colon gives its beats,
/// "-" is a rest, "+" joins the notes of a chord, and bar lines are only for the reader.
Signal play(const Instrument& instrument, double secondsPerBeat, const std::string& score);

Signal marimba(double pitch, double seconds);
Signal musicBox(double pitch, double seconds);
Signal bell(double pitch, double seconds);
Signal coin(double pitch, double seconds);
Signal woodBlock(double pitch, double seconds);
Signal glass(double pitch, double seconds);
Signal bass(double pitch, double seconds);
Signal pad(double pitch, double seconds);
Signal horn(double pitch, double seconds);
/// A bubble in water, whose pitch climbs as it surfaces.
Signal bubble(double pitch, double seconds);

/// A plucked tone that slides between two pitches.
Signal blip(double from, double to, double seconds);
/// The short burst of noise of two things touching.
Signal snap(double pitch, double seconds);
/// Moving air, sweeping between two pitches.
Signal whoosh(double from, double to, double seconds);

}  // namespace art::sound
