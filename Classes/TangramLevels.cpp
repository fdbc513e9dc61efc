/*
 * Unpacks the fixed-size slots of the compiled-in table into levels of pieces.
 */
#include "Classes/TangramLevels.h"

#include "Classes/TangramTable.h"

namespace tangram {

int levelCount(int mode) {
    return mode >= 0 && mode < kModeCount ? static_cast<int>(kTable[mode].size()) : 0;
}

Level levelAt(int mode, int index) {
    Level level;
    // An unknown mode has 0 levels, so this check also keeps it from indexing the table.
    if (index < 0 || index >= levelCount(mode)) return level;
    for (const StoredPiece& stored : kTable[mode][index]) {
        if (stored.bubbleCount == 0) break;
        level.push_back({{stored.x, stored.y}, {stored.cells, stored.cells + stored.bubbleCount}});
    }
    return level;
}

}  // namespace tangram
