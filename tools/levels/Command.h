#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>

namespace levels {

/// What the tool can do with one game's levels. Each game defines one object of this type, which lists itself.
struct Game {
    using Writer = std::function<void(std::ostream&)>;
    using Generator = std::function<std::string(std::ostream&)>;

    Game(const std::string& name, Writer dumper, Generator generator = nullptr);

    /// Every game that is linked in, by name.
    static std::map<std::string, const Game*>& all();

    Writer dump;  ///< Prints the table that is compiled into the game, one line per level.
    /// Prints the source of a freshly generated table and says what it holds, as "318 levels in 6 modes"; empty if the
    /// table is written by hand.
    Generator generate;
};

}  // namespace levels
