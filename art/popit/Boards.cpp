// Bakes every board of the table: its picture, its bubbles and its thumbnail for the shop.

#include <librsvg/rsvg.h>

#include <set>
#include <stdexcept>

#include "art/baker/Raster.h"
#include "art/popit/Toy.h"

namespace art {
namespace {

constexpr Size kBoardSize{800, 920};
constexpr Size kBubbleSize{76, 76};
constexpr Size kThumbnailSize{120, 120};

/// The box round a drawing that lies about the origin.
engine::Rect boundsOf(const Svg& drawing) {
    const Size canvas = kBoardSize * 2;
    const std::string text = document(canvas, place(kBoardSize, drawing));
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr));
    const RsvgRectangle viewport{0, 0, canvas.x, canvas.y};
    RsvgRectangle ink{};
    if (!handle || !rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, nullptr)) {
        throw std::runtime_error("cannot measure a pop-it toy");
    }
    return {Point{ink.x, ink.y} - kBoardSize, {ink.width, ink.height}};
}

Svg thumbnail(const Toy& toy) {
    const engine::Rect bounds = boundsOf(toy.outline(kWhite));
    const double scale = (kThumbnailSize.x - 6) / std::max(bounds.size.x, bounds.size.y);
    return place({0, -3}, place(-bounds.centre(), toy.body() + toy.bubbles()), scale);
}

/// Darker than the body round it, so that the last standing bubble is easy to find on a pale toy too.
Tone pressedIn(const Tone& tone) {
    return {tone.light, mix(tone.base, tone.dark, 0.3), mix(tone.dark, kInk, 0.22)};
}

void addBoard(Catalog& catalog, int number, std::set<std::string>& stemsBaked) {
    const popit::Board& board = popit::board(number);
    const ToyDesign& design = ToyDesign::named(board.drawing);
    Toy toy(board, design.tones);
    design.mould(toy);

    const Point middle{board.middle.x - popit::kPictureX, popit::kPictureY - popit::kLift - board.middle.y};
    const Svg shade = place({0, 18}, fade(0.28, blur(7, toy.outline(kInk))));
    catalog.centred(cat("obj_", board.design, ".png"), kBoardSize, place(middle, shade + toy.body()));
    catalog.centred(cat("pnlPopit_", number / popit::kBoardsPerTab + 1, "_", number % popit::kBoardsPerTab + 1, ".png"),
                    kThumbnailSize, thumbnail(toy));

    for (const popit::Bubble& each : board.bubbles) {
        if (!stemsBaked.insert(each.stem()).second) continue;
        const Tone& tone = design.tones.at(each.band);
        catalog.centred(each.stem() + ".png", kBubbleSize, bubble({}, kBubbleSize.x / 2, tone));
        catalog.centred("tap_" + each.stem() + ".png", kBubbleSize,
                        bubble({}, kBubbleSize.x / 2, pressedIn(tone), true));
    }
}

const Collection kBoards([](Catalog& catalog) {
    std::set<std::string> stemsBaked;
    for (int number = 0; number < popit::kBoardCount; ++number) addBoard(catalog, number, stemsBaked);
    // What the screen shows when no board is selected.
    catalog.centred("obj_0.png", {2, 2}, "");
});

}  // namespace
}  // namespace art
