/*
 * Builds the shared drawings as sums of Svg layers in which a later term covers an earlier one, so
 * the order within a sum matters. Shapes are Paths laid out around the origin: grown for their
 * outlines, filled or given a plastic face, and used to clip details that are drawn overlong. The
 * chest is stacked from lid, body and lock, while gameButton scales whatever emblem it is handed.
 * Nothing is kept between calls.
 */
#include "art/shared/Motifs.h"

namespace art {
namespace {

Svg smallTube(const std::vector<Tone>& layersFromBottom) {
    constexpr double kLayer = 20;
    const Path glass = "M-15-44H15V32A15 15 0 0 1-15 32Z";
    Svg liquid;
    // The lowest layer is centred at 37 and so reaches 47.25, just past the glass's round bottom
    // at 47. The extra 0.5 of height makes neighbouring layers overlap, so no seam shows. A fourth
    // layer ends at -33.25, still under the rim.
    double y = 37;
    for (const Tone& tone : layersFromBottom) {
        liquid += fill(box({0, y}, {30, kLayer + 0.5}), tone.base);
        y -= kLayer;
    }
    const Path rim = box({0, -44}, {40, 7}, kRound);
    return grown(glass, kInk, 5) + grown(rim, kInk, 2.2) + fill(glass, kNight.light) + clip(glass, liquid) +
           stroke(glass, kWhite, 3.5) + stroke("M-7-32V28", kWhite, 3.5, 0.5) + fill(rim, kWhite);
}

const Tone kWood{"#ff8fa0", "#e8486f", "#8f1f4c"};

/// The chest's gold straps, over a part of it that is `height` high.
Svg straps(double centreY, double height) {
    Svg both;
    // The straps are cut longer than the part they cross; the callers clip them to its outline.
    for (const int side : {-1, 1}) both += plastic(box({side * 76, centreY}, {30, height}), kYellow, {0, 3, 0});
    return both;
}

Svg chestBody() {
    const Path body = roundedPolygon({{-124, 10}, {124, 10}, {112, 124}, {-112, 124}}, 24);
    const Svg planks = stroke("M-124 62H124M-124 94H124", kWood.dark, 3, 0.35);
    // The gold band is added after the clip because it is wider than the body, 264 against 248. It
    // spans 8 to 32 and hides the seam where either lid tucks in behind the body.
    return plastic(body, kWood, {8, 4, 0}) + clip(body, planks + straps(70, 130)) +
           plastic(box({0, 20}, {264, 24}, 12), kYellow, {4, 3, 3});
}

Svg chestLock() {
    return plastic(box({0, 34}, {58, 62}, 20), kYellow, {5, 3, 4}) +
           fill(circle({0, 28}, 10) + box({0, 41}, {9, 22}, 4), kInk);
}

Svg closedLid() {
    const Path lid = "M-124 12V-24C-124-70-96-92-56-92H56C96-92 124-70 124-24V12Z";
    return plastic(lid, kWood, {0, 4, 8}) + clip(lid, straps(-40, 120));
}

Svg openLid() {
    const Path lid = roundedPolygon({{-132, -122}, {132, -122}, {114, 14}, {-114, 14}}, 40);
    const Path lining = roundedPolygon({{-112, -104}, {112, -104}, {98, 14}, {-98, 14}}, 28);
    return plastic(lid, kYellow, {0, 4, 0}) + grown(lining, kYellow.dark, 2) +
           fill(lining, linear({{0, kWood.dark}, {1, kWood.base}})) +
           clip(lining, glow({0, 10}, 150, kYellow.light) + rays({0, 20}, 150, kWhite, 0.8, 16)) +
           sparkle({-66, -52}, 18) + sparkle({70, -70}, 13) + sparkle({44, -20}, 10);
}

}  // namespace

Svg heartPopIt() {
    constexpr double kRowHeight = 86;
    constexpr double kFirstRowY = -196;
    // Each row's bubbles from left to right: up (o), popped (.), or none.
    const std::vector<std::string> rows{"oo  oo", "o.oooo", "ooo.oo", "ooooo", "o.o", "o"};
    const Path shape = heart({}, 610);
    Svg stripes;
    Svg bubbles;
    // Rows are centred at -196, -110, -24, 62, 148 and 234, and each takes the tone of its own
    // index, so kRainbow needs at least as many tones as there are rows.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const double y = kFirstRowY + kRowHeight * row;
        const Tone& tone = kRainbow[row];
        // Each stripe runs on under the later ones; the first also reaches up to the lobes.
        stripes += fill(box({0, y - kRowHeight / 2 + (row == 0 ? 0 : 150)}, {620, 300}), tone.base);
        const double pitch = row == 0 ? 84 : 88;
        for (std::size_t i = 0; i < rows[row].size(); ++i) {
            // Centres a row on x = 0 whatever its length: five bubbles sit at -176, -88, 0, 88 and
            // 176. A space still takes up a place, which leaves the gap in the top row. The last
            // bubble is raised by 10 and drawn smaller to fit the heart's point.
            const Point centre{(i - (rows[row].size() - 1) / 2.0) * pitch, row + 1 == rows.size() ? y - 10 : y};
            if (rows[row][i] != ' ')
                bubbles += bubble(centre, row + 1 == rows.size() ? 30 : 37, tone, rows[row][i] == '.');
        }
    }
    // The purple copy lies 12 lower, so it shows below the white rim as the toy's thickness.
    const Svg rim = place({0, 12}, grown(shape, kPurple.dark, 14)) + grown(shape, kWhite, 14);
    return rim + clip(shape, stripes + stroke(shape, kInk, 12, 0.12)) + bubbles;
}

