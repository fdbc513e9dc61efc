/*
 * Walks the registered tours and has their pictures saved in a folder. main checks the arguments,
 * fillGallery picks the tours and devices, and walk runs one tour with a Photographer of its own.
 * A standard exception from any tour comes back to main, which prints it and exits with 1; bad
 * arguments exit with 2.
 */
#include <iostream>
#include <set>
#include <string_view>

#include "tools/gallery/Gallery.h"

namespace brisquel {
namespace {

void walk(const Tour& tour, const std::filesystem::path& folder, PixelSize device, const std::string& suffix) {
    Photographer photographer(device, folder / (tour.name + "-"), suffix);
    tour.walk(photographer);
    // The errors are read once the walk is over; the first one ends the whole run, so later tours
    // are not walked.
    if (!photographer.recorded.errors.empty()) throw std::runtime_error(photographer.recorded.errors.front());
}

/// Every game that has a tour, in alphabetical order.
std::set<std::string> gameNames() {
    std::set<std::string> names;
    // The set folds a game's screens and sheets tours, which share a name, into one entry.
    for (const Tour* tour : Tour::all()) names.insert(tour->name);
    return names;
}

/// Walks the tours of one game, or of all of them if `game` is empty.
void fillGallery(const std::filesystem::path& folder, const std::string& game) {
    std::filesystem::create_directories(folder);
    for (const Tour* tour : Tour::all()) {
        if (!game.empty() && tour->name != game) continue;
        if (tour->kind == Tour::Sheets) {
            walk(*tour, folder, kPhone, "-sheet");
        } else {
            walk(*tour, folder, kPhone, "-phone");
            walk(*tour, folder, kTallPhone, "-tall");
        }
    }
}

}  // namespace
}  // namespace brisquel

int main(int argc, char** argv) {
    constexpr const char* kUsage =
        "usage: gallery DIR [GAME]   write a PNG of every screen, or of one game's, into DIR, made if missing\n";
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        std::cerr << kUsage;
        return 2;
    }
    const std::string game = argc == 3 ? argv[2] : "";
    const std::set<std::string> games = brisquel::gameNames();
    // Checked before fillGallery makes the folder, so a misspelt game leaves nothing behind.
    if (!game.empty() && !games.contains(game)) {
        std::cerr << "gallery: there is no game \"" << game << "\"; the games are";
        for (const std::string& name : games) std::cerr << ' ' << name;
        std::cerr << '\n';
        return 2;
    }
    try {
        brisquel::fillGallery(argv[1], game);
    } catch (const std::exception& failure) {
        std::cerr << "gallery: " << failure.what() << '\n';
        return 1;
    }
}
