#include "engine/graphics/Sheet.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <filesystem>
#include <map>
#include <mutex>
#include <numeric>
#include <sstream>
#include <utility>

#include "engine/storage/Assets.h"

namespace engine {
namespace {

/// The threads that decode a sheet, which leave the rest of the cores to the frames meanwhile.
constexpr std::size_t kSheetThreads = 2;
/// A sheet's layers have room for an eighth more pictures than are held when they are made, for those held later.
constexpr int kSpareShare = 8;
/// The assets' index of sheets: a line for each picture of a sheet, with the sheet, the file of the sheet that holds
/// it, and its place there, in pixels from the upper left, separated by tabs. A sheet's pictures are its places, in
/// the order of the lines, and its files lie one under the other: bands of the same width for pictures of one size, or
/// else each picture's own file.
constexpr const char* kSheetIndex = "sheets.tsv";

/// A picture's place in a sheet.
struct Cell {
    std::string sheet;
    std::string file;
    int place = 0;
    int x = 0;
    int y = 0;
    PixelSize size;
};

/// The index of the assets folder in use, read when it is first needed there.
const std::map<std::string, Cell>& cells() {
    static std::string indexPath;
    static std::map<std::string, Cell> index;
    if (std::exchange(indexPath, assetPath(kSheetIndex)) == indexPath) return index;
    index.clear();
    std::error_code error;
    if (!std::filesystem::exists(indexPath, error)) return index;
    std::map<std::string, int> places;
    std::istringstream lines(readAsset(kSheetIndex));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string picture;
        Cell cell;
        if (std::getline(fields, picture, '\t') && std::getline(fields, cell.sheet, '\t') &&
            std::getline(fields, cell.file, '\t') &&
            fields >> cell.x >> cell.y >> cell.size.width >> cell.size.height) {
            cell.place = places[cell.sheet]++;
            index[picture] = cell;
        }
    }
    return index;
}

/// The places of a sheet, in order.
std::vector<Cell> placesOf(const std::string& sheet) {
    std::vector<Cell> places;
    for (const auto& [picture, cell] : cells()) {
        if (cell.sheet == sheet) places.push_back(cell);
    }
    std::ranges::sort(places, {}, &Cell::place);
    return places;
}

/// The size of the layers that hold the pictures at `places`: theirs if they are all of one size, or else the powers
/// of two that hold the largest of them.
PixelSize layerSizeOf(const std::vector<Cell>& places) {
    PixelSize largest;
    bool isOneSize = true;
    for (const Cell& cell : places) {
        isOneSize = isOneSize && cell.size == places.front().size;
        largest = {std::max(largest.width, cell.size.width), std::max(largest.height, cell.size.height)};
    }
    if (isOneSize) return largest;
    const auto powerOfTwo = [](int side) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(side))); };
    return {powerOfTwo(largest.width), powerOfTwo(largest.height)};
}

/// A mipmap of a picture as it lies in the corner of a mipmap of its layer of `room`: with its last column and row once
/// more beside it, where there is room, which is what GL reads beyond its edge as it would in a texture of its own.
Image inCorner(Image level, PixelSize room) {
    const PixelSize size{std::min(level.size.width + 1, room.width), std::min(level.size.height + 1, room.height)};
    if (size == level.size) return level;
    Image placed{size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height), level.inked,
                 level.isOpaque};
    for (int y = 0; y < size.height; ++y) {
        const std::uint8_t* from =
            level.bytes.data() + std::size_t{4} * level.size.width * std::min(y, level.size.height - 1);
        std::uint8_t* to = placed.bytes.data() + std::size_t{4} * size.width * y;
        std::copy(from, from + std::size_t{4} * level.size.width, to);
        if (size.width > level.size.width) {
            std::copy(to + 4 * (level.size.width - 1), to + 4 * level.size.width, to + 4 * level.size.width);
        }
    }
    return placed;
}

/// The mipmaps of each layer are those that it would have as a picture of its own.
std::vector<std::vector<Image>> mipmapsOfLayers(std::vector<Image> layers) {
    constexpr std::size_t kShares = kSheetThreads;
    std::vector<std::vector<Image>> chains(layers.size());
    std::vector<std::future<void>> shares;
    for (std::size_t share = 0; share < kShares; ++share) {
        shares.push_back(std::async(std::launch::async, [&, share] {
            for (std::size_t each = share; each < layers.size(); each += kShares)
                chains[each] = mipmapsOf(std::move(layers[each]));
        }));
    }
    for (auto& each : shares) each.get();
    return chains;
}

