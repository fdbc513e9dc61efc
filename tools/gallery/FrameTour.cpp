/*
 * Photographs the splash, then the menu from an empty store and again after a relaunch with many
 * coins and no sound.
 */
#include "tools/gallery/Gallery.h"

namespace brisquel {
namespace {

const Tour kFrame("frame", Tour::Screens, [](Photographer& player) {
    player.launch();
    player.shoot("splash");
    player.launchToMenu();
    player.shoot("menu");

    stored::coins.set(88888);
    stored::sound.set(false);
    player.launchToMenu();
    player.shoot("menu_rich_and_silent");
});

}  // namespace
}  // namespace brisquel
