#pragma once

// The ways from one game to another. Each replaces the running scene under a fade.

namespace brisquel {

void openMainMenu();
void openTrade();
/// Opens the first board.
void openPopIt();
void openTangramModes();
/// Opens the tutorial until that has been finished once.
void openWaterSort();
/// Opens the tutorial until that has been finished once.
void openTilePair();

}  // namespace brisquel