/// The pictures at some places of a sheet, at their full size. Its files are decoded side by side.
std::vector<Image> layersOf(const std::vector<std::string>& files, const std::vector<Cell>& places) {
    std::map<std::string, Image> wholes;
    std::mutex wholesMutex;
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> decoding;
    for (std::size_t thread = 0; thread < kSheetThreads; ++thread) {
        decoding.push_back(std::async(std::launch::async, [&] {
            for (std::size_t each; (each = next++) < files.size();) {
                Image whole = Image::load(files[each]);
                const std::scoped_lock lock(wholesMutex);
                wholes[files[each]] = std::move(whole);
            }
        }));
    }
    for (auto& each : decoding) each.get();
    std::vector<Image> layers;
    for (const Cell& cell : places) {
        const Image& whole = wholes[cell.file];
        // A file of one colour comes as one pixel, or as none if it is broken.
        const bool isFlat = whole.size == PixelSize{1, 1};
        if (whole.bytes.empty() || isFlat) {
            std::vector<std::uint8_t> bytes(std::size_t{4} * cell.size.width * cell.size.height);
            for (std::size_t at = 0; isFlat && at < bytes.size(); ++at) bytes[at] = whole.bytes[at % 4];
            layers.push_back(Image{cell.size, std::move(bytes), whole.bytes.empty() ? Rect{} : Rect{{0, 0}, {1, 1}}});
        } else {
            layers.push_back(whole.part(cell.x, cell.y, cell.size));
        }
    }
    return layers;
}

}  // namespace

std::optional<Sheet::Found> Sheet::find(const std::string& picture) {
    const auto cell = cells().find(picture);
    if (cell == cells().end()) return std::nullopt;
    return Found{cell->second.sheet, cell->second.place};
}

Sheet::Sheet(const std::string& name) : pixels_(layerSizeOf(placesOf(name))), layers_(pixels_, *this, name) {
    const std::vector<Cell> places = placesOf(name);
    for (const Cell& cell : places) placeSizes_.push_back(cell.size);
    followsDetail_ = pixels_ == places.front().size;
    // Where each file starts in the whole sheet, one under the other.
    std::map<std::string, int> tops;
    PixelSize whole;
    for (const Cell& cell : places) {
        if (tops.contains(cell.file)) continue;
        files_.push_back(cell.file);
        tops[cell.file] = whole.height;
        const PixelSize file = Image::measure(cell.file);
        whole = {std::max(whole.width, file.width), whole.height + file.height};
    }
    for (const Cell& cell : places) {
        placesInFile_.push_back({{float(cell.x) / whole.width, float(tops[cell.file] + cell.y) / whole.height},
                                 {float(cell.size.width) / whole.width, float(cell.size.height) / whole.height}});
    }
    source_ = [places, room = pixels_](Detail detail, const std::vector<int>& wanted) {
        std::vector<Cell> chosen;
        std::vector<std::string> needed;
        for (const int place : wanted) {
            chosen.push_back(places[place]);
            if (std::ranges::find(needed, places[place].file) == needed.end()) needed.push_back(places[place].file);
        }
        std::vector<Image> layers = layersOf(needed, chosen);
        Texture::Pixels pixels;
        for (const Image& layer : layers) pixels.inked.push_back(layer.inked);
        pixels.layers = mipmapsOfLayers(std::move(layers));
        const int dropped = detail == Detail::Half ? 1 : 0;
        const std::vector<PixelSize> rooms = mipmapSizes(room);
        for (auto& chain : pixels.layers) {
            chain.erase(chain.begin(), chain.begin() + dropped);
            for (std::size_t level = 0; level < chain.size(); ++level) {
                chain[level] = inCorner(std::move(chain[level]), rooms[level + dropped]);
            }
        }
        return pixels;
    };
    inked_.assign(places.size(), Rect{{0, 0}, {1, 1}});
    holders_.assign(places.size(), 0);
    placeLayers_.assign(places.size(), -1);
}

Detail Sheet::detailWanted() const {
    return followsDetail_ ? Texture::wantedDetail() : Detail::Full;
}

