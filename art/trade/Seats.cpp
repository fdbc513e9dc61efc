// What the two sides of a trade speak with: buttons, hands and speech bubbles.

#include "art/kit/Kit.h"

namespace art {
namespace {

struct Answer {
    Tone tone;
    Icon icon;
    std::string word;
};

const Answer kRefuse{kRed, Icon::kClose, "No way"};
const Answer kAsk{kBlue, Icon::kPlus, "More"};
const Answer kDeal{kGreen, Icon::kCheck, "Deal"};

/// The screen puts a label 85 above the middle of its button, which reaches 79 when it beckons at 1.3 times its size:
/// the words stand higher in their picture, clear of it.
constexpr double kLabelRise = 20;

void addAnswerButtons(Catalog& catalog) {
    int number = 0;
    for (const Answer& answer : {kRefuse, kAsk, kDeal}) {
        addButton(catalog, cat("down_btn_", number, ".png"), {132, 128}, {.tone = answer.tone, .icon = answer.icon});
        addButton(catalog, cat("up_btn_", number, ".png"), {96, 96},
                  {.tone = answer.tone, .icon = answer.icon, .radius = kRound});
        catalog.centred(cat("down_tex_", number, ".png"), {150, 72},
                        text({0, -kLabelRise}, answer.word, {30, answer.tone.dark}));
        ++number;
    }
}

constexpr Size kArm{300, 1200};

/// A left arm, long enough to reach a button from beyond the edge of a tall phone. The screen holds it by the
/// fingertip.
Svg arm() {
    constexpr double kHandLength = 210;
    constexpr double kWrist = 0.92 * kHandLength;
    const Path sleeve = cat("M-84 ", kWrist, "H0Q14 420 22 730H-106Q-98 420-84 ", kWrist, "Z");
    Svg stripes;
    for (int stripe = 0; stripe < 13; ++stripe) {
        stripes += stroke(cat("M-120 ", kWrist + 22 + 44 * stripe, "q78 22 156 0"), kRainbow[stripe % 7].base, 45);
    }
    const Paint roundness =
        linear({{0, kWhite, 0.35}, {0.4, kWhite, 0}, {0.65, kInk, 0}, {1, kInk, 0.3}}, {0, 0}, {1, 0});
    return place(kArm * Point{0.4, 0.4}, grown(sleeve, kInk, 5) + clip(sleeve, stripes) + fill(sleeve, roundness) +
                                             stretch({-1, 1}, hand({}, kHandLength)));
}

/// It hangs from the tip of its tail, under the button that the trader presses, with its body `shift` to the right.
void addSpeech(Catalog& catalog, const std::string& name, const Answer& answer, const std::string& words,
               double shift = 0) {
    const Path balloon = box({shift, 10}, {310, 104}, 44) + roundedPolygon({{0, -76}, {30, -36}, {-30, -36}}, 6);
    const Svg mark =
        plastic(circle({-102, 8}, 32), answer.tone, {3, 2.5, 3}) + icon({-102, 8}, answer.icon, 44, answer.tone.dark);
    const Svg message = mark + text({40, 10}, words, {.size = 46, .paint = kInk, .maxWidth = 196});
    catalog.centred(
        name, {340 + 2 * shift, 164},
        shadow(plastic(balloon, {kWhite, kWhite, answer.tone.dark}, {4, 4, 0}), 3) + place({shift, 0}, message));
}

const Collection kSeats([](Catalog& catalog) {
    addAnswerButtons(catalog);
    catalog.picture("hand.png", kArm, arm());
    addSpeech(catalog, "add_more_pop.png", kAsk, "Add more!");
    // Shifted clear of the trader's portrait.
    addSpeech(catalog, "trade_pop.png", kDeal, "Let's trade!", 52);
    // On a phone the picture reaches the top of the screen.
    addButton(catalog, "setting_btn.png", {92, 92}, {.tone = kPurple, .icon = Icon::kGear}, {5, 5});
});

}  // namespace
}  // namespace art
