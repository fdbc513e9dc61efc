/*
 * Draws each random number from one replaceable source and shapes it into ranges, fractions,
 * points and orders.
 */
#include "Classes/Chance.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace brisquel {
namespace {

std::function<std::uint32_t()> randomSource;

// Each call of arc4random enters the kernel, and scattering a board takes thousands of draws.
std::uint32_t systemBits() {
    static std::array<std::uint32_t, 64> drawn;
    static std::size_t left = 0;
    if (left == 0) {
        arc4random_buf(drawn.data(), sizeof drawn);
        left = drawn.size();
    }
    return drawn[--left];
}

}  // namespace

std::uint32_t randomBits() {
    return randomSource ? randomSource() : systemBits();
}

void setRandomSource(std::function<std::uint32_t()> source) {
    randomSource = std::move(source);
}

int randomBelow(int count) {
    return static_cast<int>(randomBits() % count);
}

int randomIn(economy::Range range) {
    return range.least + randomBelow(range.span());
}

float randomFraction() {
    // The largest draws round up to exactly 1 as a float, so both ends can occur.
    return static_cast<float>(randomBits() * 0x1p-32);
}

engine::Vec2 randomPointIn(const engine::Rect& box) {
    // Drawn in a statement of its own, because C++ leaves open the order in which arguments are
    // evaluated.
    const float across = randomFraction();
    return box.origin + box.size * engine::Vec2(across, randomFraction());
}

std::vector<int> randomOrder(int count) {
    std::vector<int> order;
    // A number already taken is drawn again, so the source must sooner or later yield each one.
    while (std::ssize(order) < count) {
        const int value = randomBelow(count);
        if (std::ranges::find(order, value) == order.end()) order.push_back(value);
    }
    return order;
}

}  // namespace brisquel
