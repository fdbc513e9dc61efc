#pragma once

/// The drawing kit: glossy soft plastic, lit from the upper left. Include this header and you have it all:
///
///     baker/Catalog.h   how a picture gets its name and size
///     kit/Svg.h         paths, gradients, transforms, clips, shadows (y points down; things sit by their centre)
///     kit/Palette.h     the tones
///     kit/Text.h        outlined text and colour emoji
///     kit/Icons.h       icons
///     this file         the pieces that every screen shares

#include "art/baker/Catalog.h"
#include "art/kit/Icons.h"
#include "art/kit/Palette.h"
#include "art/kit/Svg.h"
#include "art/kit/Text.h"

namespace art {

// Plastic

struct Finish {
    double lip = 6;      ///< How far the darker underside shows below the shape.
    double outline = 3;  ///< Drawn outside the shape.
    double gloss = 5;    ///< The margin round the shine on the upper part; 0 for no shine.
};
/// Any path, or union of paths, as a piece of plastic.
Svg plastic(const Path& path, const Tone& tone, const Finish& finish = {});
/// The slanted white highlight of a ball with this centre and radius.
Svg glint(Point centre, double radius);
/// A shiny ball.
Svg ball(Point centre, double radius, const Tone& tone);
/// A pop-it bubble, standing up or pressed in. `radius` includes its rim: 38 fills a picture of 76 x 76.
Svg bubble(Point centre, double radius, const Tone& tone, bool popped = false);

// Controls. Each stays inside its `size`, lip and shadow included, so it may be as large as its picture.

/// A corner radius that makes a square button round and a wide one a pill.
inline constexpr double kRound = 1000;

/// What a button shows, in a row that is fitted to its face: video mark, icon, caption, art. All are optional.
struct ButtonStyle {
    Tone tone = kGreen;
    Icon icon = Icon::kNone;
    std::string caption;
    bool video = false;  ///< Set on whatever starts a video.
    Svg art;             ///< A drawing of your own, 100 units square round the origin: `coin({0, 0}, 48)`.
    double radius = 0;   ///< Of the corners; 0 picks the usual one.
};
Svg button(Point centre, Size size, const ButtonStyle& style);
/// Adds a picture that is one button, with `padding` of clear tap area on each side.
void addButton(Catalog& catalog, const std::string& name, Size size, const ButtonStyle& style, Size padding = {});

/// A popup's board: a plastic frame round `inside`, which begins about 30 units in from the edges.
Svg panel(Point centre, Size size, const Tone& frame = kPurple, const Paint& inside = kPaper);
/// A title banner with folded tails; `title` may be empty.
Svg ribbon(Point centre, Size size, const std::string& title, const Tone& tone = kPink);
/// The pill behind a counter's label. Every balance stands on one, with its token over an end: this tone under a
/// dark label, `kNightPill` under a light one.
Svg counterPill(Point centre, Size size, const Tone& tone = kSnow);
inline const Tone kNightPill{kNight.base, kNight.dark, kPurple.base};

// Tokens

Svg coin(Point centre, double radius);
Svg gem(Point centre, double radius, const Tone& tone = kPink);
Svg star(Point centre, double radius, const Tone& tone = kYellow);
/// A four-pointed twinkle.
Svg sparkle(Point centre, double radius, const Color& color = kWhite);
/// The mark of whatever starts a video, `width` wide and 0.8 of that high, outlined to suit the tone below it.
Svg videoMark(Point centre, double width, const Tone& below = kOrange);
/// Two eyes, cheeks and a smile, `width` across, to bring a thing to life.
Svg smile(Point centre, double width);
/// A gloved hand that points straight up with its fingertip at `tip`; turn it with `place`. It reaches `length` down,
/// 0.3 `length` to the left and 0.5 to the right.
Svg hand(Point tip, double length);

// Backgrounds

/// A vertical gradient with faint bubbles and twinkles, from the top-left corner of a picture of `size`.
Svg backdrop(Size size, const Color& top, const Color& bottom, double decorOpacity = 0.12);
/// A soft round light.
Svg glow(Point centre, double radius, const Color& color = kWhite, double opacity = 1);
/// A sunburst that fades out towards `radius`.
Svg rays(Point centre, double radius, const Color& color = kWhite, double opacity = 0.6, int count = 12);
/// `count` points spread evenly, but in no visible order, over a picture of `size`; the same on every run.
std::vector<Point> scatter(Size size, int count);

}  // namespace art
