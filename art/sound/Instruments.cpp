/*
 * Turns written notes into pitches, scores into mixed signals, and pitches into the sounds of
 * simple instruments. play reads a score word by word, has pitchOf convert each note, and adds
 * what the given instrument returns at the current time. Struck instruments sum decaying
 * resonances through struck; the others shape a tone or filtered noise. No state outlives a call.
 */
#include "art/sound/Instruments.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace art::sound {
namespace {

/// One of the ways in which a struck object vibrates.
struct Mode {
    // A multiple of the note's pitch; values that are not whole numbers give the metallic or
    // wooden colour.
    double ratio;
    double level;
    double ring;
};

Signal struck(double pitch, double attack, const std::vector<Mode>& modes) {
    Signal sum;
    for (const Mode& mode : modes) add(sum, 0, resonance(pitch * mode.ratio, mode.ring), mode.level);
    // The length is read once all the modes are in, so the longest sets it. The 10 ms fall at the
    // end avoids a click.
    return shaped(sum, swell(attack, 0.01, timeOf(sum.size())));
}

}  // namespace

double pitchOf(const std::string& note) {
    // A letter's position is its distance from C in semitones, with spaces for the black keys: E
    // is 4, F is 5 and B is 11.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    // The length is checked first, as both note[0] and note[1] are read.
    const std::size_t key = note.size() < 2 ? std::string_view::npos : kKeyboard.find(note[0]);
    if (key == std::string_view::npos) throw std::invalid_argument("not a note: " + note);
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const int octave = std::stoi(note.substr(accidental == 0 ? 1 : 2));
    // For "F#4" this is 48 + 5 + 1 - 57 = -3 semitones from A4, which gives about 370.
    return 440 * std::exp2((octave * 12 + static_cast<int>(key) + accidental - kConcertA) / 12.0);
}

Signal play(const Instrument& instrument, double secondsPerBeat, const std::string& score) {
    Signal mix;
    double time = 0;
    std::istringstream words(score);
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const std::size_t colon = word.find(':');
        // In "C5+G5:2" the part after the colon doubles the beat and the part before it is the
        // chord; without a colon the word lasts one beat.
        const double seconds = secondsPerBeat * (colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1)));
        std::istringstream chord(word.substr(0, colon));
        for (std::string note; std::getline(chord, note, '+');) {
            // A rest adds nothing but still moves the time on. Notes may ring beyond their beats
            // and overlap the next ones.
            if (note != "-") add(mix, time, instrument(pitchOf(note), seconds));
        }
        time += seconds;
    }
    return mix;
}

Signal marimba(double pitch, double) {
    return struck(pitch, 0.003, {{1, 1, 1.0}, {2, 0.08, 0.4}, {4, 0.25, 0.2}, {9.9, 0.05, 0.06}});
}

Signal musicBox(double pitch, double) {
    return struck(pitch, 0.003, {{1, 1, 1.5}, {2, 0.25, 0.9}, {3, 0.08, 0.5}, {5.4, 0.06, 0.15}});
}

Signal bell(double pitch, double) {
    // The slightly sharp twin of the fundamental makes it shimmer.
    return struck(pitch, 0.002, {{1, 1, 0.9}, {1.004, 0.3, 0.8}, {2.76, 0.2, 0.35}, {5.4, 0.07, 0.12}});
}

Signal coin(double pitch, double) {
    return struck(pitch, 0.001, {{1, 1, 0.3}, {1.58, 0.5, 0.2}, {2.33, 0.35, 0.14}, {3.41, 0.15, 0.07}});
}

Signal woodBlock(double pitch, double) {
    return struck(pitch, 0.001, {{1, 1, 0.13}, {1.71, 0.5, 0.07}, {2.94, 0.3, 0.04}, {4.6, 0.12, 0.02}});
}

Signal glass(double pitch, double) {
    return struck(pitch, 0.001, {{1, 1, 0.25}, {2.32, 0.35, 0.12}, {4.25, 0.12, 0.05}});
}

Signal bass(double pitch, double seconds) {
    // A phone's speaker cannot play the fundamental; the ear infers it from the overtones.
    const Signal string = struck(pitch, 0.008, {{1, 1, 3.0}, {2, 0.6, 2.0}, {3, 0.3, 1.2}, {4, 0.15, 0.7}});
    // Cuts the string's long ring to the length of the note, unlike the other struck instruments.
    return shaped(string, swell(0.008, 0.1, seconds));
}

Signal pad(double pitch, double seconds) {
    return shaped(tone(seconds, steady(pitch), {1, 0.25, 0.08}), swell(0.25 * seconds, 0.35 * seconds, seconds));
}

Signal horn(double pitch, double seconds) {
    // The vibrato deepens with time, so short notes stay almost straight while one held for a
    // second wavers by up to 1.5 per cent, between five and six times a second.
    const Curve vibrato = [=](double time) { return pitch * (1 + 0.015 * time * std::sin(35 * time)); };
    const Signal reed = tone(seconds, vibrato, {1, 0.7, 0.5, 0.3, 0.18, 0.1, 0.05});
    return shaped(lowPass(reed, 2200), swell(0.02, 0.45 * seconds, seconds));
}

Signal bubble(double pitch, double seconds) {
    return shaped(tone(seconds, glide(pitch, 2 * pitch, seconds)), strike(0.003, seconds));
}

Signal blip(double from, double to, double seconds) {
    // The sound lasts three times as long as its slide, so it can die away after the slide is
    // over.
    const double ring = 3 * seconds;
    return shaped(tone(ring, glide(from, to, seconds), {1, 0.15}), strike(0.004, ring));
}

Signal snap(double pitch, double seconds) {
    return shaped(bandPass(noise(seconds), steady(pitch), 1.2), strike(0.0008, seconds));
}

Signal whoosh(double from, double to, double seconds) {
    const Curve centre = glide(from, to, seconds);
    // Filtering twice around the same moving centre narrows the band, so the sweep is heard as a
    // pitch.
    const Signal air = bandPass(bandPass(noise(seconds), centre, 2), centre, 2);
    // Rise and fall fill the whole length, with the peak two fifths of the way in.
    return shaped(air, swell(0.4 * seconds, 0.6 * seconds, seconds));
}

}  // namespace art::sound
