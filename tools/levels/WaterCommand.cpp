/*
 * Gives the levels tool its water game: dump lists the levels that findEntry returns, and generate
 * writes a C++ source file with a freshly made table. That table has two layers, with each
 * distinct entry stored once and the packs holding row numbers. So writeRows has to run before
 * writePack, which looks up the numbers that it handed out. The summary of levels and spares is
 * returned to the caller and does not go into the file.
 */
#include <algorithm>
#include <iomanip>
#include <map>
#include <string>

#include "tools/levels/Command.h"
#include "tools/levels/WaterGenerator.h"

namespace water {
namespace {

constexpr unsigned kSeed = 1600;
constexpr int kLevelsPerLine = 10;

std::string joined(const Entry& entry) {
    std::string text;
    for (const std::string& tube : entry.tubeStr) text += (text.empty() ? "" : " ") + tube;
    return text;
}

void dump(std::ostream& out) {
    for (int pack = 0; pack < kPackCount; ++pack) {
        for (int level = 0; level < kPackSizes[pack]; ++level) {
            // Throws if a level has no entry, so the list cannot have silent gaps.
            const Entry entry = findEntry(pack, level).value();
            out << "water " << pack << ' ' << level << ' ' << entry.lvlEmpty << ' ' << joined(entry) << '\n';
        }
    }
}

/// Prints each distinct entry once and returns the row that it got.
std::map<Entry, std::size_t> writeRows(std::ostream& out, const Packs& packs) {
    std::map<Entry, std::size_t> rows;
    out << "constexpr Row kDistinct[] = {\n";
    for (const std::vector<Entry>& pack : packs) {
        for (const Entry& entry : pack) {
            // The size is read before the insertion, so rows count from 0 in order of first
            // appearance. For A, B, A the second A is skipped, and the pack is later written as 0,
            // 1, 0.
            if (!rows.emplace(entry, rows.size()).second) continue;
            out << "    /* " << std::setw(3) << rows[entry] << " */ {\"" << joined(entry) << '"';
            if (entry.lvlEmpty > 0) out << ", " << entry.lvlEmpty;
            out << "},\n";
        }
    }
    out << "};\n";
    return rows;
}

void writePack(std::ostream& out, int pack, const std::vector<Entry>& entries,
               const std::map<Entry, std::size_t>& rows) {
    out << "\nconstexpr std::uint16_t kPack" << pack << "[] = {";
    for (std::size_t level = 0; level < entries.size(); ++level) {
        if (level % kLevelsPerLine == 0) out << "\n    /* " << std::setw(3) << level << " */";
        out << std::setw(4) << rows.at(entries[level]) << ',';
    }
    out << "\n};\n";
}

std::string generate(std::ostream& out) {
    const Packs packs = generatePacks(kSeed);
    out << "// Written by `levels generate water`. Change the generator in tools/levels, not this file.\n"
           "// clang-format off\n"
           "#include \"Classes/WtrSortTable.h\"\n\n"
           "namespace water::table {\n"
           "namespace {\n\n";
    const auto rows = writeRows(out, packs);
    for (int pack = 0; pack < kPackCount; ++pack) writePack(out, pack, packs[pack], rows);
    // The list of arrays below is fixed text, so it has to be kept in step with kPackCount, which
    // drives the loop above.
    out << "\n}  // namespace\n\n"
           "constinit const std::span<const Row> kRows = kDistinct;\n"
           "constinit const std::array<std::span<const std::uint16_t>, kPackCount> kPacks = {\n"
           "    kPack0, kPack1, kPack2, kPack3, kPack4,\n"
           "};\n\n"
           "}  // namespace water::table\n";
    int levels = 0;
    int spares = 0;
    for (int pack = 0; pack < kPackCount; ++pack) {
        const int entries = static_cast<int>(packs[pack].size());
        // With 12 entries in a pack of 10 levels this adds 10 levels and 2 spares.
        levels += std::min(entries, kPackSizes[pack]);
        spares += std::max(entries - kPackSizes[pack], 0);
    }
    return std::to_string(levels) + " levels and " + std::to_string(spares) + " spares in " +
           std::to_string(kPackCount) + " packs";
}

const levels::Game kWater("water", dump, generate);

}  // namespace
}  // namespace water
