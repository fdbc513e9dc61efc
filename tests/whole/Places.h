#pragma once

#include <string>
#include <vector>

#include "tests/harness/Player.h"

namespace brisquel {

/// Every screen, popup and overlay.
enum class Place {
    Splash,
    Menu,
    Settings,
    RateUs,
    Chest,
    Trade,
    Deal,
    Refusal,
    PopIt,
    PopItWon,
    WaterTutorial,
    Water,
    TubeOffer,
    Themes,
    WaterWon,
    TileTutorial,
    Tiles,
    GemOffer,
    TimeUp,
    TilesFailed,
    TilesWon,
    Pack,
    Modes,
    Tangram,
    HintOffer,
    SkipOffer,
    TangramWon,
};

/// A screen, and then whatever lies over it.
using Places = std::vector<Place>;

/// What the running scene shows. Throws std::runtime_error at a screen that is no `Place`.
Places placesShown();
inline Place topPlace() {
    return placesShown().back();
}
/// As in "water sort > settings > themes".
std::string describe(const Places& places);

/// The main menu's button for a game, which is named by its board.
const char* menuButtonOf(Place game);
inline constexpr Place kGames[]{Place::Trade, Place::PopIt, Place::Water, Place::Tiles, Place::Tangram};

}  // namespace brisquel
