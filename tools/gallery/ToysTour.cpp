/*
 * Draws two sheets of the toys, both in the order of allToys() and ten to a row, so that a toy has
 * the same place on each: its table picture, then its panel picture with the box.
 */
#include "Classes/ToyTable.h"
#include "tools/gallery/Gallery.h"

namespace brisquel {
namespace {

constexpr int kColumns = 10;

const Tour kToys("trade", Tour::Sheets, [](Photographer& player) {
    const std::vector<Toy> toys = allToys();
    std::vector<std::string> onTable;
    for (const Toy toy : toys) onTable.push_back(toy.tablePicture());
    player.shootPictures("toys", onTable, kColumns);

    const auto fillBox = [&](Node* cell, int index) {
        addCentred(cell, "panel_box.png");
        addCentred(cell, toys[index].panelPicture());
    };
    player.shootSheet("toys-in-panel", {static_cast<int>(toys.size()), kColumns, {148, 148}, fillBox});
});

}  // namespace
}  // namespace brisquel
