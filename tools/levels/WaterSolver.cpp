/*
 * Finds a way to win by expanding positions in order of cost, the pours made plus twice the pours
 * still needed at least. Search keeps one working board: it loads a stored position into it,
 * applies each pour from listPours(), stores the result if its fingerprint is new, and loads the
 * position again before the next pour. Parent links then lead back from the won position to the
 * start.
 */
#include "tools/levels/WaterSolver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <queue>
#include <unordered_set>

namespace water {
namespace {

/// The same for positions that differ only in the order of their tubes.
std::uint64_t fingerprint(std::span<const Tube> tubes) {
    std::uint64_t sum = 0;
    for (const Tube& tube : tubes) {
        // The leading 1 marks the length: an empty tube gives 1, a single ball of colour 0 gives
        // 256.
        std::uint64_t bits = 1;
        for (int slot = 0; slot < tube.size(); ++slot) bits = bits << 8 | tube[slot];
        // Without mixing, the tubes 01 10 and 00 11 would both add up to 0x20101. Adding the
        // results makes the order of the tubes irrelevant.
        for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 31) * 0x9e3779b97f4a7c15;
        sum += bits;
    }
    return sum;
}

/// Every layer has to move, except for one bottom layer of each colour.
int fewestPoursLeft(std::span<const Tube> tubes) {
    // One bit per colour, so colours must stay below 32. For 001 and 110 there are 4 layers and 2
    // bottom colours, which leaves 2 pours.
    unsigned bottomColors = 0;
    for (const Tube& tube : tubes) {
        if (!tube.empty()) bottomColors |= 1u << tube[0];
    }
    return countLayers(tubes) - std::popcount(bottomColors);
}

/// A best-first search. Counting the pours left double costs a pour or so in length and saves most of the work.
class Search {
public:
    Search(std::span<const Tube> start, int height) : board(start.begin(), start.end()), maxStack(height) { keep({}); }

    std::optional<std::vector<Pour>> run() {
        std::vector<Pour> pours;
        while (!frontier.empty()) {
            const int node = frontier.top().second;
            frontier.pop();
            load(node);
            if (isWon(board, maxStack)) return pathTo(node);
            listPours(board, maxStack, pours);
            for (const Pour move : pours) {
                pour(board[move.from], board[move.to], maxStack);
                keep({.parent = node, .depth = nodes[node].depth + 1, .move = move});
                load(node);
            }
        }
        // Each position is stored once, so the frontier runs dry when no new one can be reached.
        return std::nullopt;
    }

private:
    struct Node {
        int parent = 0;
        int depth = 0;
        Pour move;
    };

    void load(int node) { std::copy_n(positions.begin() + node * std::ssize(board), board.size(), board.begin()); }

    void keep(const Node& node) {
        if (!seen.insert(fingerprint(board)).second) return;
        // Takes the index before the push below. At depth 3 with 4 pours left the cost is 11,
        // queued as -11 because the queue yields its largest pair first.
        frontier.emplace(-(node.depth + 2 * fewestPoursLeft(board)), static_cast<int>(nodes.size()));
        nodes.push_back(node);
        // Must grow in step with `nodes`, since load() finds a position by its node number.
        positions.insert(positions.end(), board.begin(), board.end());
    }

    std::vector<Pour> pathTo(int node) const {
        std::vector<Pour> path(nodes[node].depth);
        for (; node != 0; node = nodes[node].parent) path[nodes[node].depth - 1] = nodes[node].move;
        return path;
    }

    std::vector<Tube> board;
    int maxStack;
    std::vector<Node> nodes;
    std::vector<Tube> positions;                        ///< The tubes of every node, end to end.
    std::priority_queue<std::pair<int, int>> frontier;  ///< Negated cost and node: cheapest first, then newest.
    std::unordered_set<std::uint64_t> seen;
};

}  // namespace

std::optional<std::vector<Pour>> solve(std::span<const Tube> tubes, int maxStack) {
    return Search(tubes, maxStack).run();
}

void listPours(std::span<const Tube> tubes, int maxStack, std::vector<Pour>& pours) {
    pours.clear();
    const int count = static_cast<int>(tubes.size());
    // Pouring into any other empty tube would give the same position but for the order. Without an
    // empty tube this equals `count`.
    const auto firstEmpty = std::ranges::find_if(tubes, &Tube::empty) - tubes.begin();
    for (int to = 0; to < count; ++to) {
        if (tubes[to].size() == maxStack || (tubes[to].empty() && to != firstEmpty)) continue;
        for (int from = 0; from < count; ++from) {
            const int balls = from == to ? 0 : ballsToPour(tubes[from], tubes[to], maxStack);
            const bool onlySwapsTubes = tubes[to].empty() && balls == tubes[from].size();
            if (balls > 0 && !onlySwapsTubes) pours.push_back({from, to});
        }
    }
}

int countLayers(std::span<const Tube> tubes) {
    int layers = 0;
    for (const Tube& tube : tubes) {
        // The first ball counts without a look at the slot below it, which does not exist. 0012
        // has 3 layers.
        for (int slot = 0; slot < tube.size(); ++slot) layers += slot == 0 || tube[slot] != tube[slot - 1];
    }
    return layers;
}

}  // namespace water
