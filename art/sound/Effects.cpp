/*
 * Pairs the file name of each sound effect with a recipe that synthesises it from the instruments,
 * noise and sung syllables. A recipe layers signals with mixed, each with an optional level and
 * start time, and many then pass through reverb. The list holds functions, so building it renders
 * no sound; a recipe does its work when it is called. Recipes made in loops must therefore own
 * copies of their data, since the tables they come from are gone by then.
 */
#include <cmath>
#include <string>
#include <vector>

#include "art/sound/Instruments.h"
#include "art/sound/Sounds.h"
#include "art/sound/Voice.h"

namespace art::sound {
namespace {

// Amounts for reverb. Quick taps and pops do without it, so that they stay crisp when repeated.
constexpr double kSmallRoom = 0.15;
constexpr double kHall = 0.35;

/// A silicone bubble turning inside out: the snap of its skin, the hollow behind it, and a thump for weight.
Signal bubblePop() {
    // The skin's pitch falls within 12 ms while the hollow's rises over 70 ms, starting 4 ms
    // later; the opposite slopes keep the two layers apart to the ear.
    const Signal skin = shaped(tone(0.05, glide(1500, 420, 0.012)), strike(0.0008, 0.05));
    const Signal hollow = shaped(tone(0.16, glide(440, 760, 0.07), {1, 0.2}), strike(0.003, 0.16));
    return mixed({{snap(3200, 0.02), 1.0}, {skin, 0.7}, {hollow, 1, 0.004}, {blip(240, 150, 0.04), 0.45}});
}

Signal corkPop() {
    return mixed({{blip(240, 620, 0.05)}, {snap(1100, 0.04), 0.8}});
}

Signal woodTap() {
    return mixed({{woodBlock(pitchOf("G5"), 0)}, {blip(330, 260, 0.03), 0.4}, {snap(2200, 0.015), 0.4}});
}

// A press and its release: the first blip falls to about C5, the second climbs to about C6. A blip
// rings for three times its glide, so the first lasts 60 ms and just overlaps the second, which
// starts at 55 ms.
Signal plasticButton() {
    return mixed({{blip(700, 523, 0.02), 0.8}, {blip(900, 1047, 0.035), 1, 0.055}, {snap(4000, 0.01), 0.3}});
}

Signal tubeClink() {
    return mixed({{glass(pitchOf("E6"), 0)}, {snap(5000, 0.01), 0.3}});
}

Signal dropletTap() {
    return bubble(pitchOf("A5"), 0.14);
}

Signal piecePlaced() {
    return mixed({{blip(392, 196, 0.05)}, {snap(900, 0.03), 0.7}, {woodBlock(pitchOf("C5"), 0), 0.7, 0.045}});
}

// Its blips and whoosh rise where those of popupCloses fall, so the two are heard as a pair.
Signal popupOpens() {
    return reverb(mixed({{blip(330, 784, 0.08)}, {blip(659, 1319, 0.07), 0.7, 0.09}, {whoosh(700, 2800, 0.2), 0.7}}),
                  kSmallRoom);
}

Signal popupCloses() {
    return mixed({{blip(988, 523, 0.05), 0.7}, {blip(587, 262, 0.08), 1, 0.07}, {whoosh(2200, 500, 0.18), 0.7}});
}

Signal pairMatched() {
    return reverb(mixed({{whoosh(1200, 4500, 0.08), 1.6}, {play(marimba, 0.07, "E4+C5 G4+E5"), 0.5, 0.04}}),
                  kSmallRoom);
}

Signal undo() {
    return reverb(mixed({{play(glass, 0.06, "G6 E6 C6 G5")}, {whoosh(3500, 600, 0.35), 1.5}}), kSmallRoom);
}

Signal hint() {
    return reverb(mixed({{play(musicBox, 0.11, "G5 D6 G6+B6")}, {whoosh(2500, 7000, 0.5), 0.5}}), kHall);
}

// The bubbles start at 0, 0.07 and 0.14 s; the bells enter at 0.18 s, as the last bubble fades.
Signal tubeFilled() {
    return reverb(mixed({{play(bubble, 0.07, "C5 E5 G5")}, {play(bell, 0.09, "C6+G6 E6+C7"), 0.4, 0.18}}), kHall);
}

Signal rewardCollected() {
    return reverb(play(glass, 0.055, "C6 G6 E6 C7 G6 E7:2 C7+G7"), kHall);
}

/// Coins jostling on their way to the counter, which they reach 0.8 s later.
Signal coinsFly() {
    constexpr int kCoins = 12;
    Dice dice(7);
    Signal mix = shaped(whoosh(900, 4000, 0.75), steady(0.7));
    for (int i = 0; i < kCoins; ++i) {
        // The first coin starts at exactly 0, as jitter could otherwise put it before the
        // beginning. Later ones are 58 ms apart, give or take 30, so they keep their order, and
        // the twelfth starts by 0.653 s.
        const double start = i == 0 ? 0 : 0.058 * i + dice.between(-0.015, 0.015);
        const double pitch = 1700 + 70 * i + dice.between(-200, 200);
        add(mix, start, coin(pitch, 0), dice.between(0.5, 1));
    }
    return reverb(mix, kSmallRoom);
}

Signal coinsArrive() {
    return reverb(mixed({{snap(2500, 0.05), 1.2},
                         {play(coin, 0.035, "A6 D7 B6"), 0.6},
                         {play(bell, 0.09, "G6 C6+E6+C7"), 0.5, 0.06}}),
                  kSmallRoom);
}

// The parts share one beat and must be changed together. Horn, marimba and bass each spend six
// beats before their final note, so all land on C at 0.78 s. The bell run comes in a beat later,
// at 0.91 s, in half beats.
Signal fanfare() {
    constexpr double kBeat = 0.13;
    return reverb(mixed({{play(horn, kBeat, "G4 C5 E5 E5+G5:2 C5+E5 E5+G5+C6:7"), 0.5},
                         {play(marimba, kBeat, "G4 C5 E5 G5:2 E5 C6"), 0.5},
                         {play(bass, kBeat, "-:3 G3:3 C3:7"), 0.7},
                         {play(bell, kBeat / 2, "C6 E6 G6 C7 G6 C7 E7"), 0.25, 7 * kBeat}}),
                  kHall);
}

/// A shrug rather than a punishment.
Signal levelFailed() {
    constexpr double kBeat = 0.27;
    // The bass rests for three beats and enters under the horn's last note, where A, C and E make
    // a minor chord.
    return reverb(mixed({{play(horn, kBeat, "G4 F#4 F4 E4:3")}, {play(bass, kBeat, "-:3 A2+C4:3"), 0.4}}), kSmallRoom);
}

Signal frostyWind() {
    constexpr double kSeconds = 2.4;
    // The centre wanders from about 560 to 1240. Within 2.4 s the slow sine stays positive; a
    // longer sound would let it turn negative and pull the centre down as far as 10, so change the
    // formula along with kSeconds.
    const Curve gust = [](double time) { return 650 + 550 * std::sin(1.3 * time) + 90 * std::sin(7 * time); };
    const Signal howl = bandPass(bandPass(noise(kSeconds), gust, 7), gust, 3);
    return reverb(mixed({{shaped(howl, swell(0.3, 1.4, kSeconds))},
                         {whoosh(5000, 2000, 1.8), 0.15},
                         {play(glass, 0.13, "B6 E7 A6:2 D7 G6:2 B6:2 E6"), 0.05}}),
                  kHall);
}

/// Water gurgling into a tube, rising in pitch as the tube fills. The game cuts it off when the pour ends,
/// so it starts at once and stays even for longer than the longest pour.
Signal pour() {
    constexpr double kSeconds = 3;
    // The same curve steers the noise and both sets of bubbles, so the whole sound rises together.
    const Curve airColumn = glide(430, 950, kSeconds);
    Dice dice(3);
    Signal mix = mixed({{bandPass(noise(kSeconds), airColumn, 6), 2},
                        {lowPass(bandPass(noise(kSeconds), steady(2600), 1.5), 4000), 0.12}});
    // Large bubbles, the first at time 0 so that the sound starts at once. At the start their
    // pitches lie between 301 and 495, and each climbs an octave.
    for (double time = 0; time < kSeconds; time += dice.between(0.07, 0.12)) {
        add(mix, time, bubble(airColumn(time) * dice.between(0.7, 1.15), 0.15), 0.8);
    }
    // Small, faint bubbles fill the gaps, five or six to each large one. They draw from the same
    // Dice, so a change to the loop above alters these too.
    for (double time = 0; time < kSeconds; time += dice.between(0.005, 0.03)) {
        const double pitch = airColumn(time) * dice.between(1.3, 3.6);
        add(mix, time, bubble(pitch, 0.05), dice.between(0.08, 0.35));
    }
    // The rise is only 15 ms long, for a prompt start, and the fall takes the last quarter second.
    return shaped(mix, swell(0.015, 0.25, kSeconds));
}

Signal sparkle(const std::string& score) {
    return reverb(mixed({{play(bell, 0.055, score)}, {whoosh(5000, 9000, 0.45), 0.4}}), kHall);
}

void addSparkles(std::vector<Effect>& list) {
    // The numbers become part of the file names and are not consecutive, so they are written out
    // rather than counted.
    const std::vector<std::pair<int, std::string>> scores = {
        {1, "C6 E6 G6 C7 E7"},
        {2, "E7 C7 A6 G6 C7"},
        {3, "G6 D7 A6 E7:2 G7"},
        {4, "A6 C7 A6 C7 A6 E7"},
        {8, "C5 E5 G5 A5 C6 D6 E6 G6 A6 C7 D7 E7:2 C7 G7 E7:2 C6+G6+C7"},
    };
    for (const auto& [number, score] : scores) {
        // The score is copied into the recipe, because the table it refers to ends with this
        // function.
        list.push_back({"Sparkle_" + std::to_string(number) + ".mp3", [notes = score] { return sparkle(notes); }});
    }
}

/// Each step of a combo skips up from the previous step's note to the next note of the scale.
void addCombos(std::vector<Effect>& list) {
    // One note more than there are steps: the first is only a place to skip from. Step 1 goes from
    // B4 to C5 and step 12 from F6 to G6.
    const std::vector<std::string> scale = {"B4", "C5", "D5", "E5", "F5", "G5", "A5",
                                            "B5", "C6", "D6", "E6", "F6", "G6"};
    for (std::size_t step = 1; step < scale.size(); ++step) {
        // The pitches are worked out while the list is built, so a misspelt note throws from
        // effects() and not when the recipe runs. The bell grows louder with each step, from 0.04
        // to 0.48.
        const auto recipe = [step, from = pitchOf(scale[step - 1]), to = pitchOf(scale[step])] {
            const double shine = 0.04 * static_cast<double>(step);
            return reverb(mixed({{woodBlock(from, 0), 0.6},
                                 {marimba(to, 0), 1, 0.05},
                                 {musicBox(to / 2, 0), 0.25, 0.05},
                                 {bell(2 * to, 0), shine, 0.11}}),
                          kSmallRoom);
        };
        list.push_back({"combo_sfx_" + std::to_string(step) + ".mp3", recipe});
    }
}

/// A cheer, then a chime on the note it ended on.
Signal cheer(const std::vector<Syllable>& syllables) {
    const Signal voice = sing(syllables);
    // Needs at least one syllable, and at least one note in the last. The bells ring one and two
    // octaves above that note: after a final C5 they sound C6 just before the voice ends, then C7
    // as it ends.
    const double note = pitchOf(syllables.back().notes.back());
    const double end = timeOf(voice.size());
    return reverb(mixed({{voice}, {bell(2 * note, 0), 0.2, end - 0.1}, {bell(4 * note, 0), 0.12, end}}), kSmallRoom);
}

void addCheers(std::vector<Effect>& list) {
    // A syllable's vowels and notes need not match in number: one may pass through four vowels on
    // a single note. File numbers follow the order of this table, so a new cheer belongs at its
    // end.
    const std::vector<std::vector<Syllable>> cheers = {
        {{{kEe, kEh, kEh, kEe}, {"G4", "E5", "E5", "C5"}, 0.6}},                                   // Yay!
        {{{kOo}, {"G4", "C5"}, 0.2}, {{kOo}, {"G5", "G5", "E5"}, 0.45}},                           // Woo-hoo!
        {{{kOo, kAh, kAh, kOo}, {"E4", "D5", "C5", "G4"}, 0.7}},                                   // Wow!
        {{{kEe, kEh}, {"A4", "C5"}, 0.14}, {{kEe}, {"E5", "G5"}, 0.45}},                           // Yippee!
        {{{kOo}, {"G4"}, 0.16}, {{kOh, kEh, kEh, kEe}, {"A4", "E5", "D5", "C5"}, 0.55}},           // Hooray!
        {{{kOh, kOo}, {"C5", "A4"}, 0.26}, {{kEe, kEh, kAh}, {"G4", "D5", "E5"}, 0.45}},           // Oh yeah!
        {{{kAh}, {"G4"}, 0.13}, {{kEh, kAh, kAh, kAh}, {"C5"}, 0.55}},                             // Ta-da!
        {{{kOo, kEe, kEe, kEe}, {"G4", "D5", "G5", "A5"}, 0.65}},                                  // Whee!
        {{{kOh, kAh}, {"C5"}, 0.14}, {{kOh, kAh}, {"D5"}, 0.14}, {{kOh, kAh, kAh}, {"E5"}, 0.4}},  // La-la-la!
        {{{kEe, kAh, kAh}, {"A4", "E5"}, 0.28}, {{kOh, kOo, kOo}, {"E5", "D5", "C5"}, 0.45}},      // Yahoo!
    };
    int number = 0;
    for (const auto& syllables : cheers) {
        // Capturing by value copies the syllables themselves, although the loop variable is a
        // reference.
        list.push_back({"appritation_" + std::to_string(++number) + ".mp3", [=] { return cheer(syllables); }});
    }
}

}  // namespace

std::vector<Effect> effects() {
    // The file names do not always follow the function names: undo goes out as hint.mp3 and hint
    // as hint1.mp3.
    std::vector<Effect> list = {
        {"sfx-pop3.mp3", bubblePop},
        {"pop.mp3", corkPop},
        {"tap wood level.mp3", woodTap},
        {"button_common.mp3", plasticButton},
        {"tap button.mp3", tubeClink},
        {"Tap_Sound.mp3", dropletTap},
        {"put.mp3", piecePlaced},
        {"pop open 2.mp3", popupOpens},
        {"pop back.mp3", popupCloses},
        {"flip_card.mp3", pairMatched},
        {"hint.mp3", undo},
        {"hint1.mp3", hint},
        {"particle.mp3", tubeFilled},
        {"collect.mp3", rewardCollected},
        {"coin go effect.mp3", coinsFly},
        {"buy_dressup_coin.mp3", coinsArrive},
        {"level_complete.mp3", fanfare},
        {"level fail_final.mp3", levelFailed},
        {"snow hind wind-01.mp3", frostyWind},
        {"wtr_sfx.mp3", pour},
    };
    addSparkles(list);
    addCombos(list);
    addCheers(list);
    return list;
}

}  // namespace art::sound
