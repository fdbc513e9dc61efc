/*
 * Prints the compiled-in boards for the levels tool, one line each, and registers that as the sole
 * command, since no generator is passed.
 */
#include <iomanip>
#include <sstream>

#include "Classes/PopItTable.h"
#include "tools/levels/Command.h"

namespace popit {
namespace {

void dump(std::ostream& out) {
    for (int number = 0; number < kBoardCount; ++number) {
        // The number format is set on this private stream, so the caller's `out` keeps its own.
        std::ostringstream line;
        line << "popit " << number << ' ' << board(number).design << std::fixed << std::setprecision(2);
        for (const Bubble& bubble : board(number).bubbles) {
            line << ' ' << bubble.stem() << ':' << bubble.position.x << ',' << bubble.position.y;
        }
        out << line.str() << '\n';
    }
}

const levels::Game kPopIt("popit", dump);

}  // namespace
}  // namespace popit
