#pragma once

/// How a pop-it toy is put together. Its origin is the middle of its bubbles, as in the sketches of the board table.

#include "Classes/PopItTable.h"
#include "art/kit/Kit.h"

namespace art {

inline const std::vector<Tone> kSixColours{kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
inline const Tone kCream = {"#fff9e6", "#ffe3ad", "#c9975a"};
inline const Tone kCocoa = {"#b57b52", "#86502f", "#4f2a17"};
inline const Tone kLime = toneOf("#a9e040");
inline const Tone kLeaf = toneOf("#2fa84f");
inline const Tone kRose = {"#ffdcee", "#ffa6d3", "#d9629f"};
inline const Tone kLilac = {"#ecdcff", "#c7a4ff", "#8a5fd0"};
inline const Tone kSky = {"#dcf5ff", "#96dcff", "#3f9bd6"};
inline const Tone kMint = {"#dcfff0", "#8fecc6", "#38ab82"};

/// Pieces of soft plastic, later ones on top, inside one white rim.
class Toy {
public:
    /// `tones` holds one tone for each band of the board.
    Toy(const popit::Board& board, std::vector<Tone> tones);

    /// Adds a piece. It may be a union of paths.
    Toy& piece(const Path& path, const Tone& tone);
    /// Adds a piece and its mirror image.
    Toy& pair(const Path& path, const Tone& tone);
    /// Adds a piece that follows a line.
    Toy& limb(const Path& line, double width, const Tone& tone);
    Toy& limbs(const Path& line, double width, const Tone& tone);

    enum class Stripes { kAcross, kUpright };
    /// Adds a piece striped in the tones of these bands, each stripe under its own bubbles. None stands for all.
    Toy& striped(const Path& path, std::vector<int> bands = {}, Stripes direction = Stripes::kAcross);
    /// Colours the part of the last piece that lies within `area`.
    Toy& inlay(const Path& area, const Tone& tone);
    /// Draws on the last piece, without going over its edge.
    Toy& print(const Svg& drawing);
    /// Draws over all pieces so far.
    Toy& paint(const Svg& drawing);

    /// Where the bubbles of a band stand.
    std::vector<Point> spots(int band) const;

    /// The white rim and all within it, in one colour.
    Svg outline(const Color& color) const;
    Svg body() const;
    Svg bubbles() const;

private:
    struct Piece {
        Svg drawn() const;
        Svg grownBy(double margin, const Color& color) const;

        Path path;
        Tone tone;
        double lineWidth = 0;  ///< Set if the path is a line to follow rather than a shape to fill.
        bool isPaired = false;
        Svg printed;
        Svg stripedEdge;
        Svg paintedOver;
    };

    const popit::Board& board_;
    std::vector<Tone> tones_;
    std::vector<Piece> pieces_;
};

/// A static object of this class supplies the toy that the board table names `drawing`.
struct ToyDesign {
    ToyDesign(std::string drawing, std::vector<Tone> bandTones, std::function<void(Toy&)> mouldToy);
    /// The design of this name; it throws if there is none.
    static const ToyDesign& named(const std::string& drawing);

    std::vector<Tone> tones;
    std::function<void(Toy&)> mould;
};

/// A closed shape from its right half, which starts and ends on x = 0 and is written in absolute M, L, Q and C.
Path symmetric(const Path& rightHalf);
/// A round shape with `count` bumps that reach out to `radii`.
Path scalloped(Point centre, Size radii, int count, double depth, double degrees = 0);
/// A pointed leaf.
Path leaf(Point stalk, Point tip, double width);

/// A dark, shiny eye.
Svg eye(Point centre, double radius);
/// An eye with its white.
Svg roundEye(Point centre, double radius);
Svg cheek(Point centre, double radius);
/// An open, smiling mouth that hangs from `top`.
Svg grin(Point top, double width);
/// A line of a face.
Svg inkLine(const Path& line, double width = 8);

}  // namespace art
