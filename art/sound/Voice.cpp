/*
 * Sings by filtering a buzz. For each syllable, voiced makes a tone rich in overtones that follows
 * the notes, sends it through two band-passes that follow the vowels, and fades it in and out. The
 * curves for both come from through, and sing sets the syllables one after another with a short
 * gap between them.
 */
#include "art/sound/Voice.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/sound/Instruments.h"

namespace art::sound {
namespace {

/// Passes through the pitch of each of `stops` at even intervals, lingering on each.
template <typename Stop, typename ToPitch>
Curve through(const std::vector<Stop>& stops, ToPitch toPitch, double seconds) {
    std::vector<double> pitches;
    for (const Stop& stop : stops) pitches.push_back(std::invoke(toPitch, stop));
    return [=](double time) {
        // With two stops in 1 s, the curve moves from the first to the second until 0.5 s, then
        // holds. `stops` must not be empty.
        const double place = time / seconds * static_cast<double>(pitches.size());
        const std::size_t from = std::min(static_cast<std::size_t>(place), pitches.size() - 1);
        const std::size_t to = std::min(from + 1, pitches.size() - 1);
        return std::lerp(pitches[from], pitches[to], smoothRise(place - static_cast<double>(from)));
    };
}

Signal voiced(const Syllable& syllable) {
    const double seconds = syllable.seconds;
    const Curve melody = through(syllable.notes, pitchOf, seconds);
    // The wobble, 42 radians or about 6.7 turns a second, deepens with time: 2% either way at 0.5
    // s.
    const Curve vibrato = [&](double time) { return melody(time) * (1 + 0.04 * time * std::sin(42 * time)); };
    const Signal throat = tone(seconds, vibrato, {1, 0.7, 0.5, 0.4, 0.3, 0.22, 0.15, 0.1, 0.06});
    const Signal mouth = mixed({{bandPass(throat, through(syllable.vowels, &Vowel::low, seconds), 3)},
                                {bandPass(throat, through(syllable.vowels, &Vowel::high, seconds), 5), 0.9},
                                {throat, 0.08}});
    return shaped(mouth, swell(0.025, 0.35 * seconds, seconds));
}

}  // namespace

Signal sing(const std::vector<Syllable>& syllables) {
    constexpr double kBreath = 0.025;
    Signal phrase;
    double time = 0;
    for (const Syllable& syllable : syllables) {
        add(phrase, time, voiced(syllable));
        time += syllable.seconds + kBreath;
    }
    return phrase;
}

}  // namespace art::sound
