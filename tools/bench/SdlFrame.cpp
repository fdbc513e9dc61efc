/*
 * Replays one recorded frame through SDL's renderer, so that its time can be set against ours. The
 * constructor does the slow work once: it turns batches into runs of vertices, loads or reads back
 * the pictures, and uploads them singly or packed into an atlas. After that timeFrame only submits
 * the stored runs. Two GL contexts share the thread, so each path that enters SDL's must end by
 * making ours current again. Apart from that, screensCovered works out by clipping how much of the
 * screen a frame's triangles fill.
 */
#include "tools/bench/SdlFrame.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/storage/Assets.h"

namespace brisquel::bench {
namespace {

/// How we blend, which SDL is told as a blend mode of its own.
SDL_BlendMode premultiplied() {
    // The source factor is one because the colour already carries its alpha. White at half alpha
    // is stored as 0.5, and over a grey of 0.2 it gives 0.5 + 0.2 * 0.5 = 0.6.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// A picture, or a sheet's bands one under the other, in that detail.
Image bandsOf(const std::vector<std::string>& files, Detail detail) {
    std::vector<Image> bands;
    PixelSize size;
    for (const std::string& file : files) {
        Image band = Image::load(file, detail);
        if (band.bytes.empty()) throw std::runtime_error("cannot load " + file);
        // The sheet is as wide as its widest band and as high as all of them together: bands of
        // 100 x 50 and 80 x 30 make 100 x 80.
        size = {std::max(size.width, band.size.width), size.height + band.size.height};
        bands.push_back(std::move(band));
    }
    if (bands.size() == 1) return std::move(bands.front());
    Image whole{size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
    std::size_t at = 0;
    for (const Image& band : bands) {
        for (int row = 0; row < band.size.height; ++row) {
            const auto from = band.bytes.begin() + std::ptrdiff_t{4} * band.size.width * row;
            std::copy(from, from + std::ptrdiff_t{4} * band.size.width, whole.bytes.begin() + at);
            // The step is a row of the whole sheet, not of the band, so a narrower band leaves
            // transparent zeros at its right.
            at += std::size_t{4} * size.width;
        }
    }
    return whole;
}

SDL_Texture* textureOfImage(SDL_Renderer* renderer, const Image& image) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.size.width, image.size.height);
    if (!texture) throw std::runtime_error(std::string("SDL cannot make a texture: ") + SDL_GetError());
    // The pitch is exactly four bytes a pixel, so the image's rows must follow each other without
    // padding.
    SDL_UpdateTexture(texture, nullptr, image.bytes.data(), 4 * image.size.width);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

/// Cuts a polygon to the half-plane where `inside` holds, along the line where `crossing` finds the point.
template <class Inside, class Crossing>
std::vector<Vec2> cut(const std::vector<Vec2>& polygon, Inside inside, Crossing crossing) {
    std::vector<Vec2> kept;
    // Walks the edges in order, keeping each start that is inside and adding a point wherever an
    // edge changes sides. The corners thus stay in order: a triangle with one corner outside comes
    // back with four.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) kept.push_back(from);
        if (inside(from) != inside(to)) kept.push_back(crossing(from, to));
    }
    return kept;
}

double areaOf(const std::vector<Vec2>& polygon) {
    // The cross products add up to twice the area, with a sign that depends on the winding, which
    // abs removes. For (0, 0), (1, 0), (0, 1) the sum is 1 and the area 0.5.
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
            // Multiplying by the edge lets one test serve both sides: for -1 it reads -x <= 1,
            // which is x >= -1.
            polygon = cut(
                polygon, [&](Vec2 point) { return along(point) * edge <= 1; },
                [&](Vec2 from, Vec2 to) {
                    // The divisor cannot be zero, since cut asks for a crossing only when the ends
                    // lie on different sides. From 0 to 2 against the edge 1, the share is 0.5.
                    const float share = (edge - along(from)) / (along(to) - along(from));
                    return from + (to - from) * share;
                });
        }
    }
    // A triangle wholly off the screen has lost all its corners by now and counts as nothing.
    return polygon.size() < 3 ? 0 : areaOf(polygon);
}

