/*
 * Turns the pictures that a tour asks for into PNG files, and keeps the list of tours. Screens and
 * contact sheets both end in save(), which puts the prefix and suffix round the name and prints
 * the path. A sheet is a tree of cells rendered to a target of its own, not taken from the screen.
 */
#include "tools/gallery/Gallery.h"

#include <iostream>

namespace brisquel {

Photographer::Photographer(PixelSize device, std::string filePrefix, std::string fileSuffix)
    : Player(device), filePrefix_(std::move(filePrefix)), fileSuffix_(std::move(fileSuffix)) {}

void Photographer::shoot(const std::string& name) {
    save(name, snapshot());
}

void Photographer::shootSheet(const std::string& name, const Sheet& sheet) {
    // Rounds up, so that a partly filled last row counts: 16 cells in 5 columns make 4 rows. The
    // columns must not be 0.
    const int rows = (sheet.count + sheet.columns - 1) / sheet.columns;
    const Vec2 size = sheet.cellSize * Vec2(sheet.columns, rows);
    const auto paper = create<ColorLayer>(sheet.paper, 255, size);
    for (int index = 0; index < sheet.count; ++index) {
        Node* cell = paper->add<Node>();
        cell->setSize(sheet.cellSize);
        // The first cells get the highest row, as y grows upwards: of 10 cells in 5 columns, cell
        // 7 goes to column 2 and row 2 - 1 - 1 = 0, the bottom one.
        cell->setPosition(sheet.cellSize * Vec2(index % sheet.columns, rows - 1 - index / sheet.columns));
        sheet.fill(cell, index);
    }

    RenderTarget target({static_cast<int>(size.x * sheet.zoom), static_cast<int>(size.y * sheet.zoom)});
    Renderer& renderer = Director::get().renderer();
    renderer.beginTarget(target, {{}, size}, 1);
    paper->render(renderer, {});
    renderer.flush();
    save(name, target.read());
}

void Photographer::shootPictures(const std::string& name, const std::vector<std::string>& pictures, int columns) {
    Vec2 largest;
    for (const std::string& picture : pictures) {
        const Vec2 size = Texture::load(picture)->size();
        largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    }
    shootSheet(name, {static_cast<int>(pictures.size()), columns, largest + Vec2(12, 12),
                      [&](Node* cell, int index) { addCentred(cell, pictures[index]); }});
}

void Photographer::save(const std::string& name, const Image& image) {
    const std::string file = filePrefix_ + name + fileSuffix_ + ".png";
    image.save(file);
    std::cout << file << '\n';
}

Tour::Tour(std::string tourName, Kind tourKind, std::function<void(Photographer&)> tourWalk)
    : name(std::move(tourName)), kind(tourKind), walk(std::move(tourWalk)) {
    // The list holds addresses, so a tour must stay where it was built.
    all().push_back(this);
}

std::vector<const Tour*>& Tour::all() {
    // Tours are globals in several files, whose order of construction is not fixed. A list made on
    // the first call is there for whichever comes first.
    static std::vector<const Tour*> tours;
    return tours;
}

}  // namespace brisquel
