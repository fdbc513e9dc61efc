#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

class Sheet;

/// Pixels handed to GL: a picture from its file, a drawn one, a blank one to render into, or the layers of a sheet.
/// Its size is known at once; its pixels are made only once frames are drawn. The renderer chooses the mipmap for each
/// quad, so that GL filters only within it. A picture that a sheet holds (see Sheet.h) is drawn from the sheet's
/// layers once its layer has its pixels, and from its own file until then.
class Texture {
public:
    /// The mipmaps of pictures, finest first, one chain to each picture; the inked share of each.
    struct Pixels {
        std::vector<std::vector<Image>> layers;
        std::vector<Rect> inked;
        bool isOpaque = false;
    };
    /// Pixels on their way to GL, and how far they have got.
    struct Upload {
        Pixels pixels;
        std::vector<int> intoLayers;  ///< The layer that each picture goes to, of a layered texture.
        int picture = 0;
        int level = 0;
        int row = 0;
    };

    /// The picture of that name, from its file or from its place on a sheet, shared by all who ask for it, and held
    /// for as long as the pointer returned, or a copy of it, lives. Empty if the file is missing or broken. Holding a
    /// large one, or a picture of a sheet, has it loaded ahead of its first use.
    static std::shared_ptr<Texture> load(const std::string& picture);
    /// One white pixel, for plain rectangles.
    static const std::shared_ptr<Texture>& white();
    /// Frees the loaded pictures that nothing holds any more, and the sheets that they leave without pictures.
    static void freeUnused();
    /// The graphics memory that all textures take now.
    static std::size_t bytesInUse();
    /// Whether GL may take so many bytes more within the budget, for a picture that can do without them.
    static bool fitsInBudget(std::size_t bytes);
    /// Before each frame is drawn: it shows so many pixels of the screen to a design unit, which sets the detail in
    /// which pictures are made.
    static void showAt(float screenPixelsPerUnit);
    /// The detail in which pictures are made for the screen shown.
    static Detail wantedDetail();
    /// For each frame that is drawn: has other threads decode the large pictures and the sheets' pictures that
    /// something holds, in the detail that shows, and hands GL a share of one that is ready, so that no frame waits
    /// long for it.
    static void loadAhead();
    /// Whether that has pictures under way.
    static bool isLoadingAhead();

    /// A texture with the pixels that `paint` returns, or, without `paint`, a blank one to render into.
    Texture(PixelSize pixels, std::function<Image()> paint);
    /// The layers of a sheet of that name: as many as it gives them storage for, each of `pixels`.
    Texture(PixelSize pixels, const Sheet& sheet, std::string name);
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
    /// The file that the pixels come from: a picture, or the sheet of a sheet's layers; empty for a text or a target.
    const std::string& picture() const { return picture_; }

    /// The texture that GL draws this one with, in this frame: its sheet's layers, or itself. A picture of a sheet
    /// comes from its own file while the sheet loads it, and when it is tinted or translucent, as GL rounds such
    /// colours differently in layers.
    Texture& drawn(bool isTinted = false);
    /// The size of a mipmap of it at its full size.
    PixelSize pixelsAt(int level) const {
        return {std::max(pixels_.width >> level, 1), std::max(pixels_.height >> level, 1)};
    }
    /// How many mipmaps the picture has at its full size, down to one pixel; one for a target.
    int levelCount() const;
    /// Its layer of its sheet's layers; 0 but for a picture of a sheet, and -1 for one whose layer GL does not have.
    int layer() const;
    /// Whether GL draws it from layers.
    bool isLayered() const { return layersOf_ != nullptr; }
    /// The files that a sheet comes from, which lie one under the other in it; or the picture's file.
    std::vector<std::string> files() const;
    /// The share of those that a layer of a sheet's layers comes from, for tools that draw from the files.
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
    void keepDrawn();

    /// Gives it GL storage for `layers` layers of mipmaps of those sizes, or one picture, with nothing in them yet.
    void allocate(const std::vector<PixelSize>& levels, int layers = 1);
    /// Whether GL has storage for it.
    bool hasStorage() const { return name_ != 0; }
    /// Hands GL about so many bytes of an upload into it, telling `onPicture` of each picture that GL has whole, and
    /// tells whether that was the last of them.
    bool uploadSome(Upload& upload, std::size_t bytes, const std::function<void(int picture)>& onPicture = {});
    /// Trades GL storage with another texture of the same size, so that this one draws what that one holds.
    void swapStorage(Texture& other);
    /// Marks what it would draw as changed.
    void restamp();

private:
    friend class RenderTarget;
    /// Of a picture of a sheet: the sheet, its place there, and its own file for while it does not draw from there.
    struct Placement;
    /// Keeps a picture held for as long as it lives.
    struct Hold;

    static std::shared_ptr<Texture> loadFile(const std::string& picture);
    /// The mipmaps of one picture.
    static Pixels ofPicture(Image image);
    /// For each frame: lets go of what is kept in case it comes back beyond the share of the budget that it may take,
    /// and of the own pixels of a picture of a sheet that is no longer drawn from them.
    static void makeRoom();
    /// Before GL takes so many bytes more for `sparing`: what is kept in case it comes back gives way, as far as the
    /// budget needs.
    static void makeRoomFor(std::size_t bytes, const Texture& sparing);
    /// What GL would take more for it to be loaded ahead in the detail wanted.
    std::size_t bytesAhead() const;
    /// What GL would take more for a sheet to be loaded ahead, at most: its layers for the pictures of it that are
    /// held, and the own files that they are drawn from until then, beside the large pictures on their way.
    static std::size_t bytesAheadOf(const Sheet& sheet);
    bool lacksPixels() const;
    bool isLoading() const { return decoding_.valid() || waiting_.has_value(); }
    void startDecoding();
    Pixels takePixels();
    void prepareLevels(Pixels pixels);
    void upload();
    void release();

    PixelSize pixels_;
    /// The pixels in a detail.
    std::function<Pixels(Detail)> source_;
    std::string picture_;
    std::unique_ptr<Placement> placement_;  ///< Of a picture of a sheet.
    const Sheet* layersOf_ = nullptr;       ///< Of a sheet's layers.
    int holders_ = 0;                       ///< The pointers that `load` has handed out and that still live.
    bool isLarge_ = false;                  ///< Worth a thread, and loaded ahead.
    bool followsDetail_ = false;            ///< Made with fewer pixels on a small screen.
    std::future<Pixels> decoding_;
    std::optional<Upload> waiting_;  ///< What GL has not been handed yet.
    Detail detail_ = Detail::Full;   ///< Of what is being decoded, or else of what GL has.
    Rect inked_{{0, 0}, {1, 1}};
    bool isOpaque_ = false;
    std::vector<PixelSize> levels_;  ///< That GL has.
    int layers_ = 1;                 ///< That GL has storage for.
    unsigned name_ = 0;
    int shownLevel_ = -1;  ///< The one that GL is shown alone, or -1 for all.
    std::size_t bytes_ = 0;
    std::uint64_t stamp_ = 0;
    std::uint64_t drawnInFrame_ = 0;  ///< The last frame that drew it, or 0.
    bool gaveWay_ = false;            ///< Its pixels made room, and come back when it is drawn, not ahead.
};

}  // namespace engine