/// The finest pixels that GL holds of a texture that no file holds, a text: what we draw it from.
Image pixelsInGl(Texture& texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
    // Each lacking level halves both sides, rounding down: with one lacking, 301 pixels become
    // 150. A side of 1 would shift to 0, hence the lower bound.
    const int lacking = texture.levelsLacking();
    const PixelSize size{std::max(texture.pixels().width >> lacking, 1),
                         std::max(texture.pixels().height >> lacking, 1)};
    Image pixels = readBack(0, 0, size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

}  // namespace

// What one SDL_RenderGeometry call draws. For the atlas the texture stays null until every piece
// is packed.
struct SdlFrame::Run {
    SDL_Texture* texture = nullptr;
    bool blends = true;
    std::vector<SDL_Vertex> vertices;
};

/// A picture in the atlas, and where it lies there.
struct SdlFrame::Piece {
    // The constructor fills in the pixels, and atlasOf then sets the place.
    Image image;
    int x = 0;
    int y = 0;
};

SdlFrame::SdlFrame(PixelSize size, const Frame& frame, Pictures pictures)
    : ourWindow_(SDL_GL_GetCurrentWindow()), ourContext_(SDL_GL_GetCurrentContext()) {
    // SDL reads these hints when it creates the renderer, so they must be set before that.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // Naming the driver turns batching off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SDL_CreateWindow("SDL", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    renderer_ =
        window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    SDL_RendererInfo info{};
    // The hint is only a preference and SDL may fall back on another driver, so the name is
    // checked.
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || info.name != std::string_view("opengles2")) {
        restoreOurContext();
        throw std::runtime_error(std::string("no SDL renderer on OpenGL ES 2: ") + SDL_GetError());
    }
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    SDL_SetRenderDrawBlendMode(renderer_, premultiplied());
    // For the atlas: the pieces, one for each picture drawn, and the vertices that show each, with their texel there.
    std::vector<Piece> pieces;
    // The layer is part of the key, so each picture of a sheet becomes a piece of its own, stored
    // once however many vertices show it.
    std::map<std::pair<const Texture*, int>, std::size_t> pieceOfPicture;
    // Indices, not pointers, because the runs, their vertices and the pieces all still grow while
    // these are collected.
    struct OnPiece {
        std::size_t run, vertex, piece;
        Vec2 texel;
    };
    std::vector<OnPiece> onPieces;
    for (const Batch& batch : frame.batches) {
        if (!batch.texture) continue;
        Texture* texture = batch.texture;
        const bool isInAtlas = pictures == Pictures::Atlas;
        // With no texture yet, the atlas's runs split only where blending changes.
        SDL_Texture* drawn = isInAtlas ? nullptr : textureOf(*texture);
        // SDL draws a batch from runs of one texture and one blend mode, however many calls queued them.
        if (runs_.empty() || runs_.back().texture != drawn || runs_.back().blends != batch.blends) {
            runs_.push_back({drawn, batch.blends});
        }
        Run& run = runs_.back();
        for (const Vertex& vertex : frame.verticesOf(batch)) {
            // A picture of a sheet comes from its place in the sheet's file.
            const Rect place = texture->shareOfFile(static_cast<int>(vertex.layer));
            if (isInAtlas) {
                const auto [entry, isNew] = pieceOfPicture.try_emplace({texture, int(vertex.layer)}, pieces.size());
                if (isNew) {
                    const Image& whole = wholeOf(*texture);
                    // Shares are floats, so a product a hair under 128 has to give 128 and not
                    // 127.
                    const auto pixelsOf = [](float share, int pixels) {
                        return static_cast<int>(std::lround(share * pixels));
                    };
                    const int x = pixelsOf(place.origin.x, whole.size.width);
                    const int y = pixelsOf(place.origin.y, whole.size.height);
                    const PixelSize piece{std::max(pixelsOf(place.size.x, whole.size.width), 1),
                                          std::max(pixelsOf(place.size.y, whole.size.height), 1)};
                    pieces.push_back({whole.size == piece ? whole : whole.part(x, y, piece)});
                }
                // This must come before the push below: the present size is the index that the new
                // vertex will get.
                onPieces.push_back({runs_.size() - 1, run.vertices.size(), entry->second, vertex.texel});
            }
            // Positions go from -1 to 1 with y upwards, SDL's are pixels with y downwards: on 1080
            // x 1920, (0, 0.5) lands at (540, 480). The texture coordinate is right for a whole
            // file; for the atlas it is overwritten further down.
            run.vertices.push_back(
                {{(vertex.position.x + 1) / 2 * size.width, (1 - vertex.position.y) / 2 * size.height},
                 {vertex.colour[0], vertex.colour[1], vertex.colour[2], vertex.colour[3]},
                 {place.origin.x + vertex.texel.x * place.size.x, place.origin.y + vertex.texel.y * place.size.y}});
        }
    }
    if (!pieces.empty()) {
        SDL_Texture* atlas = atlasOf(pieces);
        for (Run& run : runs_) run.texture = atlas;
        int width = 0;
        int height = 0;
        SDL_QueryTexture(atlas, nullptr, nullptr, &width, &height);
        // Coordinates are shares of the atlas, whose size is known only after packing. The middle
        // of a piece 50 wide at x = 100 in an atlas of 2048 is 125 / 2048.
        for (const OnPiece& each : onPieces) {
            const Piece& piece = pieces[each.piece];
            runs_[each.run].vertices[each.vertex].tex_coord = {
                (piece.x + each.texel.x * piece.image.size.width) / width,
                (piece.y + each.texel.y * piece.image.size.height) / height};
        }
    }
    restoreOurContext();
}

