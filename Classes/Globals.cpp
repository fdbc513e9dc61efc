#include "Classes/Globals.h"

namespace brisquel {

void resetGlobals() {
    isIphone = isIphoneX = isAndroid = isIpadMini = isPad = false;
    Scale_XY = 0;
    isPushScene = isRateUsPopup = isTheme = isWtrSort = isTilePair = isTimeOver = false;
    location = {};
    SFX = VIBRATE = false;
    whichLevel = whichSubLevel = whichBblLevel = flgWtr = 0;
    maxLvl = {};
    maxLvlSort = {};
    // The two values of the rewarded videos stay: the host tells what it has loaded, whenever it likes, and the video
    // service reads its order from the store.
}

}  // namespace brisquel
