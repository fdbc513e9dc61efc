#include <iostream>
#include <string>
#include <vector>

#include "tools/levels/Command.h"

namespace {

int usage() {
    std::cerr << "usage: levels dump             print the tables compiled into the game\n";
    for (const auto& [name, game] : levels::Game::all()) {
        if (game->generate) std::cerr << "       levels generate " << name << "  print the source of a new table\n";
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const auto& games = levels::Game::all();
    if (words.size() == 1 && words[0] == "dump") {
        for (const auto& [name, game] : games) game->dump(std::cout);
    } else if (words.size() == 2 && words[0] == "generate" && games.contains(words[1]) &&
               games.at(words[1])->generate) {
        games.at(words[1])->generate(std::cout);
    } else {
        return usage();
    }
    return std::cout.flush() ? 0 : 1;
}
