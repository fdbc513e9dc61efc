#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"

namespace engine {

/// Pictures that are drawn many at a time, or one after another, from files of the assets that hold them, placed on
/// the layers of one texture so that they draw in one call; the assets' index of sheets says which. Pictures of one
/// size fill their layers. Pictures of several sizes each lie in the upper left corner of a layer whose sides are the
/// powers of two that hold the largest, with their last column and row once more beside them, in every mipmap, so
/// that GL filters each as it would the picture alone. Its layers have room for the pictures that are held when it is
/// first loaded, and a share more. A picture held later takes the layer of one that no longer is, or else all held go
/// into larger layers while the old ones draw. What is claimed for one frame is decided here alone.
class Sheet {
public:
    /// A picture's sheet, by name, and its place there.
    struct Found {
        std::string sheet;
        int place = 0;
    };
    /// The sheet of the assets' index that holds `picture`, and the picture's place on it; none if no sheet does.
    static std::optional<Found> find(const std::string& picture);
    /// A sheet of the index, with nothing loaded; one to a name, which the texture cache keeps.
    explicit Sheet(const std::string& name);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    /// The size of each of its layers.
    PixelSize pixels() const { return pixels_; }
    /// The size of the picture at a place.
    PixelSize pixelsOf(int place) const { return placeSizes_[place]; }
    /// The detail in which it takes in pictures for the screen shown.
    Detail detailWanted() const;
    /// The layers that GL draws its pictures from.
    Texture& layers() { return layers_; }
    const Texture& layers() const { return layers_; }
    /// The layer that GL has of a place, or -1.
    int layerOf(int place) const { return placeLayers_[place]; }
    /// The inked share of the picture at a place, as far as that is known yet.
    const Rect& inkedOf(int place) const { return inked_[place]; }
    /// The files that it comes from, which lie one under the other in it.
    const std::vector<std::string>& files() const { return files_; }
    /// The share of those that a layer comes from.
    Rect shareOfFile(int layer) const;

    /// A picture of it came into the cache, or left it; a sheet without pictures is freed.
    void addPicture() { ++pictures_; }
    void removePicture() { --pictures_; }
    bool hasPictures() const { return pictures_ > 0; }
    /// Something began to hold the picture at a place, or no longer holds it.
    void hold(int place) { ++holders_[place]; }
    void letGo(int place) { --holders_[place]; }

    /// Starts to decode the held pictures that its layers lack, if there are any and nothing is under way.
    void takeInHeld();
    /// Whether it is decoding or has pixels for GL.
    bool isLoading() const { return decoding_.valid() || waiting_.has_value(); }
    /// Whether it has pixels that wait for GL.
    bool isWaiting() const { return waiting_.has_value(); }
    /// Whether what it decodes is ready.
    bool isDecoded() const;
    /// Has the decoded pictures wait for GL, each for its layer.
    void takeDecoded();
    /// Hands GL about so many bytes of the pixels that wait, and tells whether that was the last of them. A picture
    /// draws from its layer as soon as that is whole, or with the others once the larger layers are full.
    bool uploadSome(std::size_t bytes);

private:
    /// Which layer holds each place, after the layers changed.
    void indexLayers();
    void startDecoding();

    std::vector<PixelSize> placeSizes_;
    PixelSize pixels_;
    std::vector<std::string> files_;
    std::vector<Rect> placesInFile_;
    /// The pixels of the places given, in a detail.
    std::function<Texture::Pixels(Detail, const std::vector<int>&)> source_;
    std::vector<Rect> inked_;
    std::vector<int> holders_;  ///< Of each place.
    int pictures_ = 0;          ///< In the cache.
    Texture layers_;
    std::vector<int> layerPlaces_;  ///< The place in each layer that GL has, or -1.
    std::vector<int> placeLayers_;  ///< The layer that GL has of each place, or -1.
    /// The larger layers that replace those outgrown once they are full, and the place in each.
    std::unique_ptr<Texture> next_;
    std::vector<int> nextLayerPlaces_;
    /// Whether its pictures come in fewer pixels on a small screen, as many of one size do; a few small ones of several
    /// sizes keep all their mipmaps, as they would from their own files.
    bool followsDetail_ = true;
    Detail detail_ = Detail::Full;     ///< Of what is being decoded, or else of what GL has.
    std::vector<int> decodingPlaces_;  ///< Those being decoded.
    std::vector<int> fillLayers_;      ///< The layer that each of those goes to.
    std::future<Texture::Pixels> decoding_;
    std::optional<Texture::Upload> waiting_;  ///< What GL has not been handed yet.
};

}  // namespace engine
