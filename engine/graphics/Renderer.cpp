#include "engine/graphics/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numeric>
#include <ranges>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 layerAndLevel;
out vec2 uv;
flat out vec4 tint;
flat out vec2 choice;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    uv = texel;
    tint = colour;
    choice = layerAndLevel;
})";

// A texture with fewer pixels than its picture lacks the `coarser` finest mipmaps.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D pictures;
uniform float coarser;
in vec2 uv;
flat in vec4 tint;
flat in vec2 choice;
out vec4 pixel;
void main() { pixel = textureLod(pictures, uv, max(choice.y - coarser, 0.0)) * tint; })";

constexpr const char* kLayeredFragmentShader = R"(#version 300 es
precision highp float;
precision highp sampler2DArray;
uniform sampler2DArray pictures;
uniform float coarser;
in vec2 uv;
flat in vec4 tint;
flat in vec2 choice;
out vec4 pixel;
void main() { pixel = textureLod(pictures, vec3(uv, choice.x), max(choice.y - coarser, 0.0)) * tint; })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint linkProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("the graphics driver cannot compile OpenGL ES 3 shaders");
    return program;
}

std::array<std::uint8_t, 4> premultipliedColour(const Quad& quad) {
    const auto scaled = [&](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * quad.opacity / 255); };
    return {scaled(quad.tint.r), scaled(quad.tint.g), scaled(quad.tint.b), quad.opacity};
}

Vec2 shareOf(const Rect& area, Vec2 point) {
    return {(point.x - area.left()) / area.size.x, (point.y - area.bottom()) / area.size.y};
}

/// The part of `quad` that shows the share `inked` of its texture. Transparent pixels cost as much to fill as any.
Quad cropped(Quad quad, const Rect& inked) {
    const auto placeOf = [&](Vec2 texel) {
        const Vec2 share = shareOf(quad.source, texel);
        return Vec2(std::clamp(share.x, 0.0f, 1.0f), std::clamp(share.y, 0.0f, 1.0f));
    };
    const Vec2 from = placeOf(inked.origin);
    const Vec2 to = placeOf(inked.origin + inked.size);
    for (Rect* rect : {&quad.area, &quad.source}) *rect = {rect->origin + from * rect->size, (to - from) * rect->size};
    return quad;
}

GLint pixel(float coordinate) {
    return static_cast<GLint>(std::lround(coordinate));
}

std::array<int, 4> pixelBox(Vec2 from, Vec2 to) {
    return {pixel(from.x), pixel(from.y), pixel(to.x - from.x), pixel(to.y - from.y)};
}

/// The mipmap for a quad that shows `pixels` of a texture over `area`, mapped into the window's pixels by `toPixels`:
/// the level at which a pixel of the screen spans more than one texel and at most two, as GL would choose it with a
/// bias of half a level towards the finer. Below 0 the picture is enlarged.
int levelFor(PixelSize pixels, const Quad& quad, const Affine& toPixels) {
    const float across = toPixels.xAxis.x * toPixels.yAxis.y - toPixels.xAxis.y * toPixels.yAxis.x;
    if (across == 0 || quad.area.size.x == 0 || quad.area.size.y == 0) return 0;
    // Texels to a pixel of the screen: the texels to a unit of the quad's space after the inverse of `toPixels`.
    const float texelsX = pixels.width * quad.source.size.x / quad.area.size.x;
    const float texelsY = pixels.height * quad.source.size.y / quad.area.size.y;
    const Vec2 alongX = Vec2(toPixels.yAxis.y * texelsX, -toPixels.xAxis.y * texelsY) / across;
    const Vec2 alongY = Vec2(-toPixels.yAxis.x * texelsX, toPixels.xAxis.x * texelsY) / across;
    const float rho = std::max(std::hypot(alongX.x, alongX.y), std::hypot(alongY.x, alongY.y));
    int exponent = 0;
    const float mantissa = std::frexp(rho, &exponent);
    // The ceiling of the logarithm, less one.
    return mantissa == 0.5f ? exponent - 2 : exponent - 1;
}

using Box = std::array<int, 4>;

