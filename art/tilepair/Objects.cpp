// The objects of the tile-pair game: emoji cut out as stickers, each with a glow that follows its outline.

#include <array>
#include <cmath>

#include "Classes/TilePairRules.h"
#include "art/baker/Raster.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

// In the order of their ids. No two may look alike when turned and half covered. The tutorial's hand points at the
// middle of the first three, which must be solid there.
// clang-format off
constexpr std::array kObjects{
    // Open from the start.
    "🍓", "🐸", "🚀", "🦊", "🍉", "🐢", "🎈", "🧸", "🌻", "🐙", "🍩", "🎸", "🐼", "🍌", "🚗",
    "🦋", "🍇", "🎾", "🐷", "🌈", "🍕", "🐳", "🥕", "🦁", "🚂", "🍦", "🐞", "🌵", "🦄", "🍍",
    "🐧", "🎁", "🍄", "🐝", "⛵", "🧁", "🦀", "🍠", "🐰", "🚁", "🍏", "🦉", "👑", "🐠", "🍔",
    "🐘", "🌷", "🥁", "🐌", "🍭", "🚜", "🐵", "🥑", "⭐", "🦖", "🍒", "🐥", "🎨", "🥦", "🐄",
    "☂️", "🦒", "🍪", "🚌", "🦜", "🍀", "🎀", "🐬", "🍟", "🏀", "🦩", "💎", "✈️", "🦔",
    // The packs, two to a line.
    "🐶", "🍋", "🚒", "🌴", "🪁", "🐨",   "🥝", "🦓", "🛸", "🍰", "🌺", "🪲",
    "🎃", "🐯", "🛴", "🥨", "🎺", "🦚",   "🫐", "🐔", "🏰", "✏️", "🍁", "🎢",
    "🥥", "🐴", "🚲", "🧀", "🎲", "🦆",   "🔔", "🏈", "🎠", "🌭", "🌲", "🔮",
    "🌶️", "🐑", "🛶", "🍬", "🛺", "🦇",   "🥐", "🐿️", "🚤", "🍳", "🔭", "🦢",
    "🍫", "🐍", "🎪", "🌮", "🪴", "🦭",   "🥞", "🚦", "🛹", "🍯", "🧼", "🐛",
    "👗", "🤿", "🛵", "⌛", "🐚", "🦥",   "🎉", "🦘", "🎡", "🍣", "🧦", "🦕",
    "🧅", "🪼", "🚓", "🥪", "🪇", "🔦",   "🫛", "🚢", "⛄", "📚", "🎩", "🛷",
    "🥧", "🕶️", "🏠", "🍝", "🪗", "🦃",   "🧃", "🪭", "🪐", "🌰", "👟", "🎳",
    "🍡", "💜", "🚚", "🧋", "🎯", "⏰",   "🛼", "🦍", "⛺", "🌙", "🤖", "🦐",
    "🪻", "🪄", "🪂", "🪷", "🛝", "🧲",   "🫖", "🦛", "🌍", "🚠", "🧢", "👒",
    "🪣", "🪺", "🌋", "🎒", "🎹", "🧶",
    "🎮"};
// clang-format on
static_assert(kObjects.size() == brisquel::tilepair::kLastPicture + 1);

constexpr Size kTile{104, 104};
constexpr double kObjectSize = 84;
constexpr double kBorder = 2.5;

using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

struct Rgb {
    double red, green, blue;
};

Pattern recorded(cairo_t* canvas, const std::function<void()>& paint) {
    cairo_push_group(canvas);
    paint();
    return Pattern(cairo_pop_group(canvas));
}

void paintPattern(cairo_t* canvas, const Pattern& pattern, double opacity = 1) {
    cairo_set_source(canvas, pattern.get());
    cairo_paint_with_alpha(canvas, opacity);
}

/// The shape in one colour and grown by `margin`: copies of it, stamped round a circle.
Pattern spread(cairo_t* canvas, const Pattern& shape, double margin, const Rgb& color) {
    constexpr int kStamps = 12;
    // Whole pixels need no resampling, which would take most of the baking time.
    const auto snapped = [](double units) {
        return std::round(units * engine::kPixelsPerUnit) / engine::kPixelsPerUnit;
    };
    return recorded(canvas, [&] {
        cairo_set_source_rgb(canvas, color.red, color.green, color.blue);
        cairo_mask(canvas, shape.get());
        for (int stamp = 0; stamp < kStamps; ++stamp) {
            const Point offset = polar(margin, 360.0 * stamp / kStamps);
            cairo_save(canvas);
            cairo_translate(canvas, snapped(offset.x), snapped(offset.y));
            cairo_mask(canvas, shape.get());
            cairo_restore(canvas);
        }
    });
}

/// The white border keeps an object apart from those that it overlaps.
Pattern sticker(cairo_t* canvas, const char* object) {
    const Pattern picture = recorded(canvas, [&] { paintEmoji(canvas, kTile / 2, object, kObjectSize); });
    const Pattern border = spread(canvas, picture, kBorder, {1, 1, 1});
    return recorded(canvas, [&] {
        paintPattern(canvas, spread(canvas, border, 1, {0.11, 0.09, 0.31}), 0.55);
        paintPattern(canvas, border);
        paintPattern(canvas, picture);
    });
}

void paintGlow(cairo_t* canvas, const char* object) {
    constexpr Rgb kGold{1, 0.9, 0.2};
    const Pattern core = spread(canvas, sticker(canvas, object), 4, kGold);
    for (const double reach : {2.5, 1.5, 0.5}) paintPattern(canvas, spread(canvas, core, reach, kGold), 0.3);
    paintPattern(canvas, core);
}

const Collection kObjectPictures([](Catalog& catalog) {
    int id = 0;
    std::vector<std::string> objects;
    for (const char* object : kObjects) {
        objects.push_back(cat(id, ".png"));
        catalog.painted(objects.back(), kTile, "tilepair",
                        [object](cairo_t* canvas) { paintPattern(canvas, sticker(canvas, object)); });
        catalog.painted(cat("glow_", id++, "_1.png"), kTile, "tilepair",
                        [object](cairo_t* canvas) { paintGlow(canvas, object); });
    }
    // A board shows up to 110 of them at once, and would otherwise change textures between most of its tiles.
    catalog.sheet("sheet_objects", kTile, objects);
});

}  // namespace
}  // namespace art