Svg popItEmblem() {
    const Path shape = box({}, {90, 90}, 20);
    Svg inside;
    int row = -1;
    for (const Tone& tone : {kRed, kYellow, kBlue}) {
        // The outer bands are 32 high so that, centred 29 from the middle, they reach the edges at
        // -45 and 45; a height of 29 would stop at 43.5.
        inside += fill(box({0, row * 29}, {90, row == 0 ? 29 : 32}), tone.base);
        for (int column = -1; column <= 1; ++column) inside += bubble(Point{column, row} * 28.5, 13, tone);
        ++row;
    }
    return grown(shape, kInk, 6.5) + grown(shape, kWhite, 4) + clip(shape, inside);
}

Svg waterSortEmblem() {
    return place({-50, 2}, smallTube({kRed, kYellow, kGreen}), 0.95, -9) + smallTube({kPink, kPink, kPink, kPink}) +
           place({50, 2}, smallTube({kGreen, kRed, kYellow}), 0.95, 9);
}

Svg tilePairEmblem() {
    const Svg tile = plastic(box({}, {76, 76}, 18), {kWhite, kPaper, kInk}, {4, 2.5, 0}) + emoji({}, "🦊", 66);
    return place({-45, 0}, tile, 1, -10) + place({45, 0}, tile, 1, 10) + star({0, -30}, 20);
}

Svg tangramEmblem() {
    const auto cell = [](Point centre, const Tone& tone) {
        return plastic(roundedPolygon(regularCorners(centre, 27, 6, 30), 4), tone, {0, 1.5, 0}) +
               bubble(centre, 18, tone);
    };
    const std::vector<std::pair<Point, Tone>> cells{
        {{0, -24}, kYellow}, {{-42, 0}, kBlue}, {{42, 0}, kGreen}, {{0, 24}, kPink}};
    // The outlines of all the cells are gathered and drawn under all the faces; outlining cell by
    // cell would lay one cell's border over its neighbour's face.
    Path outline;
    Svg faces;
    for (const auto& [centre, tone] : cells) {
        outline += polygon(regularCorners(centre, 27, 6, 30));
        faces += cell(centre, tone);
    }
    return place({}, grown(outline, kInk, 7) + grown(outline, kWhite, 4.5) + faces, 0.84);
}

Svg gameButton(Size size, const Tone& tone, const Svg& emblem, const std::string& name) {
    const double nameSize = size.y * 0.2;
    const double emblemHeight = size.y * 0.54;
    // The division by 100 relies on the emblem being 100 high. On a button 200 high the emblem is
    // scaled by 1.08 and raised by 29, and the name is 40 high and set 49 below the centre.
    return button({}, size, {.tone = tone, .radius = 32}) + place({0, -size.y * 0.145}, emblem, emblemHeight / 100) +
           text({0, size.y * 0.245}, name, {nameSize, tone.dark, kWhite, size.x - 36});
}

Svg emojiHead() {
    return fill(circle({0, 6}, 124), kYellow.dark) + fill(circle({}, 124), kYellow.dark) +
           fill(circle({}, 119),
                radial({{0, kYellow.light}, {0.6, kYellow.base}, {1, kOrange.base}}, {0.4, 0.3}, 0.8)) +
           place({-48, -92}, fill(ellipse({}, {26, 10}), kWhite, 0.8), 1, -26);
}

Svg rewardChest(bool open) {
    // The lid goes first so that the body covers its lower edge, and the lock goes last, over the
    // gold band.
    return shadow((open ? openLid() : closedLid()) + chestBody() + chestLock(), 4);
}

}  // namespace art
