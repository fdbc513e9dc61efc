/*
 * Checks, frame by frame, that the number drawn on a plate agrees with the stored balance less
 * what is still in flight. The number is read from the plate's label, and the flights give a
 * lowest and a highest value that it may have at that moment.
 */
#include "tests/harness/ShownBalance.h"

#include <cctype>

#include "engine/storage/Store.h"

namespace brisquel {
namespace {

constexpr double kLeeway = 2 * Player::kFrame;

// A flight counts until its landing time and no longer at that very time, so a later `at` never
// counts more flights.
int stillFlying(const std::vector<Flight>& flights, double at) {
    int amount = 0;
    for (const Flight& flight : flights) {
        if (at < flight.landsAt) amount += flight.amount;
    }
    return amount;
}

}  // namespace

std::optional<int> numberOn(const Player& player, const std::string& plate) {
    if (!player.shows(plate)) return std::nullopt;
    for (const auto& child : player.sprite(plate)->children()) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        // The cast matters because isdigit is undefined for a negative char. Labels that do not
        // start with a digit are passed over.
        if (label && !label->text().empty() && std::isdigit(static_cast<unsigned char>(label->text()[0]))) {
            return std::stoi(label->text());
        }
    }
    return std::nullopt;
}

std::optional<std::string> watchBalance(Player& player, const std::string& plate, const std::string& key,
                                        const std::vector<Flight>& flights, const std::function<bool()>& isDone) {
    for (const double start = player.now(); !isDone(); player.waitFrames(1)) {
        const std::optional<int> shown = numberOn(player, plate);
        // With 700 stored and a flight of 50, the plate must read 650 until kLeeway before the
        // landing and 700 from kLeeway after it. In between, 650 to 700 passes. This takes amounts
        // to be zero or more.
        const int stored = Store::get().getInt(key);
        // Between the two, a flight that lands about now.
        const int lowest = stored - stillFlying(flights, player.now() - kLeeway);
        const int highest = stored - stillFlying(flights, player.now() + kLeeway);
        if (shown && (*shown < lowest || *shown > highest)) {
            return format("%.2f s in, %s shows %d of %s %d, with %d still to land", player.now() - start, plate.c_str(),
                          *shown, key.c_str(), stored, stillFlying(flights, player.now()));
        }
        if (player.now() - start > 30) return "it never ends";
    }
    return std::nullopt;
}

}  // namespace brisquel
