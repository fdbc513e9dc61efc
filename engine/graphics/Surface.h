#pragma once

// Private to the engine's graphics sources.

#include <memory>

#include "engine/graphics/Image.h"

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// The pixels of a surface of any format, with straight alpha, as an image.
Image imageOf(Surface surface);

}  // namespace engine
