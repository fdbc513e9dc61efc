/*
 * Gathers the assets to bake, each as a fingerprint and a function that makes its bytes.
 * Collection objects register their functions while static objects are set up; gather runs them,
 * adds the SVG files and packs the sheets. Drawing waits until an asset's bytes function is
 * called, so the fingerprints can be compared without it. Packing has to come last, because a
 * sheet copies the functions and fingerprints of pictures that must already be in the catalog.
 */
#include "art/baker/Catalog.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "art/baker/Raster.h"

namespace art {
namespace {

namespace fs = std::filesystem;

std::vector<std::function<void(Catalog&)>>& collections() {
    // Created at its first use, so a Collection in another source file can register whatever order
    // the files' static objects are set up in.
    static std::vector<std::function<void(Catalog&)>> all;
    return all;
}

std::string readFile(const fs::path& path) {
    // Binary mode keeps line ends as they are, since the bytes are hashed and copied.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::set<fs::path> filesUnder(const fs::path& folder) {
    // The set sorts the paths. Directory iteration has no fixed order, and folderFingerprint
    // depends on the order in which it reads the files.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }
    return files;
}

/// The width and height that a PNG file's header gives.
std::pair<int, int> pngSize(const std::string& png) {
    constexpr std::size_t kHeader = 24;
    // A PNG starts with 8 signature bytes, then the first chunk's 4-byte length and its type at
    // 12. Width and height follow at 16 and 20, so 24 bytes are enough.
    if (png.size() < kHeader || png.compare(12, 4, "IHDR") != 0) {
        throw std::runtime_error("a sheet's picture is no PNG");
    }
    const auto number = [&](std::size_t at) {
        int value = 0;
        // The highest byte comes first: 0, 0, 1, 44 gives 1 * 256 + 44 = 300. The cast keeps bytes
        // above 127 from turning negative.
        for (std::size_t byte = at; byte < at + 4; ++byte) value = value << 8 | static_cast<unsigned char>(png[byte]);
        return value;
    };
    return {number(16), number(20)};
}

}  // namespace

Collection::Collection(std::function<void(Catalog&)> addAssets) {
    collections().push_back(std::move(addAssets));
}

void Catalog::picture(const std::string& name, Size size, const Svg& drawing) {
    addDocument(name, document(size, drawing));
}

void Catalog::centred(const std::string& name, Size size, const Svg& drawing) {
    // For a size of 96 by 96 this moves the drawing's origin to (48, 48).
    picture(name, size, place(size / 2, drawing));
}

void Catalog::painted(const std::string& name, Size size, const std::string& folder,
                      std::function<void(cairo_t*)> paint) {
    // The paint function itself cannot be hashed, so the folders with the code behind it stand in
    // for it.
    add(name, {digest(folderFingerprint("baker") + folderFingerprint("kit") + folderFingerprint(folder)),
               [size, paint = std::move(paint)] { return paintPng(size, paint); }});
}

void Catalog::generated(const std::string& name, const std::string& folder, std::function<std::string()> bytes) {
    add(name, {folderFingerprint(folder), std::move(bytes)});
}

void Catalog::written(const std::string& name, const std::string& bytes) {
    add(name, {digest(bytes), [bytes] { return bytes; }});
}

void Catalog::copied(const std::string& name, const fs::path& source) {
    written(name, readFile(source));
}

void Catalog::sheet(const std::string& name, Size size, std::vector<std::string> pictures) {
    // Just noted for packSheets, so a sheet may name pictures that another collection adds later.
    sheets_.push_back({name, size, std::move(pictures)});
}

void Catalog::sheet(const std::string& name, std::vector<std::string> pictures) {
    mixedSheets_.push_back({name, {}, std::move(pictures)});
}

void Catalog::gather() {
    for (const auto& addAssets : collections()) addAssets(*this);
    for (const fs::path& file : filesUnder(artFolder_)) {
        // The stem drops the folder, so two SVG files of one name in different folders clash in
        // add.
        if (file.extension() == ".svg") addDocument(file.stem().string() + ".png", readFile(file));
    }
    packSheets();
}

void Catalog::packSheets() {
    // A large sheet comes in bands of rows, files that the engine decodes side by side.
    constexpr int kMostBands = 4;
    constexpr long kPixelsInABand = 2'000'000;
    std::ostringstream index;
    for (const Sheet& sheet : sheets_) {
        const std::vector<SheetLayout> layouts = layOut(sheet.size, static_cast<int>(sheet.pictures.size()));
        // Runs on through the pages and bands of the sheet, so each picture is placed once, in
        // list order.
        auto next = sheet.pictures.begin();
        for (std::size_t page = 0; page < layouts.size(); ++page) {
            const SheetLayout& layout = layouts[page];
            const std::string name = layouts.size() == 1 ? sheet.name : cat(sheet.name, "_", page + 1);
            // Rounds up: 10 pictures in 4 columns need 3 rows.
            const int rows = (layout.count + layout.columns - 1) / layout.columns;
            const long pixels = 1L * layout.count * layout.cellWidth * layout.cellHeight;
            // 100 cells of 200 by 300 are 6,000,000 pixels and make 3 bands. The limit by rows
            // keeps a band from being left without one.
            const int bands = std::clamp(static_cast<int>((pixels + kPixelsInABand - 1) / kPixelsInABand), 1,
                                         std::min(kMostBands, rows));
            for (int band = 0; band < bands; ++band) {
                // Dividing after multiplying leaves no gap or overlap: 10 rows in 3 bands split at
                // 0, 3, 6 and 10.
                const int firstRow = band * rows / bands;
                const int lastRow = (band + 1) * rows / bands;
                const SheetLayout part{layout.cellWidth, layout.cellHeight, layout.columns,
                                       std::min(layout.count, lastRow * layout.columns) - firstRow * layout.columns};
                const std::string file = bands == 1 ? name + ".png" : cat(name, "_", band + 1, ".png");
                std::vector<std::function<std::string()>> pictures;
                // Takes in the band's geometry and, below, each picture's fingerprint, so a change
                // to one picture alters the files that contain it and leaves the other bands
                // alone.
                std::string fingerprints = cat(folderFingerprint("baker"), part.columns, " ", part.cellWidth, " ",
                                               part.cellHeight, " ", part.count);
                for (int cell = 0; cell < part.count; ++cell, ++next) {
                    const auto asset = assets_.find(*next);
                    if (asset == assets_.end()) throw std::runtime_error("the sheet " + name + " lacks " + *next);
                    pictures.push_back(asset->second.bytes);
                    fingerprints += asset->second.fingerprint;
                    // The place is counted within the band's own file. In 4 columns of 100 by 80
                    // cells, cell 6 lies at x 200 and y 80.
                    index << *next << '\t' << name << '\t' << file << '\t' << cell % part.columns * part.cellWidth
                          << '\t' << cell / part.columns * part.cellHeight << '\t' << part.cellWidth << '\t'
                          << part.cellHeight << '\n';
                }
                add(file, {digest(fingerprints), [part, pictures] { return packPng(part, pictures); }});
            }
        }
    }
    // A picture of several sizes is its own file, whose size is known once it is made.
    std::string fingerprints = index.str();
    std::vector<std::pair<std::string, std::function<std::string()>>> mixed;
    std::vector<std::string> sheetOf;
    for (const Sheet& sheet : mixedSheets_) {
        for (const std::string& picture : sheet.pictures) {
            const auto asset = assets_.find(picture);
            if (asset == assets_.end()) throw std::runtime_error("the sheet " + sheet.name + " lacks " + picture);
            mixed.emplace_back(picture, asset->second.bytes);
            sheetOf.push_back(sheet.name);
            // The index text lacks these pictures, so their names and fingerprints are added to
            // make a change of size count.
            fingerprints += cat(sheet.name, picture, asset->second.fingerprint);
        }
    }
    add("sheets.tsv", {digest(fingerprints), [whole = index.str(), mixed, sheetOf] {
                           // Opened at the end, so the new lines follow the index text instead of
                           // overwriting it.
                           std::ostringstream lines(whole, std::ios::ate);
                           for (std::size_t each = 0; each < mixed.size(); ++each) {
                               // Makes the whole picture to read its size, which is why this waits
                               // until the index itself is baked.
                               const auto [width, height] = pngSize(mixed[each].second());
                               lines << mixed[each].first << '\t' << sheetOf[each] << '\t' << mixed[each].first
                                     << "\t0\t0\t" << width << '\t' << height << '\n';
                           }
                           return lines.str();
                       }});
}

void Catalog::add(const std::string& name, Asset asset) {
    // emplace keeps the first asset and reports false for a name already taken.
    if (!assets_.emplace(name, std::move(asset)).second) throw std::runtime_error("two assets are named " + name);
}

void Catalog::addDocument(const std::string& name, std::string text) {
    // Worked out before the text is moved into the function below. The pixels per unit are
    // included because the text is in design units and the same text gives other pixels at another
    // scale.
    std::string fingerprint = digest(cat(folderFingerprint("baker"), engine::kPixelsPerUnit, text));
    add(name, {std::move(fingerprint), [text = std::move(text)] { return renderPng(text); }});
}

const std::string& Catalog::folderFingerprint(const std::string& folder) {
    // A reference into the map, so the value worked out below is kept and later calls for the
    // folder need not read its files again.
    std::string& fingerprint = folderFingerprints_[folder];
    if (fingerprint.empty()) {
        // Each step hashes the result so far together with the next file, so the final value
        // depends on the contents of all the files.
        for (const fs::path& file : filesUnder(artFolder_ / folder)) fingerprint = digest(fingerprint + readFile(file));
    }
    return fingerprint;
}

}  // namespace art
