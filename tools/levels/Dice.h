#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace levels {

/// Seeded choices that come out the same with every standard library, which its distributions and shuffle do not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator(seed) {}

    /// A number from 0 to `bound` - 1.
    int below(std::size_t bound) { return static_cast<int>(generator() % bound); }
    /// One element of a container that is not empty.
    auto& pick(auto& items) { return items[below(items.size())]; }

    template <class T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[below(left)]);
    }

private:
    std::mt19937 generator;
};

}  // namespace levels
