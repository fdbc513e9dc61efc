#include "tools/levels/WaterMixer.h"

#include <algorithm>

#include "tools/levels/WaterSolver.h"

namespace water {
namespace {

constexpr int kStirsPerBall = 40;
constexpr int kEasingStirsPerBall = 100;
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

int countCasualWins(const std::vector<Tube>& tubes, int height) {
    Dice dice(1);
    int wins = 0;
    for (int game = 0; game < 100; ++game) wins += winsCasually(tubes, height, dice);
    return wins;
}

/// An empty tube, or one in which nearly a whole colour already lies together.
bool isDull(Tube tube, int height) {
    const int longestLayer = height <= 4 ? 2 : 3;
    if (tube.empty()) return true;
    while (!tube.empty() && tube.topRun() <= longestLayer) tube.pop();
    return !tube.empty();
}

/// Tall tubes with little free space cannot be won unless some balls already lie together.
int wantedLayers(const Shape& shape) {
    const bool isTight = shape.slack == 1;
    const int percent = shape.height <= 4 ? 88 : shape.height == 5 ? (isTight ? 72 : 82) : (isTight ? 66 : 76);
    return shape.balls() * percent / 100;
}

/// Hardly any random deal of a tight board can be won. So this starts from the won board and stirs it a ball or two
/// at a time, keeping only the changes after which it can still be won.
class Mixer {
public:
    Mixer(const Shape& wanted, unsigned seed) : shape(wanted), dice(seed) {}

    Entry make(int casualWins) { return written(eased(mixed(), casualWins)); }

private:
    std::vector<Tube> mixed() {
        for (;;) {
            std::vector<Tube> tubes = wonBoard();
            for (int stirs = 0; stirs < kStirsPerBall * shape.balls(); ++stirs) {
                if (auto next = improved(tubes)) tubes = std::move(*next);
                if (flaws(tubes) == 0) return tubes;
            }
        }
    }

    /// Stirs on, keeping the board as mixed as it is, until fewer of its paths are dead ends.
    std::vector<Tube> eased(std::vector<Tube> tubes, int wantedWins) {
        int wins = countCasualWins(withOpenTubes(tubes), shape.height);
        for (int stirs = 0; stirs < kEasingStirsPerBall * shape.balls() && wins < wantedWins; ++stirs) {
            const auto next = improved(tubes);
            const int nextWins = next ? countCasualWins(withOpenTubes(*next), shape.height) : -1;
            if (nextWins < wins) continue;
            tubes = *next;
            wins = nextWins;
        }
        return tubes;
    }

    /// The tubes after one stir, unless that adds a flaw or leaves no way to win.
    std::optional<std::vector<Tube>> improved(const std::vector<Tube>& tubes) {
        std::vector<Tube> next = stirred(tubes);
        if (next == tubes || flaws(next) > flaws(tubes) || !solve(withOpenTubes(next), shape.height))
            return std::nullopt;
        return next;
    }

    std::vector<Tube> wonBoard() const {
        std::vector<Tube> tubes(shape.filledTubes());
        for (int ball = 0; ball < shape.balls(); ++ball) {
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
        int dullTubes = 0;
        int fullTubes = 0;
        for (const Tube& tube : tubes) {
            dullTubes += isDull(tube, shape.height);
            fullTubes += tube.size() == shape.height;
        }
        const int missingLayers = std::max(0, wantedLayers(shape) - countLayers(tubes));
        const int missingFullTubes = std::max(0, shape.filledTubes() / 3 - fullTubes);
        return dullTubes + missingLayers + missingFullTubes;
    }

    std::vector<Tube> withOpenTubes(std::vector<Tube> tubes) const {
        tubes.resize(shape.boardTubes() - lockedTubeCount(shape.height));
        return tubes;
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
    Dice dice;
};

}  // namespace

Shape Shape::of(const Entry& entry) {
    const Level level(entry);
    return {level.maxStack, level.colorCount, level.indexBall - level.colorCount, level.lvlEmpty};
}

Rating Rating::of(const Entry& entry) {
    const Level level(entry);
    const std::vector<Tube> tubes = level.openTubes();
    return {.pours = static_cast<int>(solve(tubes, level.maxStack).value().size()),
            .casualWins = countCasualWins(tubes, level.maxStack)};
}

Entry mixLevel(const Shape& shape, int casualWins, unsigned seed) {
    return Mixer(shape, seed).make(casualWins);
}

}  // namespace water
