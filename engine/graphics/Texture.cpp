#include "engine/graphics/Texture.h"

#include <GLES3/gl3.h>

#include <unordered_map>

namespace engine {
namespace {

std::size_t totalBytes = 0;

// Never destroyed, since the GL context may be gone by the time the process exits.
std::unordered_map<std::string, std::shared_ptr<Texture>>& loadedPictures() {
    static auto& pictures = *new std::unordered_map<std::string, std::shared_ptr<Texture>>;
    return pictures;
}

}  // namespace

std::shared_ptr<Texture> Texture::load(const std::string& picture) {
    auto& texture = loadedPictures()[picture];
    if (!texture)
        texture = std::make_shared<Texture>(Image::measure(picture), [picture] { return Image::load(picture); });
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

Texture::Texture(PixelSize pixels, std::function<Image()> paint) : pixels_(pixels), paint_(std::move(paint)) {}

Texture::~Texture() {
    if (name_ != 0) glDeleteTextures(1, &name_);
    totalBytes -= bytes_;
}

unsigned Texture::bind() {
    const bool isNew = name_ == 0;
    if (isNew) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (isNew) upload();
    return name_;
}

void Texture::upload() {
    Image image = paint_ ? paint_() : Image{pixels_};
    if (paint_ && image.bytes.empty()) image = {{1, 1}, {0, 0, 0, 0}};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.size.width, image.size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 paint_ ? image.bytes.data() : nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, paint_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    bytes_ = std::size_t{4} * image.size.width * image.size.height;
    if (paint_) {
        glGenerateMipmap(GL_TEXTURE_2D);
        bytes_ += bytes_ / 3;
    }
    totalBytes += bytes_;
}

}  // namespace engine
