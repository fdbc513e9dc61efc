#include "engine/graphics/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <unordered_map>
#include <utility>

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

std::size_t totalBytes = 0;
Detail wantedDetail = Detail::Full;

// Never destroyed, since the GL context may be gone by the time the process exits.
std::unordered_map<std::string, std::shared_ptr<Texture>>& loadedPictures() {
    static auto& pictures = *new std::unordered_map<std::string, std::shared_ptr<Texture>>;
    return pictures;
}

bool isLarge(PixelSize size) {
    return 1LL * size.width * size.height >= kLargePixels;
}

// A software driver is many times slower at making these, and would make them on the engine's thread.
std::vector<Image> mipmapsOf(Image image) {
    std::vector<Image> levels;
    levels.push_back(image.bytes.empty() ? Image{{1, 1}, {0, 0, 0, 0}} : std::move(image));
    while (levels.back().size != PixelSize{1, 1}) levels.push_back(levels.back().halved());
    return levels;
}

// The allocator keeps the memory that each of the threads working at once has used, so they are few.
std::vector<Image> decodeInTurn(const std::string& picture, Detail detail) {
    static std::array<std::mutex, 3> lanes;
    static std::atomic<unsigned> arrivals;
    const std::scoped_lock lock(lanes[arrivals++ % lanes.size()]);
    return mipmapsOf(Image::load(picture, detail));
}

}  // namespace

std::shared_ptr<Texture> Texture::load(const std::string& picture) {
    auto& texture = loadedPictures()[picture];
    if (texture) return texture;
    const PixelSize pixels = Image::measure(picture);
    texture = std::make_shared<Texture>(pixels, [picture] { return Image::load(picture); });
    if (isLarge(pixels)) texture->largePicture_ = picture;
    return texture;
}

const std::shared_ptr<Texture>& Texture::white() {
    static const auto& texture = *new std::shared_ptr<Texture>(std::make_shared<Texture>(PixelSize{1, 1}, [] {
        return Image{{1, 1}, {255, 255, 255, 255}};
    }));
    return texture;
}

void Texture::freeUnused() {
    std::erase_if(loadedPictures(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::size_t Texture::bytesInUse() {
    return totalBytes;
}

void Texture::loadAhead(float screenPixelsPerUnit) {
    wantedDetail = screenPixelsPerUnit <= kCoarseScreen ? Detail::Half : Detail::Full;
    makeRoom();
    Texture* ready = nullptr;
    for (const auto& [picture, texture] : loadedPictures()) {
        if (texture->decoding_.valid()) {
            if (texture->decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                ready = texture.get();
        } else if (texture.use_count() > 1 && !texture->largePicture_.empty() && texture->lacksPixels()) {
            texture->startDecoding();
        }
    }
    if (ready) ready->upload();
}

void Texture::makeRoom() {
    if (totalBytes > kRoomyBytes) {
        std::erase_if(loadedPictures(), [](const auto& entry) {
            return entry.second.use_count() == 1 && isLarge(entry.second->pixels_);
        });
    }
    const bool isTight = totalBytes > kTightBytes;
    for (const auto& [picture, texture] : loadedPictures()) {
        const bool wasDrawn = std::exchange(texture->wasDrawn_, false);
        if (isTight && !wasDrawn && !isLarge(texture->pixels_)) texture->release();
    }
}

bool Texture::isLoadingAhead() {
    return std::ranges::any_of(loadedPictures(), [](const auto& entry) { return entry.second->decoding_.valid(); });
}

Texture::Texture(PixelSize pixels, std::function<Image()> paint) : pixels_(pixels), paint_(std::move(paint)) {}

Texture::~Texture() {
    release();
}

unsigned Texture::bind() {
    if (lacksPixels()) upload();
    wasDrawn_ = true;
    glBindTexture(GL_TEXTURE_2D, name_);
    return name_;
}

bool Texture::lacksPixels() const {
    return name_ == 0 || decoding_.valid() || detail_ < wantedDetail;
}

void Texture::startDecoding() {
    detail_ = wantedDetail;
    decoding_ = std::async(std::launch::async, decodeInTurn, largePicture_, detail_);
}

std::vector<Image> Texture::takeMipmaps() {
    if (!paint_) return {Image{pixels_}};
    if (largePicture_.empty()) return mipmapsOf(paint_());
    if (!decoding_.valid() || detail_ < wantedDetail) startDecoding();
    return decoding_.get();
}

void Texture::upload() {
    const std::vector<Image> levels = takeMipmaps();
    const Image& finest = levels.front();
    release();
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, paint_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, finest.size.width, finest.size.height);
    for (int level = 0; level < std::ssize(levels); ++level) {
        const auto [width, height] = levels[level].size;
        if (paint_)
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                            levels[level].bytes.data());
        bytes_ += std::size_t{4} * width * height;
    }
    totalBytes += bytes_;
    inked_ = finest.inked;
}

void Texture::release() {
    if (name_ != 0) glDeleteTextures(1, &name_);
    name_ = 0;
    totalBytes -= std::exchange(bytes_, 0);
}

}  // namespace engine
