#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/Player.h"

namespace brisquel {

/// The number on the label of `plate`, the top-most shown sprite of that picture, or nothing if none is shown.
std::optional<int> numberOn(const Player& player, const std::string& plate);

/// What the store holds already of a balance and has yet to fly to its plate: `amount`, until `landsAt`, in the
/// player's seconds. A flight that has not been sent off lands at `kNotYet`.
struct Flight {
    static constexpr double kNotYet = 1e9;

    int amount = 0;
    double landsAt = kNotYet;
};

/// Plays a frame at a time until `isDone` holds. Before each frame, where `plate` is shown, it must read the stored int
/// `key` less what `flights` still carry: no balance shows what has not landed in it, and none takes what it already
/// holds. A flight may land a frame early or late. Returns the first failure, or nothing.
std::optional<std::string> watchBalance(Player& player, const std::string& plate, const std::string& key,
                                        const std::vector<Flight>& flights, const std::function<bool()>& isDone);

}  // namespace brisquel