/// Where a quad may colour pixels of a frame of `width` x `height`, with a pixel to spare on each side.
Box boxOfQuad(const Renderer::Vertex* corners, int width, int height) {
    Vec2 low = corners[0].position;
    Vec2 high = low;
    for (int corner = 1; corner < 6; ++corner) {
        low = {std::min(low.x, corners[corner].position.x), std::min(low.y, corners[corner].position.y)};
        high = {std::max(high.x, corners[corner].position.x), std::max(high.y, corners[corner].position.y)};
    }
    const auto toPixel = [](float share, int pixels, bool isHigh) {
        const float place = (share + 1) / 2 * static_cast<float>(pixels);
        const int rounded = static_cast<int>(isHigh ? std::ceil(place) + 1 : std::floor(place) - 1);
        return std::clamp(rounded, 0, pixels);
    };
    const int left = toPixel(low.x, width, false);
    const int bottom = toPixel(low.y, height, false);
    const int right = toPixel(high.x, width, true);
    const int top = toPixel(high.y, height, true);
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

/// The pixels of both, or an empty box.
Box overlap(const Box& one, const Box& other) {
    const int left = std::max(one[0], other[0]);
    const int bottom = std::max(one[1], other[1]);
    const int right = std::min(one[0] + one[2], other[0] + other[2]);
    const int top = std::min(one[1] + one[3], other[1] + other[3]);
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

bool meets(const Box& one, const Box& other) {
    return overlap(one, other)[2] > 0;
}

/// The smallest box around both.
Box around(const Box& one, const Box& other) {
    const int left = std::min(one[0], other[0]);
    const int bottom = std::min(one[1], other[1]);
    return {left, bottom, std::max(one[0] + one[2], other[0] + other[2]) - left,
            std::max(one[1] + one[3], other[1] + other[3]) - bottom};
}

/// Boxes near each other drawn as one, as the cost of a pass over the batches outweighs a few pixels.
constexpr int kJoiningGap = 16;
/// More boxes than this are drawn as the one around them all.
constexpr std::size_t kMostBoxes = 8;
/// Of the frame's pixels: a frame that changes in more is drawn whole.
constexpr double kMostRedrawn = 0.5;

/// The boxes to draw for those about the quads that changed: none if none did, or the whole frame as `nullopt`.
std::optional<std::vector<Box>> joined(std::vector<Box> boxes, int width, int height) {
    std::erase_if(boxes, [](const Box& box) { return box[2] == 0; });
    if (boxes.size() > 8 * kMostBoxes) boxes = {std::accumulate(boxes.begin(), boxes.end(), boxes.front(), around)};
    for (bool hasJoined = true; hasJoined;) {
        hasJoined = false;
        for (std::size_t one = 0; one < boxes.size() && !hasJoined; ++one) {
            for (std::size_t other = one + 1; other < boxes.size() && !hasJoined; ++other) {
                const Box& near = boxes[other];
                if (meets({boxes[one][0] - kJoiningGap, boxes[one][1] - kJoiningGap, boxes[one][2] + 2 * kJoiningGap,
                           boxes[one][3] + 2 * kJoiningGap},
                          near)) {
                    boxes[one] = around(boxes[one], near);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(other));
                    hasJoined = true;
                }
            }
        }
    }
    if (boxes.size() > kMostBoxes) boxes = {std::accumulate(boxes.begin(), boxes.end(), boxes.front(), around)};
    double area = 0;
    for (const Box& box : boxes) area += static_cast<double>(box[2]) * box[3];
    if (area > kMostRedrawn * width * height) return std::nullopt;
    return boxes;
}

/// Of the quads that changed, the most that are matched with one another in order; more are drawn as if all changed.
constexpr int kMostMatched = 64;

/// Finds the longest run of `old` and `now` items that the two have in common in the same order, and clears `isOldLeft`
/// and `isNowLeft` for them; or tells that more than kMostMatched items lie outside it, and leaves them all set.
template <class Same>
bool matchInOrder(std::size_t old, std::size_t now, const Same& isSame, std::vector<bool>& isOldLeft,
                  std::vector<bool>& isNowLeft) {
    const int olds = static_cast<int>(old);
    const int nows = static_cast<int>(now);
    const int most = std::min(kMostMatched, olds + nows);
    // The furthest item of `old` reached along each diagonal, after each number of items left out.
    std::vector<int> furthest(2 * most + 3, 0);
    std::vector<std::vector<int>> trace;
    const auto at = [&](int diagonal) -> int& { return furthest[diagonal + most + 1]; };
    for (int leftOut = 0; leftOut <= most; ++leftOut) {
        trace.push_back(furthest);
        for (int diagonal = -leftOut; diagonal <= leftOut; diagonal += 2) {
            const bool isFromAbove =
                diagonal == -leftOut || (diagonal != leftOut && at(diagonal - 1) < at(diagonal + 1));
            int x = isFromAbove ? at(diagonal + 1) : at(diagonal - 1) + 1;
            int y = x - diagonal;
            while (x < olds && y < nows && isSame(x, y)) ++x, ++y;
            at(diagonal) = x;
            if (x < olds || y < nows) continue;
            // Back from the end: each step off a diagonal leaves an item out.
            for (int step = leftOut; step > 0; --step) {
                furthest = trace[step];
                const int here = x - y;
                const bool wasFromAbove = here == -step || (here != step && at(here - 1) < at(here + 1));
                const int before = wasFromAbove ? here + 1 : here - 1;
                const int beforeX = at(before);
                const int beforeY = beforeX - before;
                while (x > beforeX && y > beforeY) {
                    isOldLeft[--x] = false;
                    isNowLeft[--y] = false;
                }
                x = beforeX;
                y = beforeY;
            }
            while (x > 0 && y > 0) {
                isOldLeft[--x] = false;
                isNowLeft[--y] = false;
            }
            return true;
        }
    }
    return false;
}

void setScissor(const std::optional<Box>& box) {
    if (box) {
        const auto [x, y, width, height] = *box;
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, width, height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

}  // namespace

void Renderer::beginWindow(const Rect& viewport, const Rect& area) {
    begin(nullptr, viewport, area, 1);
}

void Renderer::beginTarget(RenderTarget& target, const Rect& area, float alpha) {
    const auto [width, height] = target.texture().pixels();
    begin(&target, {{}, {width, height}}, area, alpha);
}

void Renderer::begin(RenderTarget* target, const Rect& viewport, const Rect& area, float alpha) {
    viewport_ = viewport;
    area_ = area;
    batches_.push_back({.command = Pass{target, pixelBox(viewport.origin, viewport.origin + viewport.size), alpha}});
}

void Renderer::add(Texture& texture, const Affine& transform, const Quad& quad) {
    if (quad.opacity == 0) return;
    const Rect bounds = transform.bounds(quad.area);
    if (bounds.size.x == 0 || bounds.size.y == 0 || !bounds.meets(area_)) return;

    const Vec2 pixelsPerUnit{viewport_.size.x / area_.size.x, viewport_.size.y / area_.size.y};
    const Affine toPixels{transform.xAxis * pixelsPerUnit, transform.yAxis * pixelsPerUnit, {}};
    const int level = std::clamp(levelFor(texture.pixels(), quad, toPixels), 0, texture.levelCount() - 1);
    Texture& drawn = texture.drawn(quad.tint != kWhite || quad.opacity != 255);
    // Blending an opaque pixel over another gives it unchanged, and costs a read of what lies under it.
    const bool blends = !drawn.isOpaque() || quad.opacity != 255;
    if (batches_.empty() || batches_.back().texture != &drawn || batches_.back().blends != blends) {
        batches_.push_back(
            {.texture = &drawn, .level = level, .blends = blends, .firstVertex = static_cast<int>(vertices_.size())});
    } else if (batches_.back().level != level) {
        batches_.back().level = kMixed;
    }
    // Textures hold their top row first.
    constexpr Affine kFlipped{{1, 0}, {0, -1}, {0, 1}};
    const Quad shown = cropped(quad, texture.inked());
    const auto corners = transform.corners(shown.area);
    const auto texels = kFlipped.corners(shown.source);
    const auto colour = premultipliedColour(quad);
    const auto layer = static_cast<std::int16_t>(drawn.isLayered() ? texture.layer() : 0);
    for (const int corner : {0, 1, 2, 2, 1, 3}) {
        vertices_.push_back({shareOf(area_, corners[corner]) * 2 - Vec2(1, 1), texels[corner], colour, layer,
                             static_cast<std::int16_t>(level)});
        ++batches_.back().vertexCount;
    }
}

void Renderer::addCommand(std::function<void()> command) {
    batches_.push_back({.command = std::move(command)});
}

void Renderer::setClip(std::optional<Rect> clip) {
    if (!clip) return batches_.push_back({.command = Clip{}});
    const Vec2 from = viewport_.origin + shareOf(area_, clip->origin) * viewport_.size;
    const Vec2 to = viewport_.origin + shareOf(area_, clip->origin + clip->size) * viewport_.size;
    batches_.push_back({.command = Clip{pixelBox(from, to)}});
}

bool Renderer::flush() {
    const bool isForWindow = std::ranges::any_of(batches_, [](const Batch& batch) {
        const auto* pass = std::get_if<Pass>(&batch.command);
        return pass && !pass->target;
    });
    const std::optional<std::vector<Box>> boxes = isForWindow ? changedBoxes() : std::nullopt;
    const bool isStill = boxes && boxes->empty();
    // A texture that the frame shows counts as drawn, whether or not its pixels are drawn again.
    for (const Batch& batch : batches_) {
        if (batch.texture) batch.texture->keepDrawn();
    }
    redrawn_.clear();
    if (isStill) {
        drawCalls_ = 0;
    } else {
        execute(boxes);
    }
    if (isForWindow && !isStill) {
        const bool hasFunctions = std::ranges::any_of(
            batches_, [](const Batch& batch) { return std::holds_alternative<std::function<void()>>(batch.command); });
        shown_.reset();
        if (!hasFunctions) shown_ = Shown{vertices_, batches_};
    }
    drawnVertices_.swap(vertices_);
    drawnBatches_.swap(batches_);
    vertices_.clear();
    batches_.clear();
    return !isStill;
}

Image Renderer::shownPixels() {
    if (!windowKeepsPixels_) return kept_ ? kept_->read() : Image{};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const auto [x, y, width, height] = shownViewport_;
    return readBack(x, y, {width, height});
}

void Renderer::setWindowKeepsPixels(bool keeps) {
    windowKeepsPixels_ = keeps;
    kept_.reset();
    shown_.reset();
}

bool Renderer::isShown() const {
    if (!shown_ || shown_->batches.size() != batches_.size() || shown_->vertices.size() != vertices_.size()) {
        return false;
    }
    const auto isSame = [](const Batch& queued, const Batch& drawn) {
        if (queued.texture) {
            return queued.texture == drawn.texture && queued.level == drawn.level && queued.blends == drawn.blends &&
                   queued.texture->stamp() == drawn.stamp && queued.firstVertex == drawn.firstVertex &&
                   queued.vertexCount == drawn.vertexCount;
        }
        return !drawn.texture && queued.command.index() == drawn.command.index() &&
               (std::holds_alternative<Pass>(queued.command)
                    ? std::get<Pass>(queued.command) == std::get<Pass>(drawn.command)
                : std::holds_alternative<Clip>(queued.command)
                    ? std::get<Clip>(queued.command) == std::get<Clip>(drawn.command)
                    : false);
    };
    return std::ranges::equal(batches_, shown_->batches, isSame) &&
           (vertices_.empty() ||
            std::memcmp(vertices_.data(), shown_->vertices.data(), vertices_.size() * sizeof(Vertex)) == 0);
}

std::optional<std::vector<Renderer::Box>> Renderer::changedBoxes() const {
    // A frame that draws anything but the window, or runs functions, is compared as a whole.
    const auto isOfWindowAlone = [](const std::vector<Batch>& batches) {
        const auto* pass = batches.empty() ? nullptr : std::get_if<Pass>(&batches.front().command);
        return pass && !pass->target && std::ranges::all_of(batches | std::views::drop(1), [](const Batch& batch) {
                   return batch.texture || std::holds_alternative<Clip>(batch.command);
               });
    };
    if (!shown_ || (!windowKeepsPixels_ && !kept_) || !isOfWindowAlone(batches_) || !isOfWindowAlone(shown_->batches) ||
        std::get<Pass>(batches_.front().command) != std::get<Pass>(shown_->batches.front().command)) {
        return isShown() ? std::optional(std::vector<Box>{}) : std::nullopt;
    }
    const auto [x, y, width, height] = std::get<Pass>(batches_.front().command).viewport;
    if (!windowKeepsPixels_ && kept_->texture().pixels() != PixelSize{width, height}) return std::nullopt;

    // Each quad as it is drawn: its batch's texture and state, and the clip that it is drawn in.
    struct Drawn {
        const Batch* batch;
        const Vertex* vertices;
        std::uint64_t stamp;
        std::optional<Box> clip;
    };
    const auto quadsOf = [](const std::vector<Batch>& batches, const std::vector<Vertex>& vertices, bool isQueued) {
        std::vector<Drawn> quads;
        std::optional<Box> clip;
        for (const Batch& batch : batches) {
            if (const auto* cut = std::get_if<Clip>(&batch.command)) clip = cut->box;
            if (!batch.texture) continue;
            const std::uint64_t stamp = isQueued ? batch.texture->stamp() : batch.stamp;
            for (int first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount; first += 6) {
                quads.push_back({&batch, &vertices[first], stamp, clip});
            }
        }
        return quads;
    };
    const std::vector<Drawn> queued = quadsOf(batches_, vertices_, true);
    const std::vector<Drawn> shown = quadsOf(shown_->batches, shown_->vertices, false);
    const auto isSame = [](const Drawn& one, const Drawn& other) {
        return one.batch->texture == other.batch->texture && one.batch->level == other.batch->level &&
               one.batch->blends == other.batch->blends && one.stamp == other.stamp && one.clip == other.clip &&
               std::memcmp(one.vertices, other.vertices, 6 * sizeof(Vertex)) == 0;
    };

    // A pixel outside the boxes of the quads that the two frames do not have in common, in the same order, is drawn
    // by the same quads in the same order as before.
    const std::size_t fewer = std::min(queued.size(), shown.size());
    std::size_t same = 0;
    while (same < fewer && isSame(queued[same], shown[same])) ++same;
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < fewer - same &&
           isSame(queued[queued.size() - 1 - sameAtEnd], shown[shown.size() - 1 - sameAtEnd])) {
        ++sameAtEnd;
    }
    const std::span<const Drawn> queuedBetween(queued.begin() + same, queued.end() - sameAtEnd);
    const std::span<const Drawn> shownBetween(shown.begin() + same, shown.end() - sameAtEnd);
    std::vector<bool> isQueuedLeft(queuedBetween.size(), true);
    std::vector<bool> isShownLeft(shownBetween.size(), true);
    if (!matchInOrder(
            shownBetween.size(), queuedBetween.size(),
            [&](std::size_t old, std::size_t now) { return isSame(shownBetween[old], queuedBetween[now]); },
            isShownLeft, isQueuedLeft) &&
        queuedBetween.size() == shownBetween.size()) {
        // Too many changes to match: those that differ from what was drawn in their place.
        for (std::size_t at = 0; at < queuedBetween.size(); ++at) {
            isQueuedLeft[at] = isShownLeft[at] = !isSame(queuedBetween[at], shownBetween[at]);
        }
    }
    std::vector<Box> boxes;
    for (const auto& [quads, isLeft] :
         {std::pair{queuedBetween, &isQueuedLeft}, std::pair{shownBetween, &isShownLeft}}) {
        for (std::size_t at = 0; at < quads.size(); ++at) {
            if ((*isLeft)[at]) boxes.push_back(boxOfQuad(quads[at].vertices, width, height));
        }
    }
    return joined(std::move(boxes), width, height);
}

void Renderer::execute(const std::optional<std::vector<Box>>& boxes) {
    if (!isGlPrepared_) prepareGl();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    drawCalls_ = 0;
    unsigned inUse = 0;
    for (auto batch = batches_.begin(); batch != batches_.end();) {
        const auto* pass = std::get_if<Pass>(&batch->command);
        const auto next = std::find_if(batch + 1, batches_.end(),
                                       [](const Batch& later) { return std::holds_alternative<Pass>(later.command); });
        if (pass && !pass->target) {
            const std::span<Batch> drawn(batch + 1, next);
            const auto [x, y, width, height] = pass->viewport;
            if (!windowKeepsPixels_ && (!kept_ || kept_->texture().pixels() != PixelSize{width, height})) {
                kept_ = std::make_unique<RenderTarget>(PixelSize{width, height});
            }
            if (boxes) {
                for (const Box& box : *boxes) drawWindowPass(drawn, *pass, box, inUse);
                redrawn_ = *boxes;
            } else {
                drawWindowPass(drawn, *pass, std::nullopt, inUse);
                redrawn_ = {{0, 0, width, height}};
            }
            if (!windowKeepsPixels_) {
                // What the window held before the last swap is lost, margins and all.
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
                glClearColor(0, 0, 0, pass->alpha);
                glClear(GL_COLOR_BUFFER_BIT);
                kept_->showInWindow(x, y);
            }
        } else {
            if (pass) {
                pass->target->bind();
                const auto [x, y, width, height] = pass->viewport;
                glViewport(x, y, width, height);
                glClearColor(0, 0, 0, pass->alpha);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            for (auto drawn = pass ? batch + 1 : batch; drawn != next; ++drawn) {
                if (const auto* clip = std::get_if<Clip>(&drawn->command)) {
                    setScissor(clip->box);
                } else if (const auto* function = std::get_if<std::function<void()>>(&drawn->command)) {
                    (*function)();
                    setBlending(true);
                } else {
                    drawBatch(*drawn, drawn->firstVertex, drawn->vertexCount, inUse);
                }
            }
        }
        batch = next;
    }
    setBlending(true);
    // What a texture holds now, after its pixels came and anything drawn into it.
    for (Batch& batch : batches_) {
        if (batch.texture) batch.stamp = batch.texture->stamp();
    }
}

// Into the window, or into the picture that keeps its frame, whose pixels start at the viewport's corner.
void Renderer::drawWindowPass(std::span<Batch> batches, const Pass& pass, const std::optional<Box>& box,
                              unsigned& inUse) {
    const auto [x, y, width, height] = pass.viewport;
    // From the window's pixels to those drawn into.
    const std::array<int, 2> shift = windowKeepsPixels_ ? std::array{0, 0} : std::array{-x, -y};
    if (windowKeepsPixels_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(x, y, width, height);
    } else {
        kept_->bind();
        glViewport(0, 0, width, height);
    }
    const auto shifted = [](Box moved, int across, int up) {
        return Box{moved[0] + across, moved[1] + up, moved[2], moved[3]};
    };
    const std::optional<Box> drawn = box ? std::optional(shifted(*box, x + shift[0], y + shift[1])) : std::nullopt;
    setScissor(drawn);
    glClearColor(0, 0, 0, pass.alpha);
    glClear(GL_COLOR_BUFFER_BIT);
    for (Batch& batch : batches) {
        if (const auto* clip = std::get_if<Clip>(&batch.command)) {
            const std::optional<Box> cut =
                clip->box ? std::optional(shifted(*clip->box, shift[0], shift[1])) : std::nullopt;
            setScissor(cut && drawn ? overlap(*cut, *drawn) : cut ? cut : drawn);
        } else if (const auto* function = std::get_if<std::function<void()>>(&batch.command)) {
            (*function)();
            setBlending(true);
        } else if (!box) {
            drawBatch(batch, batch.firstVertex, batch.vertexCount, inUse);
        } else {
            // Only the quads that reach into the box.
            int first = -1;
            int last = -1;
            for (int quad = batch.firstVertex; quad < batch.firstVertex + batch.vertexCount; quad += 6) {
                if (meets(boxOfQuad(&vertices_[quad], width, height), *box)) {
                    if (first < 0) first = quad;
                    last = quad;
                }
            }
            if (first >= 0) drawBatch(batch, first, last + 6 - first, inUse);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    shownViewport_ = pass.viewport;
}

void Renderer::drawBatch(Batch& batch, int firstVertex, int vertexCount, unsigned& inUse) {
    if (batch.blends != isBlending_) setBlending(batch.blends);
    const int kind = batch.texture->isLayered() ? 1 : 0;
    if (programs_[kind] != inUse) glUseProgram(inUse = programs_[kind]);
    batch.texture->bind(batch.level == kMixed ? std::nullopt : std::optional(batch.level));
    glUniform1f(coarserUniforms_[kind], static_cast<float>(batch.texture->levelsLacking()));
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
    ++drawCalls_;
}

std::vector<Renderer::DrawnBatch> Renderer::lastDrawn() const {
    std::vector<DrawnBatch> drawn;
    for (const Batch& batch : drawnBatches_) {
        if (batch.texture) {
            drawn.push_back({batch.texture, {&drawnVertices_[batch.firstVertex], std::size_t(batch.vertexCount)}});
        }
    }
    return drawn;
}

// There is one program and one buffer, so both stay bound for the life of the context.
void Renderer::prepareGl() {
    programs_ = {linkProgram(kFragmentShader), linkProgram(kLayeredFragmentShader)};
    for (const int kind : {0, 1}) coarserUniforms_[kind] = glGetUniformLocation(programs_[kind], "coarser");
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto describe = [](GLuint attribute, GLint count, GLenum type, bool isShare, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, isShare ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(0, 2, GL_FLOAT, false, offsetof(Vertex, position));
    describe(1, 2, GL_FLOAT, false, offsetof(Vertex, texel));
    describe(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, colour));
    describe(3, 2, GL_SHORT, false, offsetof(Vertex, layer));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    isBlending_ = true;
    isGlPrepared_ = true;
}

// Whatever else draws with GL finds it blending, as it always has.
void Renderer::setBlending(bool blends) {
    if (blends) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    isBlending_ = blends;
}

}  // namespace engine
