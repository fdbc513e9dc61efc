/*
 * Lists for the catalog the system fonts and licence texts to copy, output name first and
 * installed path second; the Dosis face takes a file name that is not its own.
 */
#include "art/baker/Catalog.h"

namespace art {
namespace {

const Collection kFonts([](Catalog& catalog) {
    catalog.copied("Jellee-Roman.ttf", "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf");
    catalog.copied("calibrib.ttf", "/usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf");
    catalog.copied("licence-dosis.txt", "/usr/share/doc/fonts-dosis/copyright");
    catalog.copied("licence-carlito.txt", "/usr/share/doc/fonts-crosextra-carlito/copyright");
    catalog.copied("licence-noto-color-emoji.txt", "/usr/share/doc/fonts-noto-color-emoji/copyright");
});

}  // namespace
}  // namespace art
