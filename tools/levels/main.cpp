#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/levels/Command.h"

namespace {

int usage() {
    std::cerr << "usage: levels dump                    print the tables compiled into the game\n"
                 "       levels generate GAME [FILE]  write the source of a new table to FILE, or print it; GAME is";
    for (const auto& [name, game] : levels::Game::all()) {
        if (game->generate) std::cerr << ' ' << name;
    }
    std::cerr << '\n';
    return 2;
}

/// Replaces `file` with `text` whole, through a file beside it, so that a failure leaves the old one as it was.
void replaceFile(const std::filesystem::path& file, const std::string& text) {
    namespace fs = std::filesystem;
    const fs::path partial = fs::path(file) += ".partial";
    std::error_code error;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            const std::string reason = std::strerror(errno);
            fs::remove(partial, error);
            throw std::runtime_error("cannot write " + partial.string() + ": " + reason);
        }
    }
    const fs::file_status old = fs::status(file, error);
    if (fs::exists(old)) fs::permissions(partial, old.permissions(), error);
    fs::rename(partial, file, error);
    if (error) {
        const std::string reason = error.message();
        fs::remove(partial, error);
        throw std::runtime_error("cannot replace " + file.string() + ": " + reason);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const auto& games = levels::Game::all();
    try {
        if (words.size() == 1 && words[0] == "dump") {
            for (const auto& [name, game] : games) game->dump(std::cout);
        } else if ((words.size() == 2 || words.size() == 3) && words[0] == "generate" && games.contains(words[1]) &&
                   games.at(words[1])->generate) {
            std::ostringstream text;
            games.at(words[1])->generate(text);
            if (words.size() == 3) {
                replaceFile(words[2], text.str());
            } else {
                std::cout << text.str();
            }
        } else {
            return usage();
        }
    } catch (const std::exception& failure) {
        std::cerr << "levels: " << failure.what() << '\n';
        return 1;
    }
    return std::cout.flush() ? 0 : 1;
}
