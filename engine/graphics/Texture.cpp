#include "engine/graphics/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/graphics/Sheet.h"

namespace engine {
namespace {

/// A picture with fewer pixels loads in a millisecond or so.
constexpr long long kLargePixels = 400 * 400;
/// What GL holds at most: every picture, sheet, text and target, the kept frame and a fade's among them. Whatever is
/// kept below in case it comes back gives way to stay within it.
constexpr std::size_t kBudgetBytes = 128'000'000;
/// Up to here, large pictures that nothing holds are kept in case they come back.
constexpr std::size_t kRoomyBytes = 48'000'000;
/// Up to here, small pictures keep their pixels while they are out of sight.
constexpr std::size_t kTightBytes = 100'000'000;
/// Up to this many pixels of the screen to a unit, only a much enlarged picture would show its finest mipmap.
constexpr float kCoarseScreen = 0.375f * kPixelsPerUnit;
/// What GL is handed of a picture loaded ahead in one frame: a software driver copies it in a few milliseconds.
constexpr std::size_t kBytesPerFrame = 6'000'000;

std::size_t totalBytes = 0;
/// Counts the frames drawn; a texture notes the last that drew it.
std::uint64_t currentFrame = 1;
Detail detailWanted = Detail::Full;
std::atomic<std::uint64_t> lastStamp = 0;

/// What the cache finds by a name: a picture, or a sheet of pictures.
struct Loaded {
    std::shared_ptr<Texture> picture;
    std::shared_ptr<Sheet> sheet;
};

// Never destroyed, since the GL context may be gone by the time the process exits.
std::unordered_map<std::string, Loaded>& cache() {
    static auto& loaded = *new std::unordered_map<std::string, Loaded>;
    return loaded;
}

bool isLarge(PixelSize size) {
    return 1LL * size.width * size.height >= kLargePixels;
}

bool fits(std::size_t bytes) {
    return totalBytes + bytes <= kBudgetBytes;
}

/// What GL takes for the mipmaps of a picture of that size, in a detail.
std::size_t bytesOf(PixelSize size, Detail detail) {
    std::vector<PixelSize> levels = mipmapSizes(size);
    if (detail == Detail::Half && levels.size() > 1) levels.erase(levels.begin());
    std::size_t bytes = 0;
    for (const PixelSize level : levels) bytes += std::size_t{4} * level.width * level.height;
    return bytes;
}

GLenum targetOf(const Texture& texture) {
    return texture.isLayered() ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
}

/// As many as `mipmapsOf` makes.
int levelsFor(PixelSize size) {
    int levels = 1;
    for (int side = std::max(size.width, size.height); side > 1; side /= 2) ++levels;
    return levels;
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

struct Texture::Placement {
    Placement(std::shared_ptr<Sheet> of, int at) : sheet(std::move(of)), place(at) { sheet->addPicture(); }
    ~Placement() { sheet->removePicture(); }

    std::shared_ptr<Sheet> sheet;
    int place = 0;
    std::shared_ptr<Texture> own;  ///< From its own file, while it is drawn from there.
};

struct Texture::Hold {
    explicit Hold(std::shared_ptr<Texture> held) : picture(std::move(held)) {
        if (picture->holders_++ == 0 && picture->placement_) {
            picture->placement_->sheet->hold(picture->placement_->place);
        }
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() {
        if (--picture->holders_ == 0 && picture->placement_) {
            picture->placement_->sheet->letGo(picture->placement_->place);
        }
    }

    std::shared_ptr<Texture> picture;
};

std::shared_ptr<Texture> Texture::load(const std::string& picture) {
    Loaded& loaded = cache()[picture];
    if (!loaded.picture) {
        if (const auto found = Sheet::find(picture)) {
            Loaded& sheet = cache()[found->sheet];
            if (!sheet.sheet) sheet.sheet = std::make_shared<Sheet>(found->sheet);
            loaded.picture = std::make_shared<Texture>(sheet.sheet->pixelsOf(found->place), nullptr);
            loaded.picture->placement_ = std::make_unique<Placement>(sheet.sheet, found->place);
            loaded.picture->picture_ = picture;
        } else {
            loaded.picture = loadFile(picture);
        }
    }
    // Shares the picture's life, and keeps it held for its own.
    const auto hold = std::make_shared<Hold>(loaded.picture);
    return {hold, hold->picture.get()};
}

std::shared_ptr<Texture> Texture::loadFile(const std::string& picture) {
    const PixelSize pixels = Image::measure(picture);
    auto texture = std::make_shared<Texture>(pixels, nullptr);
    texture->source_ = [picture](Detail detail) { return ofPicture(Image::load(picture, detail)); };
    texture->picture_ = picture;
    texture->isLarge_ = texture->followsDetail_ = isLarge(pixels);
    return texture;
}

const std::shared_ptr<Texture>& Texture::white() {
    static const auto& texture = *new std::shared_ptr<Texture>(std::make_shared<Texture>(PixelSize{1, 1}, [] {
        return Image{{1, 1}, {255, 255, 255, 255}, {{0, 0}, {1, 1}}, true};
    }));
    return texture;
}

void Texture::freeUnused() {
    // A sheet goes once its pictures have.
    std::erase_if(cache(),
                  [](const auto& entry) { return entry.second.picture && entry.second.picture->holders_ == 0; });
    std::erase_if(cache(), [](const auto& entry) { return entry.second.sheet && !entry.second.sheet->hasPictures(); });
}

std::size_t Texture::bytesInUse() {
    return totalBytes;
}

bool Texture::fitsInBudget(std::size_t bytes) {
    return fits(bytes);
}

void Texture::showAt(float screenPixelsPerUnit) {
    detailWanted = screenPixelsPerUnit <= kCoarseScreen ? Detail::Half : Detail::Full;
}

Detail Texture::wantedDetail() {
    return detailWanted;
}

void Texture::loadAhead() {
    makeRoom();
    // The one to hand GL a share of in this frame: one that GL has had a share of goes on first.
    Texture* ready = nullptr;
    Sheet* readySheet = nullptr;
    const auto choose = [&](Texture* texture, Sheet* sheet) {
        ready = texture;
        readySheet = sheet;
    };
    const auto isReadyWaiting = [&] {
        return ready ? ready->waiting_.has_value() : readySheet && readySheet->isWaiting();
    };
    for (const auto& [name, loaded] : cache()) {
        if (Sheet* sheet = loaded.sheet.get()) {
            // What is loaded ahead waits until it fits.
            if (sheet->hasPictures() && (sheet->layers().hasStorage() || fits(bytesAheadOf(*sheet)))) {
                sheet->takeInHeld();
            }
            if (sheet->isWaiting() || (sheet->isLoading() && !isReadyWaiting() && sheet->isDecoded())) {
                choose(nullptr, sheet);
            }
            continue;
        }
        Texture& texture = *loaded.picture;
        if (texture.waiting_) {
            choose(&texture, nullptr);
        } else if (texture.decoding_.valid()) {
            if (!isReadyWaiting() && texture.decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                choose(&texture, nullptr);
            }
        } else if (texture.holders_ > 0 && texture.isLarge_ && !texture.placement_ && !texture.gaveWay_ &&
                   texture.lacksPixels() && fits(texture.bytesAhead())) {
            texture.startDecoding();
        }
    }
    if (readySheet) {
        // One that waits for GL has its pixels already; one that was decoding has them now.
        if (!readySheet->isWaiting()) readySheet->takeDecoded();
        if (readySheet->uploadSome(kBytesPerFrame)) readySheet->layers().restamp();
    } else if (ready) {
        if (!ready->waiting_) ready->prepareLevels(ready->takePixels());
        if (ready->uploadSome(*ready->waiting_, kBytesPerFrame)) {
            ready->waiting_.reset();
            ready->restamp();
        }
    }
}

std::size_t Texture::bytesAheadOf(const Sheet& sheet) {
    std::size_t bytes = 0;
    for (const auto& [name, loaded] : cache()) {
        const Texture* picture = loaded.picture.get();
        if (!picture || picture->holders_ == 0) continue;
        if (!picture->placement_) {
            if (picture->isLarge_ && !picture->gaveWay_) bytes += picture->bytesAhead();
        } else if (picture->placement_->sheet.get() == &sheet) {
            // Its layer, and its own file until then.
            const std::size_t own = picture->placement_->own ? picture->placement_->own->bytes_ : 0;
            bytes += std::max(2 * bytesOf(sheet.pixels(), sheet.detailWanted()), own) - own;
        }
    }
    return bytes;
}

void Texture::makeRoom() {
    if (totalBytes > kRoomyBytes) {
        // Past the budget, the sheets of pictures that nothing holds go too.
        const bool isOver = totalBytes > kBudgetBytes;
        std::erase_if(cache(), [isOver](const auto& entry) {
            const Texture* picture = entry.second.picture.get();
            return picture && picture->holders_ == 0 && (picture->isLarge_ || isOver);
        });
        std::erase_if(cache(),
                      [](const auto& entry) { return entry.second.sheet && !entry.second.sheet->hasPictures(); });
    }
    const bool isTight = totalBytes > kTightBytes;
    for (const auto& [name, loaded] : cache()) {
        if (loaded.sheet) continue;
        Texture& texture = *loaded.picture;
        // A picture of a sheet needs its own pixels for no longer than it is drawn from them.
        if (texture.placement_ && texture.placement_->own && texture.placement_->own->drawnInFrame_ != currentFrame) {
            texture.placement_->own.reset();
        }
        const bool wasDrawn = texture.drawnInFrame_ == currentFrame;
        if (isTight && !wasDrawn && !texture.isLarge_ && !texture.placement_ && texture.name_ != 0) texture.release();
    }
    ++currentFrame;
}

void Texture::makeRoomFor(std::size_t bytes, const Texture& sparing) {
    // What nothing holds gives way first, then what is held and was not drawn lately. Either comes back when drawn.
    for (const bool isHeld : {false, true}) {
        for (const auto& [name, loaded] : cache()) {
            if (fits(bytes)) return;
            if (!loaded.picture || (loaded.picture->holders_ > 0) != isHeld) continue;
            Texture* pixels = loaded.picture->placement_ ? loaded.picture->placement_->own.get() : loaded.picture.get();
            if (pixels && pixels != &sparing && pixels->name_ != 0 && !pixels->isLoading() &&
                pixels->drawnInFrame_ + 1 < currentFrame) {
                pixels->release();
                pixels->gaveWay_ = true;
            }
        }
    }
}

bool Texture::isLoadingAhead() {
    return std::ranges::any_of(cache(), [](const auto& entry) {
        return entry.second.sheet ? entry.second.sheet->isLoading() : entry.second.picture->isLoading();
    });
}

Texture::Texture(PixelSize pixels, std::function<Image()> paint) : pixels_(pixels), stamp_(++lastStamp) {
    if (paint) {
        source_ = [paint = std::move(paint)](Detail) { return ofPicture(paint()); };
    }
}

Texture::Texture(PixelSize pixels, const Sheet& sheet, std::string name)
    : pixels_(pixels), picture_(std::move(name)), layersOf_(&sheet), stamp_(++lastStamp) {}

Texture::Pixels Texture::ofPicture(Image image) {
    const Rect inked = image.inked;
    const bool isOpaque = image.isOpaque;
    return {{mipmapsOf(std::move(image))}, {inked}, isOpaque};
}

Texture::~Texture() {
    release();
}

const Rect& Texture::inked() const {
    if (placement_) return placement_->sheet->inkedOf(placement_->place);
    return inked_;
}

int Texture::layer() const {
    return placement_ ? placement_->sheet->layerOf(placement_->place) : 0;
}

int Texture::levelCount() const {
    return source_ || layersOf_ || placement_ ? levelsFor(pixels_) : 1;
}

std::vector<std::string> Texture::files() const {
    return layersOf_ ? layersOf_->files() : std::vector{picture_};
}

Rect Texture::shareOfFile(int layer) const {
    return layersOf_ ? layersOf_->shareOfFile(layer) : Rect{{0, 0}, {1, 1}};
}

void Texture::keepDrawn() {
    drawnInFrame_ = currentFrame;
}

std::size_t Texture::bytesAhead() const {
    return std::max(bytesOf(pixels_, followsDetail_ ? detailWanted : Detail::Full), bytes_) - bytes_;
}

Texture& Texture::drawn(bool isTinted) {
    // What a frame is to draw is not let go to make room for the rest of it.
    keepDrawn();
    if (!placement_) return *this;
    // Until its layer has its pixels, and where GL would round its colours differently in a layer, a picture comes
    // from its own file, as it would without a sheet.
    if (layer() >= 0 && !isTinted) return placement_->sheet->layers();
    if (!placement_->own) placement_->own = loadFile(picture_);
    placement_->own->keepDrawn();
    return *placement_->own;
}

int Texture::levelsLacking() const {
    if (placement_) return placement_->sheet->layers().levelsLacking();
    return levels_.empty() ? 0 : std::max(levelCount() - static_cast<int>(levels_.size()), 0);
}

void Texture::makePixels() {
    // A sheet's layers are drawn only once they have their pixels.
    if (!placement_ && !isLayered() && lacksPixels()) upload();
}

unsigned Texture::bind(std::optional<int> onlyLevel) {
    if (placement_) return placement_->sheet->layers().bind(onlyLevel);
    makePixels();
    keepDrawn();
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
    return name_ == 0 || decoding_.valid() || waiting_ || (followsDetail_ && detail_ < detailWanted);
}

void Texture::startDecoding() {
    if (followsDetail_) detail_ = detailWanted;
    decoding_ = std::async(std::launch::async,
                           [source = source_, detail = detail_] { return inTurn([&] { return source(detail); }); });
}

Texture::Pixels Texture::takePixels() {
    if (!source_) return {{{Image{pixels_}}}, {Rect{{0, 0}, {1, 1}}}};
    if (!isLarge_) return source_(detail_);
    if (!decoding_.valid() || (followsDetail_ && detail_ < detailWanted)) startDecoding();
    return decoding_.get();
}

void Texture::prepareLevels(Pixels pixels) {
    gaveWay_ = false;
    std::vector<PixelSize> levels;
    for (const Image& image : pixels.layers.front()) levels.push_back(image.size);
    if (name_ == 0 || levels != levels_) allocate(levels);
    inked_ = pixels.inked.front();
    isOpaque_ = pixels.isOpaque;
    if (source_) waiting_ = Upload{.pixels = std::move(pixels)};
}

void Texture::allocate(const std::vector<PixelSize>& levels, int layers) {
    release();
    const GLenum target = targetOf(*this);
    levels_ = levels;
    layers_ = layers;
    for (const PixelSize level : levels_) bytes_ += std::size_t{4} * level.width * level.height * layers;
    makeRoomFor(bytes_, *this);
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

bool Texture::uploadSome(Upload& upload, std::size_t bytes, const std::function<void(int picture)>& onPicture) {
    const GLenum target = targetOf(*this);
    glBindTexture(target, name_);
    const int pictures = static_cast<int>(upload.pixels.layers.size());
    while (upload.picture < pictures && bytes > 0) {
        std::vector<Image>& chain = upload.pixels.layers[upload.picture];
        Image& image = chain[upload.level];
        const std::size_t rowBytes = std::size_t{4} * image.size.width;
        const int rows = std::clamp(static_cast<int>(std::min<std::size_t>(bytes / rowBytes, image.size.height)), 1,
                                    image.size.height - upload.row);
        const std::uint8_t* from = image.bytes.data() + rowBytes * upload.row;
        if (isLayered()) {
            glTexSubImage3D(target, upload.level, 0, upload.row, upload.intoLayers[upload.picture], image.size.width,
                            rows, 1, GL_RGBA, GL_UNSIGNED_BYTE, from);
        } else {
            glTexSubImage2D(target, upload.level, 0, upload.row, image.size.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            from);
        }
        bytes -= std::min(bytes, rowBytes * rows);
        upload.row += rows;
        if (upload.row < image.size.height) continue;
        // Given back as soon as GL has it, since the system takes a while over each megabyte, and should do so over
        // many frames rather than one.
        image = Image{};
        upload.row = 0;
        if (++upload.level < std::ssize(chain)) continue;
        upload.level = 0;
        if (onPicture) onPicture(upload.picture);
        ++upload.picture;
    }
    return upload.picture == pictures;
}

void Texture::swapStorage(Texture& other) {
    std::swap(name_, other.name_);
    std::swap(levels_, other.levels_);
    std::swap(layers_, other.layers_);
    std::swap(bytes_, other.bytes_);
    std::swap(shownLevel_, other.shownLevel_);
}

void Texture::upload() {
    if (!waiting_) prepareLevels(takePixels());
    if (waiting_) uploadSome(*waiting_, std::numeric_limits<std::size_t>::max());
    waiting_.reset();
    restamp();
}

void Texture::release() {
    if (name_ != 0) glDeleteTextures(1, &name_);
    name_ = 0;
    levels_.clear();
    waiting_.reset();
    totalBytes -= std::exchange(bytes_, 0);
    restamp();
}

void Texture::restamp() {
    stamp_ = ++lastStamp;
}

}  // namespace engine
