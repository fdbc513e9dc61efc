#include "engine/graphics/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <numeric>
#include <ranges>
#include <stdexcept>

#include "engine/graphics/FrameChanges.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 layerAndLevel;
layout(location = 4) in vec4 fitInLayer;
out vec2 uv;
flat out vec4 tint;
flat out vec2 choice;
flat out vec2 sides;
flat out vec2 perLayerSide;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    uv = texel;
    tint = colour;
    choice = layerAndLevel;
    bool isInCorner = fitInLayer.x > 0.0;
    sides = isInCorner ? fitInLayer.xy : vec2(1.0);
    perLayerSide = isInCorner ? 1.0 / fitInLayer.zw : vec2(1.0);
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

// A picture in the corner of a larger layer, whose sides are powers of two, lands on the very texels that it would
// have alone: its texel, found as GL would find it, over the layer's side is exact, and so is the sampler's product of
// that and the side. Where the picture fills its layer, both factors are 1.
constexpr const char* kLayeredFragmentShader = R"(#version 300 es
precision highp float;
precision highp sampler2DArray;
uniform sampler2DArray pictures;
uniform float coarser;
in vec2 uv;
flat in vec4 tint;
flat in vec2 choice;
flat in vec2 sides;
flat in vec2 perLayerSide;
out vec4 pixel;
void main() {
    pixel = textureLod(pictures, vec3(uv * sides * perLayerSide, choice.x), max(choice.y - coarser, 0.0)) * tint;
})";

// A copy of pixels drawn before, texel for pixel: sampled at the nearest, it gives the very texel that filtering would,
// and costs GL less.
constexpr const char* kCopyFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D pictures;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(pictures, uv); })";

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

/// The most presents ago that a buffer drawn over can have been shown; an older one is drawn whole.
constexpr std::size_t kOldestBuffer = 8;

GLint pixel(float coordinate) {
    return static_cast<GLint>(std::lround(coordinate));
}

