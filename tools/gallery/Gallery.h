#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/harness/Player.h"

namespace brisquel {

/// A player who takes pictures.
class Photographer : public Player {
public:
    Photographer(PixelSize device, std::string filePrefix, std::string fileSuffix);

    /// Saves the screen as it is now.
    virtual void shoot(const std::string& name);

    /// Saves a contact sheet: `count` cells in rows of `columns`, each of `cellSize` and filled by `fill`.
    /// It is drawn undistorted, at `zoom` pixels to a unit.
    struct Sheet {
        int count = 0;
        int columns = 0;
        Vec2 cellSize;
        std::function<void(Node* cell, int index)> fill;
        float zoom = 1;
        Color paper{92, 78, 170};
    };
    void shootSheet(const std::string& name, const Sheet& sheet);
    /// Saves a contact sheet of pictures at their own sizes.
    void shootPictures(const std::string& name, const std::vector<std::string>& pictures, int columns);

private:
    void save(const std::string& name, const Image& image);

    std::string filePrefix_;
    std::string fileSuffix_;
};

/// A walk through a part of the game, from an empty store. Defining one at namespace scope adds it to the gallery.
struct Tour {
    enum Kind {
        Screens,  ///< Walked once on each class of device.
        Sheets,   ///< Walked once.
    };

    Tour(std::string tourName, Kind tourKind, std::function<void(Photographer&)> tourWalk);
    static std::vector<const Tour*>& all();

    std::string name;
    Kind kind;
    std::function<void(Photographer&)> walk;
};

}  // namespace brisquel
