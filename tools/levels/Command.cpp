/*
 * Registers each Game under its name in a function-local map, ready whichever static object is
 * constructed first.
 */
#include "tools/levels/Command.h"

namespace levels {

Game::Game(const std::string& name, Writer dumper, Generator generator)
    : dump(std::move(dumper)), generate(std::move(generator)) {
    all()[name] = this;
}

std::map<std::string, const Game*>& Game::all() {
    static std::map<std::string, const Game*> games;
    return games;
}

}  // namespace levels
