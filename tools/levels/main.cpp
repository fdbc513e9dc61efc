/*
 * Runs the command line of the level tool: it prints the tables in the game, or generates one
 * game's table as source text. For a file, checkReplaceable() runs before the slow generation and
 * replaceFile() after it, both using the same partial file beside the target. Errors travel as
 * exceptions to main(), which turns a std::invalid_argument into exit code 2 and other standard
 * exceptions into 1.
 */
#include <unistd.h>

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

namespace fs = std::filesystem;

void printUsage(std::ostream& out) {
    out << "usage: levels dump                    print the tables compiled into the game\n"
           "       levels generate GAME [FILE]  write the source of a new table to FILE, or print it; GAME is";
    for (const auto& [name, game] : levels::Game::all()) {
        if (game->generate) out << ' ' << name;
    }
    out << '\n';
}

/// The game called `name`, if its table can be generated; throws std::invalid_argument naming those that can.
const levels::Game& generatedGame(const std::string& name) {
    const auto& games = levels::Game::all();
    if (const auto found = games.find(name); found != games.end() && found->second->generate) return *found->second;
    std::string names;
    for (const auto& [other, game] : games) {
        if (game->generate) names += ' ' + other;
    }
    throw std::invalid_argument("there is no game \"" + name + "\" to generate; the games are" + names);
}

fs::path partialFile(const fs::path& file) {
    // Appends to the name itself, so table.cpp becomes table.cpp.partial in the same folder. The
    // final rename thus stays within one folder.
    return fs::path(file) += ".partial";
}

/// Throws std::runtime_error if `file` cannot be replaced, before the minutes that a table takes to generate. A
/// read-only file is kept as it is, even for a user who could replace it, such as root.
void checkReplaceable(const fs::path& file) {
    const auto refuse = [&](const std::string& reason) {
        return std::runtime_error("cannot write " + file.string() + ": " + reason);
    };
    std::error_code error;
    // A file that does not exist yet is no failure here: it passes both tests below, and only the
    // trial write can refuse it.
    const fs::file_status old = fs::status(file, error);
    if (fs::is_directory(old)) throw refuse("it is a folder");
    constexpr fs::perms kWritable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // The permission bits are tested as well because access() grants root writing even when no
    // write bit is set.
    if (fs::exists(old) && ((old.permissions() & kWritable) == fs::perms::none || access(file.c_str(), W_OK) != 0)) {
        throw refuse("it is read-only");
    }
    const fs::path partial = partialFile(file);
    // Opening for appending creates the partial file if need be, which shows that the folder
    // accepts new files.
    if (!std::ofstream(partial, std::ios::binary | std::ios::app)) throw refuse(std::strerror(errno));
    fs::remove(partial, error);
}

/// Replaces `file` with `text` whole, through a file beside it, so that a failure leaves the old one as it was.
void replaceFile(const fs::path& file, const std::string& text) {
    const fs::path partial = partialFile(file);
    std::error_code error;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the last of the text, so a full disk shows in the test below rather than
        // going unnoticed in the destructor.
        out.close();
        if (!out) {
            // Copied first, as removing the partial file may change errno.
            const std::string reason = std::strerror(errno);
            fs::remove(partial, error);
            throw std::runtime_error("cannot write " + file.string() + ": " + reason);
        }
    }
    const fs::file_status old = fs::status(file, error);
    // The rename brings the partial file's own permissions along, so the old file's are copied to
    // it first. A failure here is ignored, as the rename sets `error` anew.
    if (fs::exists(old)) fs::permissions(partial, old.permissions(), error);
    fs::rename(partial, file, error);
    if (error) {
        // Read before the removal, which overwrites `error`.
        const std::string reason = error.message();
        fs::remove(partial, error);
        throw std::runtime_error("cannot replace " + file.string() + ": " + reason);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        if (words.size() == 1 && words[0] == "--help") {
            printUsage(std::cout);
        } else if (words.size() == 1 && words[0] == "dump") {
            for (const auto& [name, game] : levels::Game::all()) game->dump(std::cout);
        } else if ((words.size() == 2 || words.size() == 3) && words[0] == "generate") {
            const levels::Game& game = generatedGame(words[1]);
            if (words.size() == 3) checkReplaceable(words[2]);
            // Collects the whole table in memory, so a generation that throws leaves the file
            // untouched and prints no half table.
            std::ostringstream text;
            const std::string held = game.generate(text);
            if (words.size() == 3) {
                replaceFile(words[2], text.str());
                std::cout << "wrote " << held << " to " << words[2] << '\n';
            } else {
                std::cout << text.str();
            }
        } else {
            printUsage(std::cerr);
            return 2;
        }
    } catch (const std::invalid_argument& failure) {
        // This handler has to come before the one for std::exception, which would otherwise catch
        // these too and return 1.
        std::cerr << "levels: " << failure.what() << '\n';
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << "levels: " << failure.what() << '\n';
        return 1;
    }
    // Output that cannot be delivered, say to a full disk, may only fail at this flush and must
    // not count as success.
    return std::cout.flush() ? 0 : 1;
}
