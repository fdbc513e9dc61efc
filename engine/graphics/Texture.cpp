#include "engine/graphics/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "engine/storage/Assets.h"

namespace engine {
namespace {

/// A picture with fewer pixels loads in a millisecond or so.
constexpr long long kLargePixels = 400 * 400;
/// Up to here, large pictures that nothing holds are kept in case they come back.
constexpr std::size_t kRoomyBytes = 48'000'000;
/// Up to here, small pictures keep their pixels while they are out of sight.
constexpr std::size_t kTightBytes = 100'000'000;
/// Up to this many pixels of the screen to a unit, only a much enlarged picture would show its finest mipmap.
constexpr float kCoarseScreen = 0.375f * kPixelsPerUnit;
/// The threads that decode a sheet, which leave the rest of the cores to the frames meanwhile.
constexpr std::size_t kSheetThreads = 2;
/// A sheet's textures have room for a quarter more pictures than are held when they are made, for those held later.
constexpr int kSpareShare = 4;
/// What GL is handed of a picture loaded ahead in one frame: a software driver copies it in a few milliseconds.
constexpr std::size_t kBytesPerFrame = 6'000'000;
/// The assets' index of sheets: a line for each picture of a sheet, with the sheet, the file of the sheet that holds
/// it, and its place there, in pixels from the upper left, separated by tabs. A sheet's pictures are its layers, in
/// the order of the lines, and its files are bands of the same width, one under the other.
constexpr const char* kSheetIndex = "sheets.tsv";

std::size_t totalBytes = 0;
Detail wantedDetail = Detail::Full;
std::atomic<std::uint64_t> lastStamp = 0;

/// A picture's place in a sheet.
struct Cell {
    std::string sheet;
    std::string file;
    int layer = 0;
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
    std::map<std::string, int> layers;
    std::istringstream lines(readAsset(kSheetIndex));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string picture;
        Cell cell;
        if (std::getline(fields, picture, '\t') && std::getline(fields, cell.sheet, '\t') &&
            std::getline(fields, cell.file, '\t') &&
            fields >> cell.x >> cell.y >> cell.size.width >> cell.size.height) {
            cell.layer = layers[cell.sheet]++;
            index[picture] = cell;
        }
    }
    return index;
}

// Never destroyed, since the GL context may be gone by the time the process exits.
std::unordered_map<std::string, std::shared_ptr<Texture>>& loadedPictures() {
    static auto& pictures = *new std::unordered_map<std::string, std::shared_ptr<Texture>>;
    return pictures;
}

bool isLarge(PixelSize size) {
    return 1LL * size.width * size.height >= kLargePixels;
}

GLenum targetOf(const Texture& texture) {
    return texture.isLayered() ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
}

// A software driver is many times slower at making these, and would make them on the engine's thread.
std::vector<Image> mipmapsOf(Image image) {
    std::vector<Image> levels;
    levels.push_back(image.bytes.empty() ? Image{{1, 1}, {0, 0, 0, 0}} : std::move(image));
    while (levels.back().size != PixelSize{1, 1}) levels.push_back(levels.back().halved());
    return levels;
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

/// The sizes of the mipmaps that `mipmapsOf` makes.
std::vector<PixelSize> chainOf(PixelSize size) {
    std::vector<PixelSize> levels{size};
    while (levels.back() != PixelSize{1, 1}) {
        levels.push_back({std::max(levels.back().width / 2, 1), std::max(levels.back().height / 2, 1)});
    }
    return levels;
}

/// As many as `mipmapsOf` makes.
int levelsFor(PixelSize size) {
    int levels = 1;
    for (int side = std::max(size.width, size.height); side > 1; side /= 2) ++levels;
    return levels;
}

/// The layers of a sheet, at their full size. Its files are decoded side by side.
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

// The allocator keeps the memory that each of the threads working at once has used, so they are few.
template <class Work>
auto inTurn(Work work) {
    static std::array<std::mutex, 3> lanes;
    static std::atomic<unsigned> arrivals;
    const std::scoped_lock lock(lanes[arrivals++ % lanes.size()]);
    return work();
}

}  // namespace

std::shared_ptr<Texture> Texture::load(const std::string& picture) {
    auto& texture = loadedPictures()[picture];
    if (texture) return texture;
    if (const auto cell = cells().find(picture); cell != cells().end()) {
        texture = std::shared_ptr<Texture>(new Texture(loadSheet(cell->second.sheet), cell->second.layer));
        texture->picture_ = picture;
        return texture;
    }
    texture = loadFile(picture);
    return texture;
}

std::shared_ptr<Texture> Texture::loadFile(const std::string& picture) {
    const PixelSize pixels = Image::measure(picture);
    auto texture = std::make_shared<Texture>(pixels, nullptr);
    texture->source_ = [picture](Detail detail, const std::vector<int>&) {
        return ofPicture(Image::load(picture, detail));
    };
    texture->picture_ = picture;
    texture->isLarge_ = texture->followsDetail_ = isLarge(pixels);
    return texture;
}

std::shared_ptr<Texture> Texture::loadSheet(const std::string& sheet) {
    auto& texture = loadedPictures()[sheet];
    if (texture) return texture;
    std::vector<Cell> places;
    for (const auto& [picture, cell] : cells()) {
        if (cell.sheet == sheet) places.push_back(cell);
    }
    std::ranges::sort(places, {}, &Cell::layer);
    texture = std::make_shared<Texture>(places.front().size, nullptr);
    texture->places_ = static_cast<int>(places.size());
    // Where each file starts in the whole sheet, one under the other.
    std::map<std::string, int> tops;
    PixelSize whole;
    for (const Cell& cell : places) {
        if (tops.contains(cell.file)) continue;
        texture->files_.push_back(cell.file);
        tops[cell.file] = whole.height;
        const PixelSize file = Image::measure(cell.file);
        whole = {std::max(whole.width, file.width), whole.height + file.height};
    }
    for (const Cell& cell : places) {
        texture->placesInFile_.push_back(
            {{float(cell.x) / whole.width, float(tops[cell.file] + cell.y) / whole.height},
             {float(cell.size.width) / whole.width, float(cell.size.height) / whole.height}});
    }
    texture->source_ = [files = texture->files_, places](Detail detail, const std::vector<int>& wanted) {
        std::vector<Cell> cells;
        std::vector<std::string> needed;
        for (const int place : wanted) {
            cells.push_back(places[place]);
            if (std::ranges::find(needed, places[place].file) == needed.end()) needed.push_back(places[place].file);
        }
        std::vector<Image> layers = layersOf(needed, cells);
        Pixels pixels{.places = wanted};
        for (const Image& layer : layers) pixels.inked.push_back(layer.inked);
        pixels.layers = mipmapsOfLayers(std::move(layers));
        if (detail == Detail::Half) {
            for (auto& chain : pixels.layers) chain.erase(chain.begin());
        }
        return pixels;
    };
    texture->picture_ = sheet;
    texture->isLarge_ = texture->followsDetail_ = true;
    texture->inked_.assign(places.size(), Rect{{0, 0}, {1, 1}});
    texture->placeLayers_.assign(places.size(), -1);
    return texture;
}

const std::shared_ptr<Texture>& Texture::white() {
    static const auto& texture = *new std::shared_ptr<Texture>(std::make_shared<Texture>(PixelSize{1, 1}, [] {
        return Image{{1, 1}, {255, 255, 255, 255}, {{0, 0}, {1, 1}}, true};
    }));
    return texture;
}

void Texture::freeUnused() {
    // A sheet is held by its pictures until they go.
    while (std::erase_if(loadedPictures(), [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

std::size_t Texture::bytesInUse() {
    return totalBytes;
}

void Texture::showAt(float screenPixelsPerUnit) {
    wantedDetail = screenPixelsPerUnit <= kCoarseScreen ? Detail::Half : Detail::Full;
}

void Texture::loadAhead() {
    makeRoom();
    Texture* ready = nullptr;
    for (const auto& [picture, texture] : loadedPictures()) {
        if (texture->isLayered() && texture.use_count() > 1 && !texture->decoding_.valid() && !texture->waiting_) {
            texture->takeInHeld();
        }
        // One that GL has had a share of goes on first.
        if (texture->waiting_) {
            ready = texture.get();
        } else if (texture->decoding_.valid()) {
            if (!(ready && ready->waiting_) &&
                texture->decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                ready = texture.get();
        } else if (texture.use_count() > 1 && texture->isLarge_ && !texture->isLayered() && texture->lacksPixels()) {
            texture->startDecoding();
        }
    }
    if (!ready) return;
    // One that waits for GL has its pixels already; one that was decoding has them now.
    if (!ready->waiting_ && ready->isLayered()) {
        ready->takeDecodedPlaces();
    } else if (!ready->waiting_) {
        ready->prepareLevels(ready->takePixels());
    }
    if (ready->uploadSome(kBytesPerFrame)) ready->restamp();
}

std::vector<int> Texture::heldPlaces() const {
    std::vector<int> places;
    for (const auto& [picture, texture] : loadedPictures()) {
        if (texture->sheet_.get() == this && texture.use_count() > 1) places.push_back(texture->place_);
    }
    std::ranges::sort(places);
    return places;
}

void Texture::takeInHeld() {
    const std::vector<int> held = heldPlaces();
    std::vector<int> lacking;
    for (const int place : held) {
        if (placeLayers_[place] < 0) lacking.push_back(place);
    }
    const bool isCoarse = name_ != 0 && detail_ < wantedDetail;
    if (lacking.empty() && !isCoarse) return;
    std::vector<int> spare;
    for (int layer = 0; layer < std::ssize(layerPlaces_); ++layer) {
        if (layerPlaces_[layer] < 0 || !std::ranges::binary_search(held, layerPlaces_[layer])) spare.push_back(layer);
    }
    if (name_ != 0 && !isCoarse && spare.size() >= lacking.size()) {
        // Into the layers of pictures that nothing holds any more, which nothing draws.
        fillLayers_.assign(spare.begin(), spare.begin() + std::ssize(lacking));
        for (const int layer : fillLayers_) layerPlaces_[layer] = -1;
        indexLayers();
        decodingPlaces_ = lacking;
    } else {
        // All that are held go into new textures, and those there are draw what they hold until then. A software
        // driver takes a millisecond to clear each megabyte that it allocates, so they have their memory now, which
        // for the first is mostly while a scene is being built.
        Texture* into = this;
        if (name_ != 0) {
            next_ = std::make_unique<Texture>(pixels_, nullptr);
            next_->places_ = places_;
            into = next_.get();
        }
        detail_ = wantedDetail;
        std::vector<PixelSize> levels = chainOf(pixels_);
        if (detail_ == Detail::Half) levels.erase(levels.begin());
        const int room =
            std::min(static_cast<int>(held.size() + (held.size() + kSpareShare - 1) / kSpareShare), places_);
        into->allocate(levels, room);
        into->layerPlaces_.assign(room, -1);
        fillLayers_.resize(held.size());
        std::iota(fillLayers_.begin(), fillLayers_.end(), 0);
        decodingPlaces_ = held;
    }
    startDecoding();
}

void Texture::takeDecodedPlaces() {
    Pixels pixels = decoding_.get();
    for (std::size_t each = 0; each < pixels.places.size(); ++each) inked_[pixels.places[each]] = pixels.inked[each];
    waiting_ = std::move(pixels);
    waitingLayer_ = waitingLevel_ = waitingRow_ = 0;
}

void Texture::indexLayers() {
    std::ranges::fill(placeLayers_, -1);
    for (int layer = 0; layer < std::ssize(layerPlaces_); ++layer) {
        if (layerPlaces_[layer] >= 0) placeLayers_[layerPlaces_[layer]] = layer;
    }
}

void Texture::makeRoom() {
    if (totalBytes > kRoomyBytes) {
        while (std::erase_if(loadedPictures(), [](const auto& entry) {
                   return entry.second.use_count() == 1 && entry.second->isLarge_;
               }) > 0) {
        }
    }
    const bool isTight = totalBytes > kTightBytes;
    for (const auto& [picture, texture] : loadedPictures()) {
        // A picture of a sheet needs its own pixels for no longer than it is drawn from them.
        if (texture->own_ && !std::exchange(texture->own_->wasDrawn_, false)) texture->own_.reset();
        const bool wasDrawn = std::exchange(texture->wasDrawn_, false);
        if (isTight && !wasDrawn && !texture->isLarge_ && !texture->sheet_ && texture->name_ != 0) {
            texture->release();
        }
    }
}

bool Texture::isLoadingAhead() {
    return std::ranges::any_of(
        loadedPictures(), [](const auto& entry) { return entry.second->decoding_.valid() || entry.second->waiting_; });
}

Texture::Texture(PixelSize pixels, std::function<Image()> paint) : pixels_(pixels), stamp_(++lastStamp) {
    if (paint) {
        source_ = [paint = std::move(paint)](Detail, const std::vector<int>&) { return ofPicture(paint()); };
    }
}

Texture::Pixels Texture::ofPicture(Image image) {
    const Rect inked = image.inked;
    const bool isOpaque = image.isOpaque;
    return {{mipmapsOf(std::move(image))}, {inked}, isOpaque};
}

Texture::Texture(std::shared_ptr<Texture> sheet, int place)
    : pixels_(sheet->pixels_), sheet_(std::move(sheet)), place_(place), stamp_(++lastStamp) {}

Texture::~Texture() {
    release();
}

const Rect& Texture::inked() const {
    if (sheet_) return sheet_->inked_[place_];
    return inked_.front();
}

int Texture::layer() const {
    return sheet_ ? sheet_->placeLayers_[place_] : 0;
}

int Texture::levelCount() const {
    if (sheet_) return sheet_->levelCount();
    return source_ ? levelsFor(pixels_) : 1;
}

Rect Texture::shareOfFile(int layer) const {
    const int place = layer >= 0 && layer < std::ssize(layerPlaces_) ? layerPlaces_[layer] : -1;
    return place >= 0 ? placesInFile_[place] : Rect{{0, 0}, {1, 1}};
}

Texture& Texture::drawn(bool isTinted) {
    if (!sheet_) return *this;
    // Until its layer has its pixels, and where GL would round its colours differently in a layer, a picture comes
    // from its own file, as it would without a sheet.
    if (layer() >= 0 && !isTinted) return *sheet_;
    if (!own_) own_ = loadFile(picture_);
    own_->keepDrawn();
    return *own_;
}

int Texture::levelsLacking() const {
    if (sheet_) return sheet_->levelsLacking();
    return levels_.empty() ? 0 : std::max(levelCount() - static_cast<int>(levels_.size()), 0);
}

void Texture::makePixels() {
    // A sheet's layers are drawn only once they have their pixels.
    if (!sheet_ && !isLayered() && lacksPixels()) upload();
}

unsigned Texture::bind(std::optional<int> onlyLevel) {
    if (sheet_) return sheet_->bind(onlyLevel);
    makePixels();
    wasDrawn_ = true;
    const GLenum target = targetOf(*this);
    glBindTexture(target, name_);
    const int last = static_cast<int>(levels_.size()) - 1;
    const int shown = onlyLevel ? std::clamp(*onlyLevel - levelsLacking(), 0, last) : -1;
    // GL filters faster within a single mipmap.
    if (shown != shownLevel_ && last > 0) {
        glTexParameteri(target, GL_TEXTURE_BASE_LEVEL, std::max(shown, 0));
        glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, shown < 0 ? last : shown);
        glTexParameteri(target, GL_TEXTURE_MIN_FILTER, shown < 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        shownLevel_ = shown;
    }
    return name_;
}

bool Texture::lacksPixels() const {
    return name_ == 0 || decoding_.valid() || waiting_ || (followsDetail_ && detail_ < wantedDetail);
}

void Texture::startDecoding() {
    // A sheet's pictures have the detail of the textures that they go into.
    if (followsDetail_ && !isLayered()) detail_ = wantedDetail;
    // A sheet has threads of its own, and would hold up the pictures waiting behind it in a lane.
    decoding_ = std::async(std::launch::async,
                           [source = source_, detail = detail_, isSheet = isLayered(), places = decodingPlaces_] {
                               return isSheet ? source(detail, places) : inTurn([&] { return source(detail, places); });
                           });
}

Texture::Pixels Texture::takePixels() {
    if (!source_) return {{{Image{pixels_}}}, {Rect{{0, 0}, {1, 1}}}};
    if (!isLarge_) return source_(detail_, {});
    if (!decoding_.valid() || (followsDetail_ && detail_ < wantedDetail)) startDecoding();
    return decoding_.get();
}

void Texture::prepareLevels(Pixels pixels) {
    std::vector<PixelSize> levels;
    for (const Image& image : pixels.layers.front()) levels.push_back(image.size);
    if (name_ == 0 || levels != levels_) allocate(levels, std::max(places_, 1));
    inked_ = pixels.inked;
    isOpaque_ = pixels.isOpaque;
    if (source_) {
        waiting_ = std::move(pixels);
        waitingLayer_ = waitingLevel_ = waitingRow_ = 0;
    }
}

void Texture::allocate(const std::vector<PixelSize>& levels, int layers) {
    release();
    const GLenum target = targetOf(*this);
    levels_ = levels;
    for (const PixelSize level : levels_) bytes_ += std::size_t{4} * level.width * level.height * layers;
    glGenTextures(1, &name_);
    glBindTexture(target, name_);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, levels_.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    shownLevel_ = -1;
    const auto count = static_cast<GLsizei>(levels_.size());
    if (isLayered()) {
        glTexStorage3D(target, count, GL_RGBA8, levels_.front().width, levels_.front().height, layers);
    } else {
        glTexStorage2D(target, count, GL_RGBA8, levels_.front().width, levels_.front().height);
    }
    totalBytes += bytes_;
}

bool Texture::uploadSome(std::size_t bytes) {
    const GLenum target = targetOf(*this);
    Texture& into = next_ ? *next_ : *this;
    glBindTexture(target, into.name_);
    while (waiting_ && bytes > 0) {
        std::vector<Image>& chain = waiting_->layers[waitingLayer_];
        Image& image = chain[waitingLevel_];
        const std::size_t rowBytes = std::size_t{4} * image.size.width;
        const int rows = std::clamp(static_cast<int>(std::min<std::size_t>(bytes / rowBytes, image.size.height)), 1,
                                    image.size.height - waitingRow_);
        const std::uint8_t* from = image.bytes.data() + rowBytes * waitingRow_;
        if (isLayered()) {
            glTexSubImage3D(target, waitingLevel_, 0, waitingRow_, fillLayers_[waitingLayer_], image.size.width, rows,
                            1, GL_RGBA, GL_UNSIGNED_BYTE, from);
        } else {
            glTexSubImage2D(target, waitingLevel_, 0, waitingRow_, image.size.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            from);
        }
        bytes -= std::min(bytes, rowBytes * rows);
        waitingRow_ += rows;
        if (waitingRow_ < image.size.height) continue;
        // Given back as soon as GL has it, since the system takes a while over each megabyte, and should do so over
        // many frames rather than one.
        image = Image{};
        waitingRow_ = 0;
        if (++waitingLevel_ < std::ssize(chain)) continue;
        waitingLevel_ = 0;
        if (isLayered()) {
            // A picture of a sheet draws from its layer as soon as that is whole, or with the others once the
            // larger textures are full.
            into.layerPlaces_[fillLayers_[waitingLayer_]] = waiting_->places[waitingLayer_];
            if (!next_) {
                indexLayers();
                restamp();
            }
        }
        if (++waitingLayer_ == std::ssize(waiting_->layers)) waiting_.reset();
    }
    if (!waiting_ && next_) {
        std::swap(name_, next_->name_);
        std::swap(levels_, next_->levels_);
        std::swap(bytes_, next_->bytes_);
        std::swap(shownLevel_, next_->shownLevel_);
        std::swap(layerPlaces_, next_->layerPlaces_);
        indexLayers();
        // Gives back the textures outgrown.
        next_.reset();
        glBindTexture(target, name_);
    }
    return !waiting_;
}

void Texture::upload() {
    if (!waiting_) prepareLevels(takePixels());
    uploadSome(std::numeric_limits<std::size_t>::max());
    restamp();
}

void Texture::release() {
    if (name_ != 0) glDeleteTextures(1, &name_);
    name_ = 0;
    levels_.clear();
    waiting_.reset();
    layerPlaces_.clear();
    std::ranges::fill(placeLayers_, -1);
    totalBytes -= std::exchange(bytes_, 0);
    restamp();
}

void Texture::restamp() {
    stamp_ = ++lastStamp;
}

}  // namespace engine
