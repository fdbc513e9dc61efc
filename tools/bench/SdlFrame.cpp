#include "tools/bench/SdlFrame.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <array>

#include "engine/storage/Assets.h"

namespace brisquel::bench {
namespace {

/// The straight colour that SDL blends with, from our premultiplied one.
SDL_Color straightColour(const std::array<std::uint8_t, 4>& colour) {
    const int alpha = colour[3];
    const auto straight = [&](int channel) {
        return static_cast<Uint8>(alpha == 0 ? 0 : std::min(255, (colour[channel] * 255 + alpha / 2) / alpha));
    };
    return {straight(0), straight(1), straight(2), static_cast<Uint8>(alpha)};
}

/// Cuts a polygon to the half-plane where `inside` holds, along the line where `crossing` finds the point.
template <class Inside, class Crossing>
std::vector<Vec2> cut(const std::vector<Vec2>& polygon, Inside inside, Crossing crossing) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) kept.push_back(from);
        if (inside(from) != inside(to)) kept.push_back(crossing(from, to));
    }
    return kept;
}

double areaOf(const std::vector<Vec2>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

/// The area of a triangle inside the square from (-1, -1) to (1, 1).
double areaOnScreen(std::vector<Vec2> polygon) {
    for (const int axis : {0, 1}) {
        for (const float edge : {-1.0f, 1.0f}) {
            const auto along = [axis](Vec2 point) { return axis == 0 ? point.x : point.y; };
            polygon = cut(
                polygon, [&](Vec2 point) { return along(point) * edge <= 1; },
                [&](Vec2 from, Vec2 to) {
                    const float share = (edge - along(from)) / (along(to) - along(from));
                    return from + (to - from) * share;
                });
        }
    }
    return polygon.size() < 3 ? 0 : areaOf(polygon);
}

}  // namespace

struct SdlFrame::Run {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
};

SdlFrame::SdlFrame(PixelSize size, const std::vector<Renderer::DrawnBatch>& batches)
    : ourWindow_(SDL_GL_GetCurrentWindow()), ourContext_(SDL_GL_GetCurrentContext()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SDL_CreateWindow("SDL", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    renderer_ =
        window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || info.name != std::string_view("opengles2")) {
        restoreOurContext();
        throw std::runtime_error(std::string("no SDL renderer on OpenGL ES 2: ") + SDL_GetError());
    }
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    for (const auto& [texture, vertices] : batches) {
        Run& run = runs_.emplace_back(Run{texture->picture().empty() ? nullptr : textureOf(texture->files())});
        for (const Renderer::Vertex& vertex : vertices) {
            // A picture of a sheet comes from its place in the sheet's file.
            const Rect place = texture->shareOfFile(static_cast<int>(vertex.layer));
            run.vertices.push_back(
                {{(vertex.position.x + 1) / 2 * size.width, (1 - vertex.position.y) / 2 * size.height},
                 straightColour(vertex.colour),
                 {place.origin.x + vertex.texel.x * place.size.x, place.origin.y + vertex.texel.y * place.size.y}});
        }
    }
    restoreOurContext();
}

SdlFrame::~SdlFrame() {
    for (const auto& [picture, texture] : textures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    restoreOurContext();
}

double SdlFrame::timeFrame() {
    const double time = timeOf([this] {
        SDL_SetRenderTarget(renderer_, target_);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Run& run : runs_) {
            SDL_RenderGeometry(renderer_, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                               nullptr, 0);
        }
        SDL_RenderFlush(renderer_);
        glFinish();
    });
    restoreOurContext();
    return time;
}

SDL_Texture* SdlFrame::textureOf(const std::vector<std::string>& files) {
    auto [entry, isNew] = textures_.try_emplace(files.front());
    if (!isNew) return entry->second;
    // A sheet's files are bands of one picture.
    std::vector<SDL_Surface*> bands;
    int width = 0;
    int height = 0;
    for (const std::string& file : files) {
        SDL_Surface* loaded = IMG_Load(assetPath(file).c_str());
        SDL_Surface* band = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
        if (!band) throw std::runtime_error("SDL cannot load " + file + ": " + IMG_GetError());
        bands.push_back(band);
        width = std::max(width, band->w);
        height += band->h;
    }
    entry->second = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    int top = 0;
    for (SDL_Surface* band : bands) {
        const SDL_Rect place{0, top, band->w, band->h};
        SDL_UpdateTexture(entry->second, &place, band->pixels, band->pitch);
        top += band->h;
        SDL_FreeSurface(band);
    }
    SDL_SetTextureBlendMode(entry->second, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry->second, SDL_ScaleModeLinear);
    return entry->second;
}

void SdlFrame::restoreOurContext() {
    SDL_GL_MakeCurrent(ourWindow_, ourContext_);
}

double screensCovered(const std::vector<Renderer::DrawnBatch>& batches) {
    constexpr double kScreenArea = 4;
    double area = 0;
    for (const auto& [texture, vertices] : batches) {
        for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
            area +=
                areaOnScreen({vertices[first].position, vertices[first + 1].position, vertices[first + 2].position});
        }
    }
    return area / kScreenArea;
}

}  // namespace brisquel::bench
