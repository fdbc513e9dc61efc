#include <iostream>

#include "tools/gallery/Gallery.h"

namespace brisquel {
namespace {

void walk(const Tour& tour, const std::filesystem::path& folder, PixelSize device, const std::string& suffix) {
    Photographer photographer(device, folder / (tour.name + "-"), suffix);
    tour.walk(photographer);
    if (!photographer.recorded.errors.empty()) throw std::runtime_error(photographer.recorded.errors.front());
}

void fillGallery(const std::filesystem::path& folder, const std::string& tourPrefix) {
    std::filesystem::create_directories(folder);
    for (const Tour* tour : Tour::all()) {
        if (!tour->name.starts_with(tourPrefix)) continue;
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
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        std::cerr << "usage: gallery DIR [GAME]   write a PNG of every screen, or of one game's, into DIR\n";
        return 2;
    }
    try {
        brisquel::fillGallery(argv[1], argc == 3 ? argv[2] : "");
    } catch (const std::exception& failure) {
        std::cerr << "gallery: " << failure.what() << '\n';
        return 1;
    }
}
