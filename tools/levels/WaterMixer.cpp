#include "tools/levels/WaterMixer.h"

#include <algorithm>

#include "tools/levels/WaterSolver.h"

namespace water {
namespace {

constexpr int kTries = 12;
constexpr int kStirsPerBall = 40;
constexpr int kCasualPatience = 80;

bool winsCasually(std::vector<Tube> tubes, int height, Dice& dice) {
    std::vector<Pour> pours;
    std::vector<Pour> joins;
    for (int turn = 0; turn < kCasualPatience; ++turn) {
        listPours(tubes, height, pours);
        if (pours.empty()) break;
        joins.clear();
        std::ranges::copy_if(pours, std::back_inserter(joins), [&](Pour move) {
            return !tubes[move.to].empty() && tubes[move.to].size() + tubes[move.from].topRun() <= height;
        });
        const Pour move = dice.pick(joins.empty() ? pours : joins);
        pour(tubes[move.from], tubes[move.to], height);
    }
    return isWon(tubes, height);
}

/// Tall tubes with little free space cannot be won unless some balls already lie together.
int wantedLayers(const Shape& shape) {
    const bool isTight = shape.slack == 1;
    const int percent = shape.height <= 4 ? 88 : shape.height == 5 ? (isTight ? 72 : 82) : (isTight ? 66 : 76);
    return shape.height * shape.colors * percent / 100;
}

/// Hardly any random deal of a tight board can be won. So this starts from the won board and stirs it a ball or two
/// at a time, keeping only the changes after which it can still be won.
class Mixer {
public:
    Mixer(const Shape& wanted, Dice& source) : shape(wanted), dice(source) {}

    Entry mix() {
        for (;;) {
            std::vector<Tube> tubes = wonBoard();
            for (int stirs = 0; stirs < kStirsPerBall * shape.height * shape.colors; ++stirs) {
                std::vector<Tube> next = stirred(tubes);
                if (flaws(next) > flaws(tubes) || next == tubes || !canBeWon(next)) continue;
                tubes = std::move(next);
                if (flaws(tubes) == 0) return written(tubes);
            }
        }
    }

private:
    std::vector<Tube> wonBoard() const {
        std::vector<Tube> tubes(shape.filledTubes());
        for (int ball = 0; ball < shape.colors * shape.height; ++ball) {
            tubes[ball / shape.height].push(ball / shape.height);
        }
        return tubes;
    }

    /// Moves a ball from anywhere in one tube to anywhere in another, in exchange for one unless there is room.
    std::vector<Tube> stirred(std::vector<Tube> tubes) {
        Tube& from = dice.pick(tubes);
        Tube& to = dice.pick(tubes);
        if (from.empty()) return tubes;
        const int fromSlot = dice.below(from.size());
        const int ball = take(from, fromSlot);
        const int toSlot = dice.below(std::min(to.size() + 1, shape.height));
        if (to.size() == shape.height) insert(from, fromSlot, take(to, toSlot));
        insert(to, toSlot, ball);
        return tubes;
    }

    static int take(Tube& tube, int slot) {
        const int top = tube.pop();
        if (slot == tube.size()) return top;
        const int ball = take(tube, slot);
        tube.push(top);
        return ball;
    }

    static void insert(Tube& tube, int slot, int ball) {
        if (slot == tube.size()) return tube.push(ball);
        const int top = tube.pop();
        insert(tube, slot, ball);
        tube.push(top);
    }

    /// How far the tubes are from making a good level. With none empty, any free space is spread over several.
    int flaws(const std::vector<Tube>& tubes) const {
        const auto isDull = [&](const Tube& tube) {
            return tube.empty() || tube.topRun() >= std::max(3, shape.height - 1);
        };
        const auto isFull = [&](const Tube& tube) { return tube.size() == shape.height; };
        const int fullTubes = static_cast<int>(std::ranges::count_if(tubes, isFull));
        return std::max(0, wantedLayers(shape) - countLayers(tubes)) +
               std::max(0, shape.filledTubes() / 3 - fullTubes) +
               static_cast<int>(std::ranges::count_if(tubes, isDull));
    }

    bool canBeWon(std::vector<Tube> tubes) const {
        tubes.resize(shape.boardTubes() - lockedTubeCount(shape.height));
        return solve(tubes, shape.height).has_value();
    }

    /// Puts the tubes in a random order and numbers the colours as they first appear.
    Entry written(std::vector<Tube> tubes) {
        for (std::size_t left = tubes.size(); left > 1; --left) std::swap(tubes[left - 1], tubes[dice.below(left)]);
        std::vector<char> names(shape.colors);
        char nextName = shape.usesLetters() ? 'a' : '0';
        Entry entry{.lvlEmpty = shape.ownEmpty};
        for (const Tube& tube : tubes) {
            std::string& text = entry.tubeStr.emplace_back();
            for (int slot = 0; slot < tube.size(); ++slot) {
                char& name = names[tube[slot]];
                if (!name) name = nextName++;
                text += name;
            }
        }
        return entry;
    }

    Shape shape;
    Dice& dice;
};

}  // namespace

Shape Shape::of(const Entry& entry) {
    const Level level(entry);
    return {level.maxStack, level.colorCount, level.indexBall - level.colorCount, level.lvlEmpty};
}

Rating Rating::of(const Entry& entry) {
    const Level level(entry);
    const std::vector<Tube> tubes = level.openTubes();
    Rating rating{.pours = static_cast<int>(solve(tubes, level.maxStack).value().size())};
    Dice dice(1);
    for (int game = 0; game < 100; ++game) rating.casualWins += winsCasually(tubes, level.maxStack, dice);
    return rating;
}

Entry mixLevel(const Shape& shape, int casualWins, unsigned seed) {
    Dice dice(seed);
    Entry best;
    int bestWins = -1;
    for (int tries = 0; tries < kTries && bestWins < casualWins; ++tries) {
        Entry entry = Mixer(shape, dice).mix();
        const int wins = Rating::of(entry).casualWins;
        if (wins <= bestWins) continue;
        best = std::move(entry);
        bestWins = wins;
    }
    return best;
}

}  // namespace water
