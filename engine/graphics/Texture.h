#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

/// A picture for the renderer. Its size is known at once; its pixels are made only once frames are drawn.
/// The renderer chooses the mipmap for each quad, so that GL filters only within it. Pictures of one size that are
/// drawn many at a time come from a sheet, a file of the assets that holds them all, and share its textures, each
/// picture a layer of them; the assets' index of sheets says which. A sheet's textures have room for the pictures that
/// are held when it is first held, and a share more; a picture held later takes the layer of one that no longer is,
/// or else all held go into larger textures while the old ones draw. Until its layer has its pixels, a picture comes
/// from its own file.
class Texture {
public:
    /// The texture of a picture file, or of its place on a sheet, shared by all who ask for it. Empty if the file is
    /// missing or broken. Holding a large one, or a picture of a sheet, has it loaded ahead of its first use.
    static std::shared_ptr<Texture> load(const std::string& picture);
    /// One white pixel, for plain rectangles.
    static const std::shared_ptr<Texture>& white();
    /// Frees the loaded pictures that nothing holds any more.
    static void freeUnused();
    /// The graphics memory that all textures take now.
    static std::size_t bytesInUse();
    /// Before each frame is drawn: it shows so many pixels of the screen to a design unit, which sets the detail in
    /// which pictures are made.
    static void showAt(float screenPixelsPerUnit);
    /// For each frame that is drawn: has other threads decode the large pictures that something holds, in the detail
    /// that shows, and hands GL a share of one that is ready, so that no frame waits long for it.
    static void loadAhead();
    /// Whether that has pictures under way.
    static bool isLoadingAhead();

    /// A texture with the pixels that `paint` returns, or, without `paint`, a blank one to render into.
    Texture(PixelSize pixels, std::function<Image()> paint);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    PixelSize pixels() const { return pixels_; }
    /// The size in design units.
    Vec2 size() const { return Vec2(pixels_.width, pixels_.height) / kPixelsPerUnit; }
    /// The share outside which all is transparent, as far as that is known yet.
    const Rect& inked() const;
    /// Whether every pixel of it is opaque, as far as that is known yet.
    bool isOpaque() const { return isOpaque_; }
    /// The file that the pixels come from: a picture, or the sheet of a sheet's texture; empty for a text or a target.
    const std::string& picture() const { return picture_; }

    /// The texture that GL draws this one with, in this frame: its sheet's, or itself. A picture of a sheet comes from
    /// its own file while the sheet loads, and when it is tinted or translucent, as GL rounds such colours differently
    /// in layers.
    Texture& drawn(bool isTinted = false);
    /// How many mipmaps the picture has at its full size, down to one pixel; one for a target.
    int levelCount() const;
    /// Its layer of that; 0 but for a picture of a sheet, and -1 for one whose layer GL does not have yet.
    int layer() const;
    /// Whether GL draws it from layers.
    bool isLayered() const { return places_ > 0; }
    /// The files that a sheet comes from, which lie one under the other in it; or the picture's file.
    std::vector<std::string> files() const { return files_.empty() ? std::vector{picture_} : files_; }
    /// The share of those that a layer of a sheet's textures comes from, for tools that draw from the files.
    Rect shareOfFile(int layer) const;
    /// Changes whenever what the texture would draw may have: a new texture, new pixels, or a drawing into it.
    std::uint64_t stamp() const { return stamp_; }
    /// Hands GL the pixels that it lacks now, as a first drawing would, so that its inked share is known; a sheet's
    /// layers come only as they are loaded ahead.
    void makePixels();
    /// Makes this the texture that GL draws with, and returns its GL name. With a mipmap, GL draws from that alone,
    /// or the coarsest that the texture has if its pixels are fewer than its picture's; without, from those chosen.
    unsigned bind(std::optional<int> onlyLevel = std::nullopt);
    /// How many of the finest mipmaps its pixels lack, as a large picture does on a small screen.
    int levelsLacking() const;
    /// Counts as drawn in this frame, as a picture that the screen still shows is.
    void keepDrawn() { wasDrawn_ = true; }

private:
    friend class RenderTarget;
    /// The mipmaps of each picture, finest first: one picture, or a sheet's; and the inked share of each.
    struct Pixels {
        std::vector<std::vector<Image>> layers;
        std::vector<Rect> inked;
        bool isOpaque = false;
        std::vector<int> places;  ///< Of a sheet: the place of each picture.
    };
    /// The pixels in a detail; of a sheet, those of the places given.
    using Source = std::function<Pixels(Detail, const std::vector<int>& places)>;

    Texture(std::shared_ptr<Texture> sheet, int place);
    static std::shared_ptr<Texture> loadFile(const std::string& picture);
    /// The mipmaps of one picture.
    static Pixels ofPicture(Image image);
    static std::shared_ptr<Texture> loadSheet(const std::string& sheet);
    static void makeRoom();
    bool lacksPixels() const;
    /// Of a sheet: the places whose pictures something holds, in order.
    std::vector<int> heldPlaces() const;
    /// Of a sheet: starts to decode the held pictures that its textures lack, if there are any.
    void takeInHeld();
    /// Of a sheet: has the decoded pictures wait for GL, each for its layer.
    void takeDecodedPlaces();
    /// Of a sheet: which layer holds each place, after the layers changed.
    void indexLayers();
    void startDecoding();
    Pixels takePixels();
    void prepareLevels(Pixels pixels);
    void allocate(const std::vector<PixelSize>& levels, int layers);
    /// Hands GL about so many bytes of the pixels that wait, and tells whether that was the last of them.
    bool uploadSome(std::size_t bytes);
    void upload();
    void release();
    void restamp();

    PixelSize pixels_;
    Source source_;
    std::string picture_;
    std::shared_ptr<Texture> sheet_;   ///< For a picture of a sheet.
    std::shared_ptr<Texture> own_;     ///< Of such a picture, from its own file.
    int place_ = 0;                    ///< On the sheet.
    int places_ = 0;                   ///< Of a sheet.
    std::vector<int> layerPlaces_;     ///< Of a sheet: the place in each layer that GL has, or -1.
    std::vector<int> placeLayers_;     ///< Of a sheet: the layer that GL has of each place, or -1.
    std::vector<int> decodingPlaces_;  ///< Of a sheet: those being decoded.
    std::vector<int> fillLayers_;      ///< Of a sheet: the layer that each of those goes to.
    std::unique_ptr<Texture> next_;    ///< Of a sheet outgrown: the larger textures, which draw once they are full.
    std::vector<std::string> files_;   ///< Of a sheet.
    std::vector<Rect> placesInFile_;   ///< Of a sheet.
    bool isLarge_ = false;             ///< Worth a thread, and loaded ahead.
    bool followsDetail_ = false;       ///< Made with fewer pixels on a small screen.
    std::future<Pixels> decoding_;
    std::optional<Pixels> waiting_;  ///< What GL has not been handed yet.
    int waitingLayer_ = 0;
    int waitingLevel_ = 0;
    int waitingRow_ = 0;
    Detail detail_ = Detail::Full;  ///< Of what is being decoded, or else of what GL has.
    std::vector<Rect> inked_{{{0, 0}, {1, 1}}};
    bool isOpaque_ = false;
    std::vector<PixelSize> levels_;  ///< That GL has.
    unsigned name_ = 0;
    int shownLevel_ = -1;  ///< The one that GL is shown alone, or -1 for all.
    std::size_t bytes_ = 0;
    std::uint64_t stamp_ = 0;
    bool wasDrawn_ = false;  ///< In the last frame.
};

}  // namespace engine
