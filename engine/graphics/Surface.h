#pragma once

// Private to the engine's graphics sources.

#include <memory>

struct SDL_Surface;

namespace engine {

/// Frees an SDL surface.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
/// An SDL surface that frees itself, for decoding and typesetting pictures.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace engine