Rect Sheet::shareOfFile(int layer) const {
    const int place = layer >= 0 && layer < std::ssize(layerPlaces_) ? layerPlaces_[layer] : -1;
    return place >= 0 ? placesInFile_[place] : Rect{{0, 0}, {1, 1}};
}

void Sheet::takeInHeld() {
    if (isLoading()) return;
    std::vector<int> held;
    for (int place = 0; place < std::ssize(holders_); ++place) {
        if (holders_[place] > 0) held.push_back(place);
    }
    std::vector<int> lacking;
    for (const int place : held) {
        if (placeLayers_[place] < 0) lacking.push_back(place);
    }
    const bool isCoarse = layers_.hasStorage() && detail_ < detailWanted();
    if (lacking.empty() && !isCoarse) return;
    std::vector<int> spare;
    for (int layer = 0; layer < std::ssize(layerPlaces_); ++layer) {
        if (layerPlaces_[layer] < 0 || !std::ranges::binary_search(held, layerPlaces_[layer])) spare.push_back(layer);
    }
    if (layers_.hasStorage() && !isCoarse && spare.size() >= lacking.size()) {
        // Into the layers of pictures that nothing holds any more, which nothing draws.
        fillLayers_.assign(spare.begin(), spare.begin() + std::ssize(lacking));
        for (const int layer : fillLayers_) layerPlaces_[layer] = -1;
        indexLayers();
        decodingPlaces_ = lacking;
    } else {
        // All that are held go into new layers, and those there are draw what they hold until then. A software
        // driver takes a millisecond to clear each megabyte that it allocates, so they have their memory now, which
        // for the first is mostly while a scene is being built.
        detail_ = detailWanted();
        std::vector<PixelSize> levels = mipmapSizes(pixels_);
        if (detail_ == Detail::Half) levels.erase(levels.begin());
        const int room = std::min(static_cast<int>(held.size() + (held.size() + kSpareShare - 1) / kSpareShare),
                                  static_cast<int>(holders_.size()));
        if (layers_.hasStorage()) {
            next_ = std::make_unique<Texture>(pixels_, *this, layers_.picture());
            next_->allocate(levels, room);
            nextLayerPlaces_.assign(room, -1);
        } else {
            layers_.allocate(levels, room);
            std::ranges::fill(placeLayers_, -1);
            layerPlaces_.assign(room, -1);
        }
        fillLayers_.resize(held.size());
        std::iota(fillLayers_.begin(), fillLayers_.end(), 0);
        decodingPlaces_ = held;
    }
    startDecoding();
}

bool Sheet::isDecoded() const {
    return decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Sheet::takeDecoded() {
    Texture::Pixels pixels = decoding_.get();
    for (std::size_t each = 0; each < decodingPlaces_.size(); ++each)
        inked_[decodingPlaces_[each]] = pixels.inked[each];
    waiting_ = Texture::Upload{.pixels = std::move(pixels), .intoLayers = fillLayers_};
}

bool Sheet::uploadSome(std::size_t bytes) {
    const std::vector<int> places = decodingPlaces_;
    Texture& into = next_ ? *next_ : layers_;
    std::vector<int>& intoPlaces = next_ ? nextLayerPlaces_ : layerPlaces_;
    const bool isDone = into.uploadSome(*waiting_, bytes, [&](int picture) {
        intoPlaces[waiting_->intoLayers[picture]] = places[picture];
        if (!next_) {
            indexLayers();
            layers_.restamp();
        }
    });
    if (isDone) waiting_.reset();
    if (!waiting_ && next_) {
        layers_.swapStorage(*next_);
        std::swap(layerPlaces_, nextLayerPlaces_);
        indexLayers();
        // Gives back the layers outgrown.
        next_.reset();
    }
    return !waiting_;
}

void Sheet::indexLayers() {
    std::ranges::fill(placeLayers_, -1);
    for (int layer = 0; layer < std::ssize(layerPlaces_); ++layer) {
        if (layerPlaces_[layer] >= 0) placeLayers_[layerPlaces_[layer]] = layer;
    }
}

void Sheet::startDecoding() {
    // A sheet has threads of its own.
    decoding_ = std::async(std::launch::async, [source = source_, detail = detail_, places = decodingPlaces_] {
        return source(detail, places);
    });
}

}  // namespace engine
