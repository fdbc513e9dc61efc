#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

/// The rules and the levels of the water-sort game. Nothing here needs a screen.
namespace water {

/// The tallest tube holds this many balls.
inline constexpr int kMaxHeight = 6;
/// Levels of up to this many colours are written in digits from '0', larger ones in letters from 'a'.
inline constexpr int kMaxDigitColors = 9;

/// The balls in one tube as colour indices; slot 0 is the bottom.
class Tube {
public:
    int size() const { return count; }
    bool empty() const { return count == 0; }
    /// The colour in a slot below `size()`.
    int operator[](int slot) const { return balls[slot]; }
    /// The colour of the top ball of a tube that is not empty.
    int top() const { return balls[count - 1]; }
    /// How many balls of one colour lie together on top; 0 in an empty tube.
    int topRun() const;

    /// Lays a ball on top of a tube that holds fewer than `kMaxHeight`.
    void push(int color) { balls[count++] = static_cast<std::uint8_t>(color); }
    /// Takes the top ball off a tube that is not empty and returns its colour.
    int pop();

    bool operator==(const Tube&) const = default;

private:
    std::array<std::uint8_t, kMaxHeight> balls{};
    std::uint8_t count = 0;
};

/// Whether the tube is full and of one colour. Such a tube is out of play.
bool isComplete(const Tube& tube, int maxStack);
/// Whether every tube is either complete or empty.
bool isWon(std::span<const Tube> tubes, int maxStack);

/// How many balls a pour between two different tubes moves: as much of the source's top run as fits, onto the same
/// colour or into an empty tube. 0 means that the pour is refused.
int ballsToPour(const Tube& from, const Tube& to, int maxStack);
/// Makes that pour and returns the number of balls moved.
int pour(Tube& from, Tube& to, int maxStack);

/// How many of a board's last tubes start locked: 1 at tube heights 3 and 4, 2 at 5 and 6.
int lockedTubeCount(int maxStack);
/// How many empty tubes, the locked ones included, every board of this height has besides the level's own.
int extraTubeCount(int maxStack);

/// The top-right corner of each tube in design units, row by row from the top left. Empty for more than 18 tubes.
std::vector<engine::Vec2> tubeLayout(int tubeCount, int maxStack);

/// A level as it is written down.
struct Entry {
    auto operator<=>(const Entry&) const = default;

    std::vector<std::string> tubeStr;  ///< One string per filled tube, one character per ball, bottom ball first.
    int lvlEmpty = 0;                  ///< Empty tubes of the level's own.
};

/// A board as it starts. The filled tubes come first and the locked ones last.
struct Level : Entry {
    Level() = default;
    /// Sets up the board of a well-formed entry, its tubes in the entry's order.
    explicit Level(Entry entry);

    /// The starting contents of all `index` tubes.
    std::vector<Tube> tubes() const;
    /// The same without the tubes that start locked.
    std::vector<Tube> openTubes() const;

    int indexBall = 0;                                   ///< Filled tubes.
    int index = 0;                                       ///< All tubes.
    int maxStack = 0;                                    ///< Tube height in balls.
    int colorCount = 0;                                  ///< Colours, and so the tubes to complete.
    std::vector<int> ballCount;                          ///< Balls in each of the `index` tubes.
    std::vector<std::array<int, kMaxHeight>> ballColor;  ///< Colour index by tube and slot; 0 in a free slot.
    std::vector<engine::Vec2> tubePos;                   ///< The `tubeLayout`, not yet scaled to the window.
};

}  // namespace water
