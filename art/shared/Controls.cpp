// Buttons, pointers and the dimmer that several screens use.

#include "art/shared/Motifs.h"

namespace art {
namespace {

Svg ring(double radius, const Color& color, const Color& edge) {
    const Path outer = circle({}, radius - 9);
    return fill(outer, radial({{0.55, color, 0}, {1, color, 0.45}})) + stroke(outer, edge, 15, 0.45) +
           stroke(outer, color, 10) + stroke(circle({}, radius * 0.62), color, 4, 0.7);
}

const Collection kControls([](Catalog& catalog) {
    catalog.picture("bg_blank.png", {768, 1024}, fill(box({384, 512}, {768, 1024}), kVeil, 0.84));
    for (const char* name : {"s_close_btn.png", "close_button.png"}) {
        addButton(catalog, name, {96, 96}, {.tone = kRed, .icon = Icon::kClose, .radius = kRound});
    }
    catalog.centred("play_game_1.png", {152, 156}, gameButton({152, 156}, kPink, popItEmblem(), "Pop It"));

    // The screens hold the hand by its top-left corner, so that is where the fingertip is.
    for (const char* name : {"hand1.png", "hand_indigation.png"}) {
        catalog.picture(name, {140, 128}, shadow(place({7, 5}, hand({}, 128), 1, -35), 3));
    }
    catalog.centred("hand_tap_round.png", {150, 150}, ring(75, kWhite, kBlue.light));
    catalog.centred("Round_indication.png", {140, 140}, ring(70, kYellow.base, kOrange.base));
});

}  // namespace
}  // namespace art
