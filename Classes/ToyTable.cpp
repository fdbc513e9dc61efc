/*
 * Looks up each toy's price, copies per unlock, trade value and starting floor in fixed tables,
 * and builds picture names from its position. The tables are read as [category][index], so a new
 * toy needs its entries there and a higher catSize. Callers must pass a category from 0 to 3 and
 * an index below that category's catSize.
 */
#include "Classes/ToyTable.h"

namespace brisquel {
namespace {

using Column = std::array<std::array<int, Toy::kIdsPerCategory>, kToyCategories>;

// The fourth row lists 14 prices and its other six places are filled with 0, so catSize, not the
// row, tells which entries are toys.
constexpr Column kPrices{{
    {100, 100, 100, 100, 300, 0, 300, 300, 0, 400, 0, 0, 0, 400, 400, 0, 500, 500, 0, 600},
    {100, 100, 100, 300, 300, 0, 0, 0, 0, 400, 400, 0, 0, 0, 450, 450, 0, 0, 500, 600},
    {100, 100, 100, 300, 300, 0, 0, 0, 400, 400, 0, 0, 0, 450, 450, 0, 0, 0, 500, 600},
    {200, 200, 200, 0, 0, 450, 450, 0, 500, 500, 500, 600, 600, 650},
}};

constexpr Column kCopiesPerUnlock{{
    {6, 6, 6, 6, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 4, 4, 4, 3, 3, 3, 3, 3, 2},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
}};

// No row ever falls from left to right, so when firstFitting() cuts the list of a single category,
// the cheapest fitting toys remain.
constexpr Column kValues{{
    {50, 50, 70, 70, 90, 90, 120, 120, 150, 150, 180, 180, 210, 210, 250, 250, 250, 280, 280, 320},
    {30, 30, 50, 50, 70, 70, 100, 100, 130, 130, 160, 160, 190, 190, 240, 240, 270, 270, 300, 310},
    {40, 40, 60, 60, 80, 80, 110, 110, 140, 140, 170, 170, 200, 200, 240, 240, 240, 270, 270, 320},
    {70, 80, 90, 100, 120, 140, 160, 180, 200, 220, 250, 280, 310, 340},
}};

// Places not listed are 0: in the first category index 3 has a floor of 3 and index 4 has none.
constexpr Column kFloors{{{3, 3, 3, 3}, {3, 3, 3}, {2, 2, 2}, {1, 2, 2}}};

// Picture names count from 1: category 3, index 13 on the table is toy_4_obj_14.png.
std::string picture(Toy toy, const char* infix) {
    return "toy_" + std::to_string(toy.category + 1) + infix + std::to_string(toy.index + 1) + ".png";
}

}  // namespace

std::string Toy::tablePicture() const {
    return picture(*this, "_obj_");
}

std::string Toy::panelPicture() const {
    return picture(*this, "_pnl_obj_");
}

std::vector<Toy> toysOf(int category) {
    std::vector<Toy> toys;
    for (int index = 0; index < catSize[category]; ++index) toys.push_back({category, index});
    return toys;
}

std::vector<Toy> allToys() {
    std::vector<Toy> toys;
    for (int category = 0; category < kToyCategories; ++category) {
        for (const Toy toy : toysOf(category)) toys.push_back(toy);
    }
    return toys;
}

int toyPrice(Toy toy) {
    return kPrices[toy.category][toy.index];
}

int toyGet(Toy toy) {
    return kCopiesPerUnlock[toy.category][toy.index];
}

int toyValue(Toy toy) {
    return kValues[toy.category][toy.index];
}

int toyFloor(Toy toy) {
    return kFloors[toy.category][toy.index];
}

}  // namespace brisquel
