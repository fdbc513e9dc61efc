/*
 * Builds a toy as a list of pieces and turns that list into drawings. Each design enters itself in
 * a table by name when it is constructed, and keeps a function that fills a Toy through chained
 * calls. Some calls add a piece, while inlay, print and paint work on the latest one, so a piece
 * must come first and call order sets both the stacking and what is decorated. Stripes and bubbles
 * take their places from the same board, which the toy refers to and which must outlive it.
 */
#include "art/popit/Toy.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

constexpr double kEdge = 4;
constexpr double kRim = 13;
constexpr double kFar = 500;
constexpr Point kBevel{5, 8};

}  // namespace

Toy::Toy(const popit::Board& board, std::vector<Tone> tones) : board_(board), tones_(std::move(tones)) {}

Toy& Toy::piece(const Path& path, const Tone& tone) {
    pieces_.push_back({.path = path, .tone = tone});
    return *this;
}

Toy& Toy::pair(const Path& path, const Tone& tone) {
    piece(path, tone).pieces_.back().isPaired = true;
    return *this;
}

Toy& Toy::limb(const Path& line, double width, const Tone& tone) {
    piece(line, tone).pieces_.back().lineWidth = width;
    return *this;
}

Toy& Toy::limbs(const Path& line, double width, const Tone& tone) {
    limb(line, width, tone).pieces_.back().isPaired = true;
    return *this;
}

Toy& Toy::striped(const Path& path, std::vector<int> bands, Stripes direction) {
    if (bands.empty()) {
        bands.resize(tones_.size());
        std::iota(bands.begin(), bands.end(), 0);
    }
    const auto along = direction == Stripes::kAcross ? &Point::y : &Point::x;
    // Each band listed needs at least one bubble, as an empty list has no smallest member.
    const auto start = [&](int band) { return std::ranges::min(spots(band), {}, along).*along; };
    const auto end = [&](int band) { return std::ranges::max(spots(band), {}, along).*along; };
    std::ranges::sort(bands, {}, start);

    piece(path, tones_.at(bands.front()));
    for (std::size_t i = 1; i < bands.size(); ++i) {
        Point centre;
        // With the last bubble of one band at -60 and the first of the next at 20, the join falls
        // at -20 and the box spans -20 to 980. Each stripe thus covers all that follows its join,
        // which is why the bands must be sorted first.
        centre.*along = (end(bands[i - 1]) + start(bands[i])) / 2 + kFar;
        const Path fromHereOn = box(centre, {2 * kFar, 2 * kFar});
        const Tone& tone = tones_.at(bands[i]);
        print(fill(fromHereOn, tone.base));
        pieces_.back().stripedEdge += clip(fromHereOn, grown(path, tone.dark, kEdge));
    }
    return *this;
}

Toy& Toy::inlay(const Path& area, const Tone& tone) {
    return print(fade(0.55, grown(area, tone.dark, 3)) + fill(area, tone.base));
}

Toy& Toy::print(const Svg& drawing) {
    pieces_.back().printed += drawing;
    return *this;
}

Toy& Toy::paint(const Svg& drawing) {
    // This is neither clipped nor mirrored, even on a pair, and pieces added later can cover it.
    pieces_.back().paintedOver += drawing;
    return *this;
}

std::vector<Point> Toy::spots(int band) const {
    std::vector<Point> found;
    for (const popit::Bubble& bubble : board_.bubbles) {
        if (bubble.band != band) continue;
        // Board heights grow upwards and drawing heights downwards, so y is turned over: with the
        // middle at (100, 200), a bubble at (130, 260) lands at (30, -60).
        found.emplace_back(bubble.position.x - board_.middle.x, board_.middle.y - bubble.position.y);
    }
    return found;
}

Svg Toy::Piece::grownBy(double margin, const Color& color) const {
    const Svg one = lineWidth > 0 ? stroke(path, color, lineWidth + 2 * margin) : grown(path, color, margin);
    return isPaired ? twice(one) : one;
}

Svg Toy::Piece::drawn() const {
    Svg surface;
    if (lineWidth > 0) {
        // A limb 18 wide gets a core of 12, but one 9 wide gets 4.5 rather than 3, so thin lines
        // keep a core of half their width.
        surface = stroke(path, mix(tone.base, tone.light, 0.7), lineWidth) +
                  place({0, 2}, stroke(path, tone.base, std::max(lineWidth - 6, lineWidth / 2)));
    } else {
        // Shifted copies light one edge and shade the other without tracing the seams of a union.
        const Svg face = fill(path, tone.base) + printed;
        const Svg shaded = face + fill(path, kInk, 0.16) + clipShifted(path, -kBevel, face);
        surface = clip(path, face + fill(path, kWhite, 0.42) + clipShifted(path, kBevel, shaded));
    }
    return grownBy(kEdge, tone.dark) + stripedEdge + (isPaired ? twice(surface) : surface) + paintedOver;
}

