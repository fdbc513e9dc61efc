/*
 * Generates the tangram levels as C++ source and dumps the table that is compiled in. planLevels
 * says what each level should be, OutlineStock offers outlines, and Cutter cuts one of them into
 * pieces. makeLevels feeds every finished level back into the stock and the cutter, so a result
 * depends on the levels made before it. One Dice is passed through all these steps, which makes
 * the order of the calls part of the result.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>

#include "Classes/TangramLevels.h"
#include "tools/levels/Command.h"
#include "tools/levels/TangramCutter.h"
#include "tools/levels/TangramOutlines.h"
#include "tools/levels/TangramPlan.h"

namespace tangram {

namespace {

constexpr std::uint32_t kSeed = 318;

/// The cells of a level that is drawn by hand, or none.
Cells drawnOutline(const LevelPlan& plan) {
    Cells cells = 0;
    for (const PiecePlan& piece : plan.pieces) cells |= setOf(piece.cells);
    // A plan may fix just some of the cells. With 9 cells listed for 20 bubbles the outline counts
    // as not drawn, and the stock has to supply one.
    return sizeOf(cells) == plan.totalBubbles ? cells : 0;
}

Level makeLevel(const LevelPlan& plan, const OutlineStock& stock, const Cutter& cutter, levels::Dice& dice) {
    const Cells drawn = drawnOutline(plan);
    // A nonzero outline means that there is a first piece to look at. If that has an origin, the
    // plan is copied whole, and value() throws for a piece without one.
    if (drawn != 0 && plan.pieces.front().origin) {
        Level level;
        for (const PiecePlan& piece : plan.pieces) level.push_back({piece.origin.value(), piece.cells});
        return level;
    }
    for (Cells outline : drawn != 0 ? std::vector{drawn} : stock.offer(plan, dice)) {
        if (const std::optional<Level> level = cutter.cut(outline, plan, dice)) return *level;
    }
    throw std::runtime_error("no outline of " + std::to_string(plan.totalBubbles) + " cells can be cut as planned");
}

/// Levels with little choice of outline go first. Then the modes take turns, so that each gets its share of the best.
std::vector<std::pair<int, int>> makingOrder(const std::vector<std::vector<LevelPlan>>& plans) {
    std::vector<std::pair<int, int>> order;
    for (int mode = 0; mode < kModeCount; ++mode) {
        for (int index = 0; index < std::ssize(plans[mode]); ++index) order.emplace_back(mode, index);
    }
    std::ranges::stable_sort(order, {}, [&](std::pair<int, int> level) {
        const LevelPlan& plan = plans[level.first][level.second];
        // False sorts before true, so drawn levels lead and those with planned edges follow. Equal
        // keys keep their mode order, so within each class level 0 of every mode comes before
        // level 1 of any.
        return std::tuple(drawnOutline(plan) == 0, !plan.edges, level.second);
    });
    return order;
}

std::vector<std::vector<Level>> makeLevels() {
    levels::Dice dice(kSeed);
    const auto plans = planLevels(dice);
    std::vector<std::vector<Level>> modes;
    // Every mode gets its full size now, because the levels are not filled in mode by mode.
    for (const auto& mode : plans) modes.emplace_back(mode.size());
    OutlineStock stock;
    Cutter cutter;
    for (const auto& [mode, index] : makingOrder(plans)) {
        const Level& level = modes[mode][index] = makeLevel(plans[mode][index], stock, cutter, dice);
        stock.take(setOf(outlineOf(level)));
        cutter.remember(level);
    }
    return modes;
}

std::string cellsOf(const Piece& piece) {
    std::string text;
    for (int cell : piece.cells) text += (text.empty() ? "" : ",") + std::to_string(cell);
    return text;
}

void writeMode(std::ostream& out, int mode, const std::vector<Level>& modeLevels) {
    out << "constexpr StoredLevel kMode" << mode << "[] = {\n";
    for (int index = 0; const Level& level : modeLevels) {
        out << "    /* " << index++ << " */ {";
        for (const Piece& piece : level) {
            // A piece at 10,20 with cells 3 and 4 becomes {10,20,2,{3,4}}.
            out << (&piece == &level.front() ? "{" : ", {") << piece.origin.x << ',' << piece.origin.y << ','
                << piece.cells.size() << ",{" << cellsOf(piece) << "}}";
        }
        out << "},\n";
    }
    out << "};\n\n";
}

std::string generate(std::ostream& out) {
    // All levels are made before the first line is written, so a failed cut leaves `out`
    // untouched.
    const auto modes = makeLevels();
    out << "// Written by `levels generate tangram`. Change the generator in tools/levels, not this file.\n"
           "// clang-format off\n"
           "#include \"Classes/TangramTable.h\"\n\n"
           "namespace tangram {\n\n";
    for (int mode = 0; mode < kModeCount; ++mode) writeMode(out, mode, modes[mode]);
    out << "constexpr std::array<std::span<const StoredLevel>, kModeCount> kTable{\n   ";
    for (int mode = 0; mode < kModeCount; ++mode) out << " kMode" << mode << ',';
    out << "\n};\n\n}  // namespace tangram\n";
    std::size_t levels = 0;
    for (const std::vector<Level>& mode : modes) levels += mode.size();
    return std::to_string(levels) + " levels in " + std::to_string(modes.size()) + " modes";
}

void dump(std::ostream& out) {
    for (int mode = 0; mode < kModeCount; ++mode) {
        for (int index = 0; index < levelCount(mode); ++index) {
            out << "tangram " << mode << ' ' << index;
            for (const Piece& piece : levelAt(mode, index)) {
                // Here the same piece reads 10,20:3,4.
                out << ' ' << piece.origin.x << ',' << piece.origin.y << ':' << cellsOf(piece);
            }
            out << '\n';
        }
    }
}

const levels::Game kGame("tangram", dump, generate);

}  // namespace

}  // namespace tangram
