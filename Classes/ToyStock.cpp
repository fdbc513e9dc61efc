#include "Classes/ToyStock.h"

#include "Classes/Stored.h"

namespace brisquel {
namespace {

stored::Int copiesOf(Toy toy) {
    return stored::toyCount(toy.category, toy.index);
}

}  // namespace

void ToyStock::load() {
    toySnapshot.clear();
    for (const Toy toy : allToys()) {
        if (toyCount(toy) < toyFloor(toy)) copiesOf(toy).set(toyFloor(toy));
        toySnapshot.push_back(toyCount(toy));
    }
}

// There is no copy of the counts to go stale: a video's reward may arrive after the trade has been decided.
int ToyStock::toyCount(Toy toy) const {
    return copiesOf(toy).get();
}

void ToyStock::take(Toy toy) {
    copiesOf(toy).add(-1);
}

void ToyStock::receive(Toy toy) {
    copiesOf(toy).add(1);
}

bool ToyStock::unlock(Toy toy, int price) {
    const bool isStored = stored::together([&] {
        stored::coins.add(-price);
        copiesOf(toy).add(toyGet(toy));
    });
    if (isStored) toySnapshot[toy.id()] += toyGet(toy);
    return isStored;
}

void ToyStock::restore() {
    stored::together([this] {
        for (const Toy toy : allToys()) copiesOf(toy).set(toySnapshot[toy.id()]);
    });
}

}  // namespace brisquel
