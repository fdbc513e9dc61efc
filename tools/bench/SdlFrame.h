#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bench/Bench.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace brisquel::bench {

/// SDL's own renderer, on its OpenGL ES 2 back end with its batching on, drawing the triangles of one of our frames in
/// the same order, with the pictures in the detail that we uploaded them in: blended as premultiplied where we blend,
/// and unblended where we do not, each run of one texture and blend mode in one call. A picture that no file holds (a
/// text, a target) comes from the pixels that GL holds of it. It draws into a texture of the frame's size, in a context
/// of its own.
class SdlFrame {
public:
    /// Where SDL's textures come from.
    enum class Pictures {
        Files,  ///< A texture for each of our textures: a file, or a sheet's bands in one.
        Atlas,  ///< One texture that holds the pictures drawn, and none that are not, which SDL draws in one batch.
    };

    SdlFrame(PixelSize size, const Frame& frame, Pictures pictures);
    SdlFrame(const SdlFrame&) = delete;
    SdlFrame& operator=(const SdlFrame&) = delete;
    ~SdlFrame();

    /// The milliseconds that a clear and the whole frame take, to the end of GL's work. Our context is current after.
    double timeFrame();

private:
    struct Run;
    struct Piece;

    /// The pixels that SDL draws a texture from: its files, or else what GL holds of it.
    const Image& wholeOf(Texture& texture);
    SDL_Texture* textureOf(Texture& texture);
    SDL_Texture* atlasOf(std::vector<Piece>& pieces);
    void restoreOurContext();

    SDL_Window* ourWindow_ = nullptr;
    void* ourContext_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    std::map<const Texture*, Image> wholes_;
    std::map<const Texture*, SDL_Texture*> textures_;
    std::vector<Run> runs_;
};

/// The share of a screen that the triangles cover, after cutting them to the screen: what the rasteriser fills.
double screensCovered(const Frame& frame);

}  // namespace brisquel::bench