/// The whole pixels nearest to a rectangle of them.
Rect pixelBox(Vec2 from, Vec2 to) {
    return {{pixel(from.x), pixel(from.y)}, {pixel(to.x - from.x), pixel(to.y - from.y)}};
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

/// So many batches back, at most, a quad is drawn with the last of its texture that it can join.
constexpr std::size_t kBatchesBack = 16;

/// The same frame in fewer batches: a quad joins the last batch of its texture and blending, since the last pass, clip
/// or function, if it meets no pixel of the quads queued after that batch, which it is then drawn before. The quads
/// that each pixel shows, and their order there, stay as they were, and so do its colours.
Frame inFewerBatches(const Frame& frame) {
    struct Joined {
        Batch batch;
        std::vector<int> quads;  ///< The first vertex of each.
        std::vector<Rect> boxes;
        Rect bounds;  ///< Around all its boxes, to pass it by quickly.
    };
    Frame fewer;
    fewer.vertices.reserve(frame.vertices.size());
    std::vector<Joined> run;
    const auto endRun = [&] {
        for (Joined& joined : run) {
            joined.batch.firstVertex = static_cast<int>(fewer.vertices.size());
            joined.batch.vertexCount = static_cast<int>(joined.quads.size() * 6);
            for (const int quad : joined.quads) {
                fewer.vertices.insert(fewer.vertices.end(), frame.vertices.begin() + quad,
                                      frame.vertices.begin() + quad + 6);
            }
            fewer.batches.push_back(joined.batch);
        }
        run.clear();
    };
    PixelSize viewport;
    for (const Batch& batch : frame.batches) {
        if (!batch.texture) {
            endRun();
            if (const auto* pass = std::get_if<Pass>(&batch.command)) {
                viewport = {pixel(pass->viewport.size.x), pixel(pass->viewport.size.y)};
            }
            fewer.batches.push_back(batch);
            continue;
        }
        for (int quad = batch.firstVertex; quad < batch.firstVertex + batch.vertexCount; quad += 6) {
            const Rect box = boxOfQuad(&frame.vertices[quad], viewport.width, viewport.height);
            Joined* into = nullptr;
            for (std::size_t back = 0; back < std::min(run.size(), kBatchesBack); ++back) {
                Joined& later = run[run.size() - 1 - back];
                if (later.batch.texture == batch.texture && later.batch.blends == batch.blends) {
                    into = &later;
                    break;
                }
                if (overlaps(later.bounds, box) &&
                    std::ranges::any_of(later.boxes, [&](const Rect& other) { return overlaps(other, box); })) {
                    break;
                }
            }
            if (!into) {
                Batch started = batch;
                started.level = frame.vertices[quad].level;
                into = &run.emplace_back(Joined{started, {}, {}, box});
            }
            if (into->batch.level != frame.vertices[quad].level) into->batch.level = Batch::kMixed;
            into->quads.push_back(quad);
            into->boxes.push_back(box);
            into->bounds = around(into->bounds, box);
        }
    }
    endRun();
    return fewer;
}

void setScissor(const std::optional<Rect>& box) {
    if (box) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(pixel(box->left()), pixel(box->bottom()), pixel(box->size.x), pixel(box->size.y));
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
    queued_.batches.push_back(
        {.command = Pass{target, pixelBox(viewport.origin, viewport.origin + viewport.size), alpha}});
}

void Renderer::add(Texture& texture, const Affine& transform, const Quad& quad) {
    if (quad.opacity == 0) return;
    const Rect bounds = transform.bounds(quad.area);
    if (bounds.size.x == 0 || bounds.size.y == 0 || !bounds.meets(area_)) return;

    const Vec2 pixelsPerUnit{viewport_.size.x / area_.size.x, viewport_.size.y / area_.size.y};
    const Affine toPixels{transform.xAxis * pixelsPerUnit, transform.yAxis * pixelsPerUnit, {}};
    const int level = std::clamp(levelFor(texture.pixels(), quad, toPixels), 0, texture.levelCount() - 1);
    Texture& drawn = texture.drawn(quad.tint != kWhite || quad.opacity != 255);
    // A quad cropped to the ink lands its texels a rounding away from the whole one, so it is cropped from its first
    // frame on, and to the ink of what it is drawn from.
    drawn.makePixels();
    // Blending an opaque pixel over another gives it unchanged, and costs a read of what lies under it.
    const bool blends = !drawn.isOpaque() || quad.opacity != 255;
    if (queued_.batches.empty() || queued_.batches.back().texture != &drawn ||
        queued_.batches.back().blends != blends) {
        queued_.batches.push_back({.texture = &drawn,
                                   .level = level,
                                   .blends = blends,
                                   .firstVertex = static_cast<int>(queued_.vertices.size())});
    } else if (queued_.batches.back().level != level) {
        queued_.batches.back().level = Batch::kMixed;
    }
    // Textures hold their top row first.
    constexpr Affine kFlipped{{1, 0}, {0, -1}, {0, 1}};
    const Quad shown = cropped(quad, drawn.isLayered() ? texture.inked() : drawn.inked());
    const auto corners = transform.corners(shown.area);
    const auto texels = kFlipped.corners(shown.source);
    const auto colour = premultipliedColour(quad);
    const auto layer = static_cast<std::int16_t>(drawn.isLayered() ? texture.layer() : 0);
    std::array<std::int16_t, 4> fit{};
    if (drawn.isLayered() && drawn.pixels() != texture.pixels()) {
        // The mipmap that GL samples, of the picture and of its layer alike.
        const int sampled = std::max(level, drawn.levelsLacking());
        const PixelSize own = texture.pixelsAt(sampled);
        const PixelSize room = drawn.pixelsAt(sampled);
        const auto side = [](int pixels) { return static_cast<std::int16_t>(pixels); };
        fit = {side(own.width), side(own.height), side(room.width), side(room.height)};
    }
    for (const int corner : {0, 1, 2, 2, 1, 3}) {
        queued_.vertices.push_back({shareOf(area_, corners[corner]) * 2 - Vec2(1, 1), texels[corner], colour, layer,
                                    static_cast<std::int16_t>(level), fit});
        ++queued_.batches.back().vertexCount;
    }
}

void Renderer::addCommand(std::function<void()> command) {
    queued_.batches.push_back({.command = std::move(command)});
}

void Renderer::setClip(std::optional<Rect> clip) {
    if (!clip) return queued_.batches.push_back({.command = Clip{}});
    const Vec2 from = viewport_.origin + shareOf(area_, clip->origin) * viewport_.size;
    const Vec2 to = viewport_.origin + shareOf(area_, clip->origin + clip->size) * viewport_.size;
    queued_.batches.push_back({.command = Clip{pixelBox(from, to)}});
}

bool Renderer::flush() {
    // What each texture holds as the frame is compared.
    for (Batch& batch : queued_.batches) {
        if (batch.texture) batch.stamp = batch.texture->stamp();
    }
    const bool isForWindow = queued_.drawsWindow();
    const std::optional<std::vector<Rect>> change = isForWindow ? changedBoxes() : std::nullopt;
    const bool isStill = change && change->empty();
    // A texture that the frame shows counts as drawn, whether or not its pixels are drawn again.
    for (const Batch& batch : queued_.batches) {
        if (batch.texture) batch.texture->keepDrawn();
    }
    redrawn_.clear();
    copiedBoxes_ = 0;
    if (isStill) {
        drawCalls_ = 0;
    } else {
        execute(isForWindow ? boxesOverBuffer(change) : std::nullopt);
    }
    if (isForWindow && !isStill) {
        shown_.reset();
        if (!queued_.runsFunctions()) shown_ = queued_;
        // What changed since the last present, which frames that were not presented add to.
        const std::optional<std::vector<Rect>> drawn = shown_ ? change : std::nullopt;
        const Vec2 size = std::get<Pass>(queued_.batches.front().command).viewport.size;
        windowChange_ = isChangePending_ && drawn ? boxesSince(std::array{drawn, windowChange_}, size) : drawn;
        isChangePending_ = true;
    }
    std::swap(drawn_, queued_);
    queued_.vertices.clear();
    queued_.batches.clear();
    return !isStill;
}

void Renderer::present() {
    if (!buffers_) return;
    const std::optional<std::vector<Rect>> change = isChangePending_ ? windowChange_ : std::vector<Rect>{};
    presented_.push_front(change);
    if (presented_.size() > kOldestBuffer) presented_.pop_back();
    // A frame drawn whole may change anything, margins and all, which no damage at all tells.
    std::vector<Rect> damage;
    for (const Rect& box : change.value_or(std::vector<Rect>{})) {
        damage.push_back({box.origin + shownViewport_.origin, box.size});
    }
    windowChange_.reset();
    isChangePending_ = false;
    buffers_->present(damage);
}

Image Renderer::shownPixels() {
    if (kept_) return kept_->read();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return readBack(pixel(shownViewport_.left()), pixel(shownViewport_.bottom()),
                    {pixel(shownViewport_.size.x), pixel(shownViewport_.size.y)});
}

void Renderer::setWindowBuffers(WindowBuffers* buffers) {
    buffers_ = buffers;
    kept_.reset();
    shown_.reset();
    windowChange_.reset();
    isChangePending_ = false;
    presented_.clear();
    stillLayers_.clear();
}

bool Renderer::drawsInWindow() const {
    return buffers_ && (buffers_->keepsPixels() || buffers_->tellsAge());
}

// What differs from the last frame drawn for the window.
std::optional<std::vector<Rect>> Renderer::changedBoxes() const {
    if (!shown_) return std::nullopt;
    // Without a kept frame there is nothing to draw over.
    if (!drawsInWindow() && !kept_) {
        return isSameFrame(*shown_, queued_) ? std::optional(std::vector<Rect>{}) : std::nullopt;
    }
    std::optional<std::vector<Rect>> boxes = engine::changedBoxes(*shown_, queued_);
    const auto* pass = std::get_if<Pass>(&queued_.batches.front().command);
    const bool fitsKept =
        drawsInWindow() || !pass || !queued_.drawsWindowAlone() ||
        kept_->texture().pixels() == PixelSize{pixel(pass->viewport.size.x), pixel(pass->viewport.size.y)};
    return fitsKept ? boxes : std::nullopt;
}

// What the buffer drawn into lacks of the frame: the change from the last, unless it was shown presents ago.
std::optional<std::vector<Rect>> Renderer::boxesOverBuffer(const std::optional<std::vector<Rect>>& change) const {
    if (!change || !buffers_ || buffers_->keepsPixels() || !buffers_->tellsAge()) return change;
    const int age = buffers_->age();
    if (age < 1 || static_cast<std::size_t>(age) > presented_.size() + 1) return std::nullopt;
    std::vector<std::optional<std::vector<Rect>>> since{change};
    since.insert(since.end(), presented_.begin(), presented_.begin() + (age - 1));
    return boxesSince(since, std::get<Pass>(queued_.batches.front().command).viewport.size);
}

void Renderer::execute(const std::optional<std::vector<Rect>>& boxes) {
    if (!isGlPrepared_) prepareGl();
    // Compared as it was queued, and drawn in as few batches as give the same pixels.
    drawing_ = inFewerBatches(queued_);
    // Which layers stay beneath a box is asked of the frames as they are drawn.
    if (boxes && !boxes->empty() && shown_) shownDrawing_ = inFewerBatches(*shown_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawing_.vertices.size() * sizeof(Vertex)),
                 drawing_.vertices.data(), GL_STREAM_DRAW);
    drawCalls_ = 0;
    unsigned inUse = 0;
    for (auto batch = drawing_.batches.begin(); batch != drawing_.batches.end();) {
        const auto* pass = std::get_if<Pass>(&batch->command);
        const auto next = std::find_if(batch + 1, drawing_.batches.end(),
                                       [](const Batch& later) { return std::holds_alternative<Pass>(later.command); });
        if (pass && !pass->target) {
            const std::span<Batch> drawn(batch + 1, next);
            const int x = pixel(pass->viewport.left());
            const int y = pixel(pass->viewport.bottom());
            const PixelSize size{pixel(pass->viewport.size.x), pixel(pass->viewport.size.y)};
            // A frame that is never drawn in boxes, as one that draws into a target too, goes straight to the window,
            // and no frame is kept meanwhile; the next one that could be is drawn whole into a new picture.
            if (!drawsInWindow() && !queued_.drawsWindowAlone()) {
                kept_.reset();
            } else if (!drawsInWindow() && (!kept_ || kept_->texture().pixels() != size)) {
                kept_ = std::make_unique<RenderTarget>(size);
            }
            if (boxes) {
                for (const Rect& box : *boxes) redrawn_.push_back(drawWindowPass(drawn, *pass, box, inUse));
            } else {
                redrawn_ = {drawWindowPass(drawn, *pass, std::nullopt, inUse)};
            }
            stillLayers_.endFrame(drawing_, *pass);
            if (kept_) {
                // What the window held before the last swap is lost, margins and all.
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
                glClearColor(0, 0, 0, pass->alpha);
                glClear(GL_COLOR_BUFFER_BIT);
                kept_->showInWindow(x, y);
            }
        } else {
            if (pass) {
                pass->target->bind();
                glViewport(pixel(pass->viewport.left()), pixel(pass->viewport.bottom()), pixel(pass->viewport.size.x),
                           pixel(pass->viewport.size.y));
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
    drawing_ = {};
    shownDrawing_ = {};
    // What a texture holds now, after its pixels came and anything drawn into it.
    for (Batch& batch : queued_.batches) {
        if (batch.texture) batch.stamp = batch.texture->stamp();
    }
}

// Into the window, or into the picture that keeps its frame, whose pixels start at the viewport's corner.
Rect Renderer::drawWindowPass(std::span<Batch> batches, const Pass& pass, const std::optional<Rect>& box,
                              unsigned& inUse) {
    const int x = pixel(pass.viewport.left());
    const int y = pixel(pass.viewport.bottom());
    const int width = pixel(pass.viewport.size.x);
    const int height = pixel(pass.viewport.size.y);
    // From the window's pixels to those drawn into.
    const Vec2 shift = kept_ ? Vec2(-x, -y) : Vec2();
    if (!kept_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(x, y, width, height);
    } else {
        kept_->bind();
        glViewport(0, 0, width, height);
    }
    shownViewport_ = pass.viewport;
    const Vec2 corner = Vec2(x, y) + shift;
    constexpr int kEveryVertex = std::numeric_limits<int>::max();
    if (!box) {
        setScissor(std::nullopt);
        glClearColor(0, 0, 0, pass.alpha);
        glClear(GL_COLOR_BUFFER_BIT);
        drawQuads(batches, std::nullopt, shift, 0, kEveryVertex, inUse);
        return {{}, pass.viewport.size};
    }
    const StillLayers::Plan plan = stillLayers_.plan(shownDrawing_, drawing_, *box);
    if (plan.isCopied) {
        // Drawn as a quad into what GL draws into already, which costs GL less than copying between the two.
        const auto [texture, share] = stillLayers_.source(plan);
        setScissor(Rect{plan.box.origin + corner, plan.box.size});
        const Vec2 size = pass.viewport.size;
        const Vec2 from = Vec2(plan.box.left() / size.x, plan.box.bottom() / size.y) * 2 - Vec2(1, 1);
        const Vec2 to = Vec2(plan.box.right() / size.x, plan.box.top() / size.y) * 2 - Vec2(1, 1);
        const std::array<Vec2, 4> corners{from, Vec2(to.x, from.y), Vec2(from.x, to.y), to};
        const std::array<Vec2, 4> texels{share.origin, Vec2(share.right(), share.bottom()),
                                         Vec2(share.left(), share.top()), share.origin + share.size};
        std::array<Vertex, 6> quad{};
        int at = 0;
        for (const int each : {0, 1, 2, 2, 1, 3}) quad[at++] = {corners[each], texels[each], {255, 255, 255, 255}};
        drawCopy(*texture, quad, inUse);
        ++copiedBoxes_;
    } else {
        setScissor(Rect{plan.box.origin + corner, plan.box.size});
        glClearColor(0, 0, 0, pass.alpha);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (plan.keepsCopy) {
        drawQuads(batches, plan.box, shift, plan.copiedVertex, plan.firstVertex, inUse);
        stillLayers_.keep(plan, pixel(corner.x), pixel(corner.y));
        ++drawCalls_;
    }
    drawQuads(batches, plan.box, shift, plan.firstVertex, kEveryVertex, inUse);
    return plan.box;
}

// The quads from `firstVertex` up to `endVertex` that reach into the box, in pixels of the viewport, if there is one.
void Renderer::drawQuads(std::span<Batch> batches, const std::optional<Rect>& box, Vec2 shift, int firstVertex,
                         int endVertex, unsigned& inUse) {
    const int width = pixel(shownViewport_.size.x);
    const int height = pixel(shownViewport_.size.y);
    const auto shifted = [](Rect moved, Vec2 way) { return Rect{moved.origin + way, moved.size}; };
    const Vec2 corner = Vec2(pixel(shownViewport_.left()), pixel(shownViewport_.bottom())) + shift;
    const std::optional<Rect> drawn = box ? std::optional(shifted(*box, corner)) : std::nullopt;
    setScissor(drawn);
    for (Batch& batch : batches) {
        if (const auto* clip = std::get_if<Clip>(&batch.command)) {
            const std::optional<Rect> cut = clip->box ? std::optional(shifted(*clip->box, shift)) : std::nullopt;
            setScissor(cut && drawn ? overlap(*cut, *drawn) : cut ? cut : drawn);
        } else if (const auto* function = std::get_if<std::function<void()>>(&batch.command)) {
            (*function)();
            setBlending(true);
        } else {
            int first = -1;
            int last = -1;
            const int from = std::max(batch.firstVertex, firstVertex);
            const int to = std::min(batch.firstVertex + batch.vertexCount, endVertex);
            for (int quad = from; quad < to; quad += 6) {
                if (!box || overlaps(boxOfQuad(&drawing_.vertices[quad], width, height), *box)) {
                    if (first < 0) first = quad;
                    last = quad;
                }
            }
            if (first >= 0) drawBatch(batch, first, last + 6 - first, inUse);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

// Six vertices of their own, from a buffer of their own, unblended, a texel to each pixel.
void Renderer::drawCopy(Texture& texture, const std::array<Vertex, 6>& quad, unsigned& inUse) {
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STREAM_DRAW);
    describeVertices();
    if (isBlending_) setBlending(false);
    if (copyProgram_ != inUse) glUseProgram(inUse = copyProgram_);
    texture.bind(0);
    glBindSampler(0, nearestSampler_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindSampler(0, 0);
    ++drawCalls_;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    describeVertices();
}

void Renderer::drawBatch(Batch& batch, int firstVertex, int vertexCount, unsigned& inUse) {
    if (batch.blends != isBlending_) setBlending(batch.blends);
    const int kind = batch.texture->isLayered() ? 1 : 0;
    if (programs_[kind] != inUse) glUseProgram(inUse = programs_[kind]);
    batch.texture->bind(batch.level == Batch::kMixed ? std::nullopt : std::optional(batch.level));
    glUniform1f(coarserUniforms_[kind], static_cast<float>(batch.texture->levelsLacking()));
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
    ++drawCalls_;
}

// The programs, the two buffers and the sampler stay for the life of the context, and the frame's buffer stays bound.
void Renderer::prepareGl() {
    programs_ = {linkProgram(kFragmentShader), linkProgram(kLayeredFragmentShader)};
    for (const int kind : {0, 1}) coarserUniforms_[kind] = glGetUniformLocation(programs_[kind], "coarser");
    copyProgram_ = linkProgram(kCopyFragmentShader);
    glGenSamplers(1, &nearestSampler_);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glSamplerParameteri(nearestSampler_, filter, GL_NEAREST);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(nearestSampler_, wrap, GL_CLAMP_TO_EDGE);
    }
    glGenBuffers(1, &buffer_);
    glGenBuffers(1, &quadBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    describeVertices();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    isBlending_ = true;
    isGlPrepared_ = true;
}

// How the vertices of the buffer bound lie.
void Renderer::describeVertices() {
    const auto describe = [](GLuint attribute, GLint count, GLenum type, bool isShare, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, isShare ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(0, 2, GL_FLOAT, false, offsetof(Vertex, position));
    describe(1, 2, GL_FLOAT, false, offsetof(Vertex, texel));
    describe(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, colour));
    describe(3, 2, GL_SHORT, false, offsetof(Vertex, layer));
    describe(4, 4, GL_SHORT, false, offsetof(Vertex, fit));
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