SdlFrame::~SdlFrame() {
    // Textures go first, since SDL frees those that are left together with their renderer. The
    // atlas is among them, under the null key.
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
            // The blend mode belongs to the texture, and the atlas's runs share one texture, so it
            // is set anew before each run.
            SDL_SetTextureBlendMode(run.texture, run.blends ? premultiplied() : SDL_BLENDMODE_NONE);
            SDL_RenderGeometry(renderer_, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                               nullptr, 0);
        }
        // SDL only queues its draws. The flush hands them to GL, so that glFinish, still in SDL's
        // context, waits for this frame's work.
        SDL_RenderFlush(renderer_);
        glFinish();
    });
    restoreOurContext();
    return time;
}

const Image& SdlFrame::wholeOf(Texture& texture) {
    auto [entry, isNew] = wholes_.try_emplace(&texture);
    if (isNew) {
        // Read in our context; SDL makes its own current again at its next call.
        restoreOurContext();
        // SDL gets the half-size files when our texture lacks its finest levels, so both sides
        // sample the same detail.
        const Detail detail = texture.levelsLacking() > 0 ? Detail::Half : Detail::Full;
        entry->second = texture.picture().empty() ? pixelsInGl(texture) : bandsOf(texture.files(), detail);
    }
    return entry->second;
}

SDL_Texture* SdlFrame::textureOf(Texture& texture) {
    // One SDL texture for each of ours lets the constructor join batches into a run by comparing
    // pointers.
    auto [entry, isNew] = textures_.try_emplace(&texture);
    if (isNew) entry->second = textureOfImage(renderer_, wholeOf(texture));
    return entry->second;
}

SDL_Texture* SdlFrame::atlasOf(std::vector<Piece>& pieces) {
    // On shelves, the tallest first, with a gap that no filter reaches across.
    constexpr int kGap = 2;
    std::vector<Piece*> byHeight;
    int width = 2048;
    for (Piece& piece : pieces) {
        byHeight.push_back(&piece);
        // At least as wide as the widest piece, so that every piece fits on an empty shelf.
        width = std::max(width, piece.image.size.width);
    }
    std::ranges::sort(byHeight, std::greater{}, [](const Piece* piece) { return piece->image.size.height; });
    int x = 0;
    int shelf = 0;
    int shelfHeight = 0;
    for (Piece* piece : byHeight) {
        // Pieces of 1500 x 300, 600 x 200 and 400 x 100 at width 2048: the first leaves x at 1502,
        // the second would reach 2102 and so opens a shelf at y = 302, and the third follows it at
        // x = 602. The atlas is 502 high.
        if (x + piece->image.size.width > width) {
            shelf += shelfHeight + kGap;
            x = shelfHeight = 0;
        }
        piece->x = x;
        piece->y = shelf;
        x += piece->image.size.width + kGap;
        shelfHeight = std::max(shelfHeight, piece->image.size.height);
    }
    Image atlas{{width, shelf + shelfHeight}, {}};
    // Resizing fills with zeros, so the gaps between pieces are transparent.
    atlas.bytes.resize(std::size_t{4} * atlas.size.width * atlas.size.height);
    for (const Piece* piece : byHeight) {
        const PixelSize size = piece->image.size;
        for (int row = 0; row < size.height; ++row) {
            const auto from = piece->image.bytes.begin() + std::ptrdiff_t{4} * size.width * row;
            std::copy(from, from + std::ptrdiff_t{4} * size.width,
                      atlas.bytes.begin() +
                          std::ptrdiff_t{4} * (std::ptrdiff_t{atlas.size.width} * (piece->y + row) + piece->x));
        }
    }
    SDL_Texture* texture = textureOfImage(renderer_, atlas);
    // No texture of ours has a null address, so this key is free, and the destructor destroys the
    // atlas with the rest.
    textures_.emplace(nullptr, texture);
    return texture;
}

void SdlFrame::restoreOurContext() {
    SDL_GL_MakeCurrent(ourWindow_, ourContext_);
}

double screensCovered(const Frame& frame) {
    // The square from -1 to 1 has an area of 4. Overlaps count each time: one full-screen quad
    // gives 1, and two on top of each other give 2.
    constexpr double kScreenArea = 4;
    double area = 0;
    for (const Batch& batch : frame.batches) {
        const std::span<const Vertex> vertices = frame.verticesOf(batch);
        // Every three vertices are a triangle. Adding to the index, rather than subtracting from
        // the unsigned size, keeps an empty batch from wrapping round.
        for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
            area +=
                areaOnScreen({vertices[first].position, vertices[first + 1].position, vertices[first + 2].position});
        }
    }
    return area / kScreenArea;
}

}  // namespace brisquel::bench
