#include "Classes/ToyStock.h"

#include <algorithm>

#include "Classes/Stored.h"

namespace brisquel {
namespace {

stored::Int copiesOf(Toy toy) {
    return stored::toyCount(toy.category, toy.index);
}

}  // namespace

void ToyStock::load() {
    for (const Toy toy : allToys()) {
        if (copiesOf(toy).get() < toyFloor(toy)) copiesOf(toy).set(toyFloor(toy));
    }
    onTable.assign(allToys().size(), 0);
}

// The stored count is read each time: a video's reward may arrive after the trade has been decided.
int ToyStock::toyCount(Toy toy) const {
    return copiesOf(toy).get() - onTable[toy.id()];
}

void ToyStock::take(Toy toy) {
    ++onTable[toy.id()];
}

void ToyStock::exchange(const std::vector<Toy>& won) const {
    for (const Toy toy : allToys()) {
        if (onTable[toy.id()] > 0) copiesOf(toy).add(-onTable[toy.id()]);
    }
    for (const Toy toy : won) copiesOf(toy).add(1);
}

bool ToyStock::unlock(Toy toy, int price) {
    return stored::together([&] {
        stored::coins.add(-price);
        copiesOf(toy).add(toyGet(toy));
    });
}

void ToyStock::clearTable() {
    std::ranges::fill(onTable, 0);
}

}  // namespace brisquel
