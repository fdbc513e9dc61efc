#include "tools/gallery/Gallery.h"

namespace brisquel {
namespace {

const Tour kFrame("frame", Tour::Screens, [](Photographer& player) {
    player.launch();
    player.shoot("splash");
    player.launchToMenu();
    player.shoot("menu");
});

}  // namespace
}  // namespace brisquel