Svg Toy::outline(const Color& color) const {
    Svg shape;
    for (const Piece& part : pieces_) shape += part.grownBy(kRim, color);
    return shape;
}

Svg Toy::body() const {
    // The rims of all pieces go down before any piece, so white shows round the toy as a whole and
    // not where pieces overlap.
    Svg drawing = place({0, 9}, outline(kLilac.dark)) + outline(kWhite);
    for (const Piece& part : pieces_) drawing += part.drawn();
    return drawing;
}

Svg Toy::bubbles() const {
    Svg drawing;
    for (int band = 0; band < std::ssize(tones_); ++band) {
        for (const Point spot : spots(band)) drawing += bubble(spot, 38, tones_[band]);
    }
    return drawing;
}

namespace {

std::map<std::string, const ToyDesign*>& designsByName() {
    // A local static is built at first use, so designs in other files can enter themselves in
    // whatever order their static objects are constructed.
    static std::map<std::string, const ToyDesign*> designs;
    return designs;
}

}  // namespace

ToyDesign::ToyDesign(std::string drawing, std::vector<Tone> bandTones, std::function<void(Toy&)> mouldToy)
    : tones(std::move(bandTones)), mould(std::move(mouldToy)) {
    if (!designsByName().emplace(std::move(drawing), this).second) throw std::logic_error("two toys of one name");
}

const ToyDesign& ToyDesign::named(const std::string& drawing) {
    const auto design = designsByName().find(drawing);
    if (design == designsByName().end()) throw std::runtime_error("no pop-it toy is named " + drawing);
    return *design->second;
}

Path symmetric(const Path& rightHalf) {
    // The way back takes the segments in reverse, each from its end through its controls to where it began.
    std::istringstream words(rightHalf);
    Path wayBack;
    Point start;
    for (char command = 0; words >> command;) {
        Path controls;
        for (int i = command == 'C' ? 2 : command == 'Q' ? 1 : 0; i > 0; --i) {
            Point control;
            words >> control.x >> control.y;
            controls = cat(Point{-control.x, control.y}, " ", controls);
        }
        // For M0 -10L5 0L0 10 the first L gives a line back to (0, -10), and the second puts a
        // line to (-5, 0) in front of it.
        if (command != 'M') wayBack = cat(std::string(1, command), controls, Point{-start.x, start.y}, wayBack);
        words >> start.x >> start.y;
    }
    return rightHalf + wayBack + "Z";
}

Path scalloped(Point centre, Size radii, int count, double depth, double degrees) {
    const double step = 360.0 / count;
    const auto at = [&](double bump, double reach) {
        return centre + polar(1, degrees + bump * step) * (radii + Size{reach, reach});
    };
    Path path = cat("M", at(-0.5, -depth));
    for (int i = 0; i < count; ++i) {
        // Halfway along a bump the two ends weigh 1/8 each and the two controls 3/8 each, so
        // -depth / 4 and +depth / 4 cancel and the top comes out at about radii.
        path += cat("C", at(i - 0.4, depth / 3), " ", at(i + 0.4, depth / 3), " ", at(i + 0.5, -depth));
    }
    return path + "Z";
}

Path leaf(Point stalk, Point tip, double width) {
    const Point way = tip - stalk;
    // A cubic bulges three quarters as far as its two controls, and 0.67 x 0.75 is about a half,
    // so both sides together give the width. Stalk and tip must differ, or the length divided by
    // is zero.
    const Point side = Point{way.y, -way.x} * (width * 0.67 / std::hypot(way.x, way.y));
    const Point low = stalk + way * 0.15;
    const Point high = stalk + way * 0.7;
    return cat("M", stalk, "C", low + side, " ", high + side, " ", tip, "C", high - side, " ", low - side, " ", stalk,
               "Z");
}

Svg eye(Point centre, double radius) {
    return place(centre,
                 fill(ellipse({}, {1, 1.15}), kInk) + fill(circle({-0.3, -0.42}, 0.4), kWhite) +
                     fill(circle({0.35, 0.45}, 0.18), kWhite, 0.8),
                 radius);
}

Svg roundEye(Point centre, double radius) {
    return grown(circle(centre, radius), kInk, 3) + fill(circle(centre, radius), kWhite) +
           eye(centre + Point{0, radius * 0.1}, radius * 0.56);
}

Svg cheek(Point centre, double radius) {
    return fill(ellipse(centre, {radius, radius * 0.65}), mix(kPink.base, kPink.light, 0.55), 0.9);
}

Svg grin(Point top, double width) {
    const Path mouth = "M-50 0Q0 12 50 0C46 66-46 66-50 0Z";
    // The mouth is drawn 100 wide, hence the division. Its ink edge scales too, from 3 to 2.76 at
    // a width of 92.
    return place(top, grown(mouth, kInk, 3) + clip(mouth, fill(ellipse({0, 50}, {30, 22}), kRed.light)), width / 100);
}

Svg inkLine(const Path& line, double width) {
    return stroke(line, kInk, width);
}

}  // namespace art
