#pragma once

/// The list of everything that is baked. A source file anywhere under art/ adds its assets like this:
///
///     namespace art {
///     namespace {
///     const Collection kButtons([](Catalog& catalog) {
///         catalog.centred("prize.png", {96, 96}, star({0, 0}, 44));
///         addButton(catalog, "home_btn.png", {96, 96}, {.tone = kOrange, .icon = Icon::kHome});
///     });
///     }
///     }
///
/// A file "name.svg" anywhere under art/ is baked to "name.png" with no further mention; its width and height are
/// design units.

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "art/kit/Svg.h"

namespace art {

/// One file of the assets folder.
struct Asset {
    std::string fingerprint;             ///< Changes whenever the bytes would.
    std::function<std::string()> bytes;  ///< Called on any thread; throws if the asset cannot be made.
};

/// Assets by bare file name. Adding a name twice throws. Sizes are in design units.
class Catalog {
public:
    explicit Catalog(std::filesystem::path artFolder) : artFolder_(std::move(artFolder)) {}

    /// A picture whose origin is its top-left corner.
    void picture(const std::string& name, Size size, const Svg& drawing);
    /// A picture whose origin is its centre.
    void centred(const std::string& name, Size size, const Svg& drawing);
    /// A picture painted with Cairo, in design units from the top-left corner, on any thread. It is baked again when
    /// a file changes in the kit or in `folder`, the folder under art/ that holds the painting code ("tilepair").
    void painted(const std::string& name, Size size, const std::string& folder, std::function<void(cairo_t*)> paint);
    /// Any other file, made again when a file changes in `folder` under art/ ("sound").
    void generated(const std::string& name, const std::string& folder, std::function<std::string()> bytes);
    /// A file whose bytes are cheap to make, and so are already known.
    void written(const std::string& name, const std::string& bytes);
    /// A copy of the file at `source`.
    void copied(const std::string& name, const std::filesystem::path& source);
    /// Packs pictures of `size` that are drawn many at a time into sheets named after `name` ("sheet_objects", or
    /// "sheet_objects_2" for a second one), each in files of a few rows ("sheet_objects_1.png"). The engine draws each
    /// from its sheet under its own name, through the index "sheets.tsv", and from its own file until the sheet has
    /// loaded, or when it is tinted.
    void sheet(const std::string& name, Size size, std::vector<std::string> pictures);
    /// Lays pictures of several sizes that are drawn one after another, such as a board's buttons, on the layers of a
    /// sheet named `name`, each from its own file, through the same index. A layer has the sides of powers of two that
    /// hold the largest picture, so a sheet is best made of pictures of about one size.
    void sheet(const std::string& name, std::vector<std::string> pictures);

    /// Adds every collection of the program and every SVG file under the art folder.
    void gather();
    const std::map<std::string, Asset>& assets() const { return assets_; }

private:
    struct Sheet {
        std::string name;
        Size size;
        std::vector<std::string> pictures;
    };

    void add(const std::string& name, Asset asset);
    void packSheets();
    void addDocument(const std::string& name, std::string text);
    const std::string& folderFingerprint(const std::string& folder);

    std::filesystem::path artFolder_;
    std::map<std::string, Asset> assets_;
    std::map<std::string, std::string> folderFingerprints_;
    std::vector<Sheet> sheets_;
    std::vector<Sheet> mixedSheets_;
};

/// A static object of this class has its function called when the catalog is gathered.
class Collection {
public:
    explicit Collection(std::function<void(Catalog&)> addAssets);
};

}  // namespace art
