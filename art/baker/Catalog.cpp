#include "art/baker/Catalog.h"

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
    static std::vector<std::function<void(Catalog&)>> all;
    return all;
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::set<fs::path> filesUnder(const fs::path& folder) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }
    return files;
}

}  // namespace

Collection::Collection(std::function<void(Catalog&)> addAssets) {
    collections().push_back(std::move(addAssets));
}

void Catalog::picture(const std::string& name, Size size, const Svg& drawing) {
    addDocument(name, document(size, drawing));
}

void Catalog::centred(const std::string& name, Size size, const Svg& drawing) {
    picture(name, size, place(size / 2, drawing));
}

void Catalog::painted(const std::string& name, Size size, const std::string& folder,
                      std::function<void(cairo_t*)> paint) {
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

void Catalog::gather() {
    for (const auto& addAssets : collections()) addAssets(*this);
    for (const fs::path& file : filesUnder(artFolder_)) {
        if (file.extension() == ".svg") addDocument(file.stem().string() + ".png", readFile(file));
    }
}

void Catalog::add(const std::string& name, Asset asset) {
    if (!assets_.emplace(name, std::move(asset)).second) throw std::runtime_error("two assets are named " + name);
}

void Catalog::addDocument(const std::string& name, std::string text) {
    std::string fingerprint = digest(cat(folderFingerprint("baker"), engine::kPixelsPerUnit, text));
    add(name, {std::move(fingerprint), [text = std::move(text)] { return renderPng(text); }});
}

const std::string& Catalog::folderFingerprint(const std::string& folder) {
    std::string& fingerprint = folderFingerprints_[folder];
    if (fingerprint.empty()) {
        for (const fs::path& file : filesUnder(artFolder_ / folder)) fingerprint = digest(fingerprint + readFile(file));
    }
    return fingerprint;
}

}  // namespace art
