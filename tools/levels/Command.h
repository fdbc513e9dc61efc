#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>

namespace levels {

/// What the tool can do with one game's levels. Each game defines one object of this type, which lists itself.
struct Game {
    using Writer = std::function<void(std::ostream&)>;

    Game(const std::string& name, Writer dumper, Writer generator = nullptr);

    /// Every game that is linked in, by name.
    static std::map<std::string, const Game*>& all();

    Writer dump;      ///< Prints the table that is compiled into the game, one line per level.
    Writer generate;  ///< Prints the source of a freshly generated table; empty if the table is written by hand.
};

}  // namespace levels
