/*
 * Composes the background tune and lays it out as a seamless loop. music() walks verse, bridge and
 * verse bar by bar, adding each bar's melody and the accompaniment of its chord to one mix at a
 * running time. Instruments are functions of pitch and length, handed to play along with a string
 * of notes. The reverb comes before masteredLoop, so that the room's tail is carried over the
 * loop's start as well.
 */
#include <string>
#include <vector>

#include "art/sound/Instruments.h"
#include "art/sound/Mastering.h"
#include "art/sound/Sounds.h"

namespace art::sound {
namespace {

constexpr double kBeat = 60.0 / 105;
constexpr double kBar = 4 * kBeat;

struct Chord {
    std::string root;
    std::string fifth;
    /// Three notes under the melody, voiced so that they move little from chord to chord.
    std::string low, middle, high;
};

struct Bar {
    Chord chord;
    std::string melody;
};

// From kC to kAm only G3 moves, to A3. The bars below copy these chords, so the chords must be
// defined first.
const Chord kC{"C3", "G2", "G3", "C4", "E4"};
const Chord kDm{"D3", "A2", "A3", "D4", "F4"};
const Chord kEm{"E3", "B2", "G3", "B3", "E4"};
const Chord kF{"F2", "C3", "A3", "C4", "F4"};
const Chord kG{"G2", "D3", "G3", "B3", "D4"};
const Chord kAm{"A2", "E3", "A3", "C4", "E4"};

// Each melody fills four beats: 1 + 1 + .5 + .5 + 1 in the first bar. music() steps on by kBar
// regardless, so a longer one would run into the next bar.
const std::vector<Bar> kVerse = {
    {kC, "E5 G5 G5:.5 A5:.5 G5"},  //
    {kAm, "E5 C5:.5 D5:.5 E5:2"},
    {kF, "F5 A5 A5:.5 C6:.5 A5"},
    {kG, "G5 D5:.5 E5:.5 D5:2"},
    {kC, "E5 G5 G5:.5 A5:.5 G5"},
    {kF, "A5 C6:.5 A5:.5 F5:2"},
    {kG, "G5 F5:.5 E5:.5 D5 B4"},
    {kC, "C5:4"},
};

/// In place of the verse's held last note the second time: the band plays on, and the tune climbs back to its first
/// note, so that the loop runs straight on into its start.
const Bar kTurnaround{kC, "C5:2 C5:.5 D5:.5 E5:.5 D5:.5"};

const std::vector<Bar> kBridge = {
    {kF, "A5:1.5 G5:.5 F5 A5"},  //
    {kC, "G5:1.5 F5:.5 E5:2"},  {kDm, "F5:1.5 E5:.5 D5 F5"},
    {kAm, "E5:1.5 D5:.5 C5:2"}, {kF, "A4:.5 C5:.5 F5:.5 A5:.5 C6:2"},
    {kEm, "B5 G5 E5:2"},        {kDm, "F5 A5 D6 C6"},
    {kG, "B5:2 G5 F5"},
};

Signal marimbaAndChimes(double pitch, double seconds) {
    return mixed({{marimba(pitch, seconds), 0.9}, {musicBox(2 * pitch, seconds), 0.22}});
}

// Ignores pitch and length, so the C8 in the accompaniment only marks where a hit falls.
Signal shaker(double, double) {
    return whoosh(6000, 7000, 0.07);
}

Signal heldChord(const Chord& chord) {
    return play(pad, kBar, chord.low + "+" + chord.middle + "+" + chord.high);
}

Signal accompaniment(const Chord& chord) {
    // Four half-beat steps, played twice to fill the bar; the trailing space keeps the two halves
    // apart.
    const std::string rocking = "- " + chord.middle + " " + chord.high + " " + chord.low + " ";
    return mixed({{play(bass, kBeat, chord.root + ":1.5 " + chord.root + ":.5 " + chord.fifth + ":2"), 0.42},
                  {play(marimba, kBeat / 2, rocking + rocking), 0.3},
                  {heldChord(chord), 0.09},
                  {play(shaker, kBeat / 2, "- C8 - C8 - C8 - C8"), 0.14}});
}

}  // namespace

Signal music() {
    struct Section {
        const std::vector<Bar>& bars;
        Instrument lead;
        double gain;
    };
    const std::vector<Section> form = {{kVerse, marimba, 1}, {kBridge, musicBox, 0.75}, {kVerse, marimbaAndChimes, 1}};

    Signal mix;
    double time = 0;
    for (const Section& section : form) {
        for (const Bar& bar : section.bars) {
            // Both verses refer to the same kVerse, so the bar's address alone would match in the
            // first one too. The comparison needs both loops to go by reference.
            const bool isLast = &section == &form.back() && &bar == &section.bars.back();
            const Bar& played = isLast ? kTurnaround : bar;
            add(mix, time, play(section.lead, kBeat, played.melody), 0.7 * section.gain);
            add(mix, time, accompaniment(played.chord));
            time += kBar;
        }
    }
    return masteredLoop(reverb(mix, 0.3), time);
}

}  // namespace art::sound
