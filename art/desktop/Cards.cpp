// What the desktop's stand-in host shows in place of a phone's services.

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Size kBar{440, 22};

/// The countdown and its bar land on the dark screen.
Svg videoCard() {
    const Svg screen = plastic(box({0, -30}, {510, 340}, 34), kNight, {0, 4, 0}) + glow({0, -58}, 135, kPurple.base) +
                       fill(box({0, 100}, kBar, kRound), kNight.dark);
    return panel({0, 26}, {640, 628}, kBlue) + screen + ribbon({0, -274}, {380, 112}, "Video", kOrange) +
           text({0, 192}, "This card stands in for a video.", {.size = 36, .paint = kInk, .maxWidth = 530}) +
           text({0, 246}, "Wait for your reward!", {.size = 36, .paint = kPurple.base});
}

const Collection kCards([](Catalog& catalog) {
    catalog.centred("stand_in_card.png", {660, 700}, videoCard());
    catalog.centred("stand_in_bar.png", kBar, fill(box({}, kBar, kRound), kYellow.face()));
    catalog.centred("stand_in_notice.png", {700, 160},
                    shadow(plastic(box({0, -6}, {670, 126}, 40), {kNight.light, kNight.base, kWhite}, {0, 4, 0}), 4) +
                        star({-266, -6}, 42));
});

}  // namespace
}  // namespace art
