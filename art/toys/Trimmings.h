#pragma once

/// What the families of toys share: materials, faces and finery.

#include <functional>

#include "art/kit/Kit.h"

namespace art::toys {

using Tones = std::vector<Tone>;

inline const Tone kGold{"#fff6b0", "#ffc928", "#a96a08"};
inline const Tone kSilver{"#ffffff", "#c9d1e8", "#646c96"};
inline const Tone kPearl{"#ffffff", "#f6f1ff", "#8f7fc4"};
inline const Tone kCoal{"#6f6a9c", "#3d3866", "#1d1840"};
inline const Tone kMint{"#d2ffe9", "#7cebbd", "#2a9e7c"};
inline const Tone kSky{"#d6f4ff", "#8ad8ff", "#3689cf"};
inline const Tone kLilac{"#efdfff", "#c6a0ff", "#7d51c9"};
inline const Tone kRose{"#ffe3f1", "#ffa6d2", "#d2508f"};
inline const Tone kCream{"#fffbe6", "#ffe9ad", "#c9953f"};
inline const Tone kDough{"#ffdf9e", "#f4ad55", "#a8621f"};
inline const Tones kBrights(kRainbow.begin(), kRainbow.end() - 1);

/// The tone of member `index` of a series, starting over when the tones run out.
const Tone& cycle(const Tones& tones, int index);

// Arrangements

/// The drawing turned about the origin.
Svg turned(double degrees, const Svg& drawing);
/// `count` drawings, each turned one step further round the origin.
Svg around(int count, const std::function<Svg(int index)>& drawing);
Svg around(int count, const Svg& drawing);
/// The union of equal circles.
Path circles(const std::vector<Point>& centres, double radius);

// Materials

/// A small piece of plastic: an ear, a fin, a leaf.
Svg piece(const Path& path, const Tone& tone);
/// The main piece of a toy, with `pattern` printed on it.
Svg shell(const Path& path, const Tone& tone, const Svg& pattern = "");
/// Something plump and soft, with `pattern` printed on it.
Svg plump(const Path& path, const Tone& tone, const Svg& pattern = "");
/// An outlined line: a stalk, a tail, an arm.
Svg cord(const Path& line, const Tone& tone, double width);
/// Patterns that cover a whole toy.
Svg glitter();
Svg galaxy();
Svg goldLeaf();
Svg shimmer(const Tones& tones);

// Faces

enum class Mood { kHappy, kWink, kSleepy, kKitten, kCool, kStarry };
Svg face(Point centre, double width, Mood mood = Mood::kHappy);
/// One shiny dark eye.
Svg eye(Point centre, double radius);
/// The same, in a white ball.
Svg googlyEye(Point centre, double radius, const Color& outline = kInk);
Svg blush(Point centre, double radius);

// Finery

/// A round cut stone in a gold setting.
Svg jewel(Point centre, double radius, const Tone& tone);
/// Stands on `base`, `width` wide.
Svg crown(Point base, double width, double degrees = 0);
Svg bow(Point centre, double width, const Tone& tone, double degrees = 0);
/// Grows from `root`, `degrees` from straight up.
Svg leaf(Point root, double length, double degrees, const Tone& tone = kGreen);
Svg horn(Point root, double length, double degrees = 0);
/// A feathered wing that spreads up and to the right of `root`.
Svg wing(Point root, double length, const Tone& tone, double degrees = 0);
/// Outlined twinkles, from large to small, that show on any ground.
Svg twinkles(const std::vector<Point>& spots);
/// Sugar strands of every colour.
Svg sprinkles(const std::vector<Point>& spots);

}  // namespace art::toys
