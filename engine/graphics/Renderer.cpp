#include "engine/graphics/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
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
    const bool isStill = isForWindow && isShown();
    if (isStill) {
        for (const Batch& batch : batches_) {
            if (batch.texture) batch.texture->keepDrawn();
        }
        drawCalls_ = 0;
    } else {
        execute();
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

void Renderer::execute() {
    if (!isGlPrepared_) prepareGl();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    drawCalls_ = 0;
    unsigned inUse = 0;
    for (Batch& batch : batches_) {
        if (const auto* pass = std::get_if<Pass>(&batch.command)) {
            if (pass->target) {
                pass->target->bind();
            } else {
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
            }
            const auto [x, y, width, height] = pass->viewport;
            glViewport(x, y, width, height);
            glClearColor(0, 0, 0, pass->alpha);
            glClear(GL_COLOR_BUFFER_BIT);
        } else if (const auto* clip = std::get_if<Clip>(&batch.command)) {
            if (clip->box) {
                const auto [x, y, width, height] = *clip->box;
                glEnable(GL_SCISSOR_TEST);
                glScissor(x, y, width, height);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
        } else if (const auto* function = std::get_if<std::function<void()>>(&batch.command)) {
            (*function)();
            setBlending(true);
        } else {
            if (batch.blends != isBlending_) setBlending(batch.blends);
            const int kind = batch.texture->isLayered() ? 1 : 0;
            if (programs_[kind] != inUse) glUseProgram(inUse = programs_[kind]);
            batch.texture->bind(batch.level == kMixed ? std::nullopt : std::optional(batch.level));
            glUniform1f(coarserUniforms_[kind], static_cast<float>(batch.texture->levelsLacking()));
            glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
            ++drawCalls_;
        }
    }
    setBlending(true);
    // What a texture holds now, after its pixels came and anything drawn into it.
    for (Batch& batch : batches_) {
        if (batch.texture) batch.stamp = batch.texture->stamp();
    }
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
