#include "engine/graphics/Renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 colour;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    uv = texel;
    tint = colour;
})";

// The bias picks the sharper of the two mipmaps that a size lies between.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(picture, uv, -0.5) * tint; })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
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
    addCommand([=] {
        if (target) {
            target->bind();
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        glViewport(pixel(viewport.left()), pixel(viewport.bottom()), pixel(viewport.size.x), pixel(viewport.size.y));
        glClearColor(0, 0, 0, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
    });
}

void Renderer::add(Texture& texture, const Affine& transform, const Quad& quad) {
    if (quad.opacity == 0) return;
    const Rect bounds = transform.bounds(quad.area);
    if (bounds.size.x == 0 || bounds.size.y == 0 || !bounds.meets(area_)) return;

    if (batches_.empty() || batches_.back().texture != &texture) {
        batches_.push_back({&texture, static_cast<int>(vertices_.size())});
    }
    // Textures hold their top row first.
    constexpr Affine kFlipped{{1, 0}, {0, -1}, {0, 1}};
    const Quad shown = cropped(quad, texture.inked());
    const auto corners = transform.corners(shown.area);
    const auto texels = kFlipped.corners(shown.source);
    const auto colour = premultipliedColour(quad);
    for (const int corner : {0, 1, 2, 2, 1, 3}) {
        vertices_.push_back({shareOf(area_, corners[corner]) * 2 - Vec2(1, 1), texels[corner], colour});
        ++batches_.back().vertexCount;
    }
}

void Renderer::addCommand(std::function<void()> command) {
    batches_.push_back({.command = std::move(command)});
}

void Renderer::setClip(std::optional<Rect> clip) {
    if (!clip) return addCommand([] { glDisable(GL_SCISSOR_TEST); });
    const Vec2 from = viewport_.origin + shareOf(area_, clip->origin) * viewport_.size;
    const Vec2 to = viewport_.origin + shareOf(area_, clip->origin + clip->size) * viewport_.size;
    addCommand([=] {
        glEnable(GL_SCISSOR_TEST);
        glScissor(pixel(from.x), pixel(from.y), pixel(to.x - from.x), pixel(to.y - from.y));
    });
}

void Renderer::flush() {
    if (!isGlPrepared_) prepareGl();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    drawCalls_ = 0;
    for (const Batch& batch : batches_) {
        if (batch.command) {
            batch.command();
        } else {
            batch.texture->bind();
            glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
            ++drawCalls_;
        }
    }
    vertices_.clear();
    batches_.clear();
}

// There is one program and one buffer, so both stay bound for the life of the context.
void Renderer::prepareGl() {
    glUseProgram(linkProgram());
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto describe = [](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, texel));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    isGlPrepared_ = true;
}

}  // namespace engine
