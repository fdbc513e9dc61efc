// The splash and the main menu.

#include "art/shared/Motifs.h"

namespace art {
namespace {

const Color kSkyTop = "#57c7ff";
const Color kSkyBottom = "#b48cff";

/// The game's name in bouncing rainbow letters, about 690 x 220.
Svg logo() {
    constexpr double kEm = 176;
    constexpr double kSpacing = 13;
    const std::string name = "Brisquel";
    double x = kSpacing / 2;
    for (const char letter : name) x -= (textWidth({letter}, kEm) + kSpacing) / 2;

    Svg rim;
    Svg outline;
    Svg faces;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const double width = textWidth({name[i]}, kEm);
        const Path letter = textPath({}, {name[i]}, kEm);
        const double across = x + width / 2;
        const auto arched = [&](const Svg& drawing) {
            return place({across, across * across / 3600 - 22}, drawing, 1, across / 42 + (i % 2 ? 2 : -2));
        };
        const Tone& tone = kRainbow[i % kRainbow.size()];
        rim += arched(grown(letter, kWhite, 28) + place({0, 11}, grown(letter, kWhite, 28)));
        outline += arched(grown(letter, kInk, 19) + place({0, 11}, grown(letter, kInk, 19)));
        faces += arched(plastic(letter, {tone.light, tone.base, tone.base}, {0, 3.5, 3}));
        x += width + kSpacing;
    }
    return shadow(rim) + outline + faces;
}

Svg spinner() {
    Path body = circle({}, 44);
    Svg weights;
    int arm = 0;
    for (const Tone& tone : {kRed, kYellow, kBlue}) {
        const double angle = 120 * arm++;
        body += circle(polar(60, angle), 36) +
                polygon({polar(40, angle - 60), polar(60, angle - 24), polar(60, angle + 24), polar(40, angle + 60)});
        weights += bubble(polar(60, angle), 27, tone);
    }
    return plastic(body, kGreen, {6, 3, 0}) + weights + fill(circle({}, 20), kGreen.dark) + ball({}, 17, kSnow);
}

Svg happyStar(double radius) {
    return star({}, radius) + smile({0, radius * 0.08}, radius * 0.78);
}

/// The heart and its friends, who leave room between them for the play button.
Svg toys() {
    const Svg friends = place({-284, 112}, spinner(), 0.84, -14) + place({286, 104}, happyStar(80), 1, 14);
    const Svg twinkles = sparkle({-346, -180}, 24) + sparkle({-352, -40}, 13, kYellow.light) +
                         sparkle({350, -130}, 20) + sparkle({334, -232}, 14, kYellow.light) + sparkle({-176, 232}, 15) +
                         sparkle({180, 236}, 18);
    return shadow(place({0, 32}, heartPopIt(), 0.89) + friends, 7) + twinkles;
}

/// Rolling bands of colour that fill a picture of `size` from about `top` down.
Svg waves(Size size, double top) {
    Svg bands;
    int index = 0;
    for (const Color& color : {Color("#ffffff"), kPink.light, kYellow.light, kGreen.light, kBlue.light}) {
        const double y = top + (size.y - top) * index / 5.5;
        const double swell = index++ % 2 ? 20 : -20;
        bands += fill(cat("M0 ", y, "q96 ", swell, " 192 0t192 0t192 0t192 0V", size.y, "H0Z"), color);
    }
    return bands;
}

/// It is stretched to the frame, by up to 1.6, so it has only shapes that do not show it.
Svg menuBackground(Size size) {
    return fill(box(size / 2, size), linear({{0, kSkyTop}, {1, kSkyBottom}})) +
           place({384, 440}, stretch({1, 0.7}, rays({}, 900, kWhite, 0.26, 14) + glow({}, 470, kWhite, 0.55))) +
           waves(size, 900);
}

/// The splash is enlarged until only the middle 580 x 1210 shows on a tall phone.
Svg splash(Size size) {
    const Point middle = size / 2;
    return backdrop(size, kSkyTop, kSkyBottom, 0.16) + rays(middle, 760, kWhite, 0.3, 14) +
           glow(middle, 420, kWhite, 0.6) + waves(size, 1160) + place(middle + Point{0, 50}, toys(), 0.74) +
           place(middle - Point{0, 290}, logo(), 0.77) +
           text(middle + Point{0, 350}, "Pop!  Trade!  Play!", {54, kInk});
}

Svg playButton() {
    const Size size{390, 160};
    const Svg halo = shadow(fill(box({0, -2}, {396, 160}, kRound), kWhite), 3);
    return halo + button({0, 1}, size, {.icon = Icon::kPlay, .caption = "PLAY", .radius = kRound});
}

/// Sits lower than its picture's centre, clear of the two game buttons that flank its ribbon.
Svg miniGamePanel() {
    return panel({0, 30}, {764, 298}) + ribbon({0, -118}, {380, 88}, "Mini Games");
}

const Collection kMenu([](Catalog& catalog) {
    constexpr Size kSplash{768, 1366};
    constexpr Size kBackground{768, 1024};
    catalog.picture("LaunchScreenBackground.png", kSplash, splash(kSplash));
    catalog.picture("m_bg.png", kBackground, menuBackground(kBackground));
    catalog.centred("m_board.png", {768, 680}, toys());
    // Raised within its picture, or on a phone it would hide the lobes of the heart.
    catalog.centred("title.png", {768, 480}, place({0, -112}, logo()));
    catalog.centred("play_game_0.png", {410, 184}, playButton());

    constexpr Size kSideButton{152, 156};
    constexpr Size kPanelButton{330, 200};
    catalog.centred("mini_game_icon.png", kSideButton, gameButton(kSideButton, kPurple, tangramEmblem(), "Puzzle"));
    catalog.centred("mini_game_panel.png", {768, 370}, miniGamePanel());
    catalog.centred("mini_game_1.png", kPanelButton, gameButton(kPanelButton, kBlue, waterSortEmblem(), "Water Sort"));
    catalog.centred("mini_game_2.png", kPanelButton, gameButton(kPanelButton, kOrange, tilePairEmblem(), "Tile Pair"));

    constexpr Size kTopButton{100, 100};
    addButton(catalog, "ms_more_game_button.png", kTopButton, {.tone = kOrange, .icon = Icon::kGrid});
    addButton(catalog, "ms_rateus_button.png", kTopButton, {.tone = kPink, .icon = Icon::kStar});
    addButton(catalog, "ms_sound_on_button.png", kTopButton, {.tone = kGreen, .icon = Icon::kSoundOn});
    addButton(catalog, "ms_sound_off_button.png", kTopButton, {.tone = kGrey, .icon = Icon::kSoundOff});
});

}  // namespace
}  // namespace art
