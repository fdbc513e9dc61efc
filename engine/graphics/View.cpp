/*
 * Opens an SDL window with an OpenGL ES 3 context, maps between window pixels and design space,
 * and presents frames. The format set beforehand is kept in a file-wide variable, which the
 * constructor turns into SDL attributes before it makes the window and then the context. Only with
 * that context current can EGL be asked whether it keeps pixels, tells buffer ages and takes
 * damage. The answers are stored once and steer `age` and `present` from then on.
 */
#include "engine/graphics/View.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr int kTitleBarRoom = 48;

// Shared by all views and read only while one is constructed, so a later change leaves an open
// window as it is.
SurfaceFormat surfaceFormat;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Must run before the window is created, as SDL chooses the window's pixel format from these
// attributes.
void requestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surfaceFormat.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surfaceFormat.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surfaceFormat.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surfaceFormat.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surfaceFormat.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surfaceFormat.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surfaceFormat.samples);
}

/// The largest size of the frame's shape that fits into `room`.
Vec2 fitted(PixelSize frame, Vec2 room) {
    const Vec2 size = Vec2(frame.width, frame.height) * std::min(room.x / frame.width, room.y / frame.height);
    // At least one pixel each way, so that `toDesign` never divides by zero, even when the window
    // has no area.
    return {std::max(std::round(size.x), 1.0f), std::max(std::round(size.y), 1.0f)};
}

// Never larger than the frame: 540 by 960 on a usable 1280 by 720 leaves a room of 540 by 672, so
// the scale is 0.7 and the window 378 by 672.
Vec2 firstWindowSize(PixelSize frame) {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return {frame.width, frame.height};
    return fitted(frame, {std::min(frame.width, display.w), std::min(frame.height, display.h - kTitleBarRoom)});
}

/// Asks that a present leave the window's pixels as they were, where GL draws to it through EGL, and tells whether it
/// will.
bool askToKeepPixels() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    // The request may be refused, so its result is not relied on; the query below decides.
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

/// Whether the EGL of the current context offers an extension.
bool eglOffers(const std::string& extension) {
    const EGLDisplay display = eglGetCurrentDisplay();
    const char* extensions = display == EGL_NO_DISPLAY ? nullptr : eglQueryString(display, EGL_EXTENSIONS);
    std::istringstream names(extensions ? extensions : "");
    for (std::string name; names >> name;) {
        // Compares whole names, since one extension's name may be the beginning of another's.
        if (name == extension) return true;
    }
    return false;
}

/// EGL's swap that is told what changed, where it has one.
void (*swapWithDamage())() {
    if (eglGetCurrentSurface(EGL_DRAW) == EGL_NO_SURFACE) return nullptr;
    for (const char* extension : {"EGL_KHR_swap_buffers_with_damage", "EGL_EXT_swap_buffers_with_damage"}) {
        // The lookup alone proves nothing, as `eglGetProcAddress` may return an address for a call
        // that the display does not support.
        if (!eglOffers(extension)) continue;
        const std::string call = extension[4] == 'K' ? "eglSwapBuffersWithDamageKHR" : "eglSwapBuffersWithDamageEXT";
        if (const auto found = eglGetProcAddress(call.c_str())) return found;
    }
    return nullptr;
}

}  // namespace

void View::setSurfaceFormat(const SurfaceFormat& format) {
    surfaceFormat = format;
}

View::View(const std::string& title, PixelSize frame) : frame_(frame), design_(frame.width, frame.height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
    requestContext();
    const Vec2 size = firstWindowSize(frame);
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) fail("cannot open a window with OpenGL ES 3");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("no OpenGL ES 3 context");
    SDL_GL_SetSwapInterval(1);
    keepsPixels_ = askToKeepPixels();
    tellsAge_ = eglGetCurrentSurface(EGL_DRAW) != EGL_NO_SURFACE && eglOffers("EGL_EXT_buffer_age");
    swapWithDamage_ = swapWithDamage();
}

View::~View() {
    // The context goes before the window it was made for, and the video subsystem last.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 View::windowPixels() const {
    int width = 0;
    int height = 0;
    // Counts real pixels, which on a high-density display outnumber the units that the window was
    // sized in.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

// Centres the frame: 540 by 960 in a window of 1080 by 1080 is scaled by 1.125 to 608 by 1080,
// with its left edge at 236.
Rect View::viewport() const {
    const Vec2 size = fitted(frame_, windowPixels());
    const Vec2 margin = (windowPixels() - size) / 2;
    return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

Vec2 View::toDesign(Vec2 windowShare) const {
    const Rect shown = viewport();
    // Turns the share's y over, as the viewport counts from the bottom. Points in the margins are
    // not clamped and land outside the design space.
    const Vec2 offset = Vec2(windowShare.x, 1 - windowShare.y) * windowPixels() - shown.origin;
    return Vec2(offset.x / shown.size.x, offset.y / shown.size.y) * design_;
}

int View::age() const {
    EGLint age = 0;
    if (!tellsAge_ ||
        eglQuerySurface(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), EGL_BUFFER_AGE_EXT, &age) != EGL_TRUE) {
        return 0;
    }
    return std::max(age, 0);
}

void View::present(std::span<const Rect> damage) {
    // Without boxes anything may have changed, so the whole window is swapped.
    if (!swapWithDamage_ || damage.empty()) return SDL_GL_SwapWindow(window_);
    // x, y, width and height of each, from the lower left, as EGL counts them.
    std::vector<EGLint> boxes;
    for (const Rect& box : damage) {
        for (const float value : {box.left(), box.bottom(), box.size.x, box.size.y}) {
            boxes.push_back(static_cast<EGLint>(std::lround(value)));
        }
    }
    // The KHR and EXT calls take the same parameters, so one type serves for both.
    const auto swap = reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>(swapWithDamage_);
    // The count is of boxes, not of the four integers that each puts into the list.
    swap(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), boxes.data(), static_cast<EGLint>(damage.size()));
}

}  // namespace engine
