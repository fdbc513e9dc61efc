/*
 * Creates the scene that each route leads to, with stored flags deciding between a tutorial and
 * its game.
 */
#include "Classes/Routes.h"

#include "Classes/LvlBblTangram.h"
#include "Classes/MainScreen.h"
#include "Classes/PAPopIt.h"
#include "Classes/TilePair.h"
#include "Classes/TilePairDemo.h"
#include "Classes/Trade.h"
#include "Classes/WtrSort.h"
#include "Classes/WtrSortDemo.h"

namespace brisquel {

void openMainMenu() {
    fadeTo(MainScreen::createScene());
}

void openTrade() {
    fadeTo(Trade::createScene());
}

void openPopIt() {
    // Set before createScene, so that the new scene does not start from a board number left over
    // from earlier play.
    whichSubLevel = 0;
    fadeTo(PAPopIt::createScene());
}

void openTangramModes() {
    fadeTo(LvlBblTangram::createScene());
}

void openWaterSort() {
    fadeTo(stored::waterTutorialDone.get() ? WtrSort::createScene() : WtrSortDemo::createScene());
}

void openTilePair() {
    fadeTo(stored::tileTutorialDone.get() ? TilePair::createScene() : TilePairDemo::createScene());
}

}  // namespace brisquel
