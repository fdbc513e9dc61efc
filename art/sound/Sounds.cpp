/*
 * Registers the music and the effects as MP3s to be generated; only effects are mastered here, as
 * music() masters itself.
 */
#include "art/sound/Sounds.h"

#include "art/baker/Catalog.h"
#include "art/sound/Mastering.h"

namespace art::sound {
namespace {

const Collection kSounds([](Catalog& catalog) {
    catalog.generated("bg_snd_wrd_cnt.mp3", "sound", [] { return encodeMp3(music()); });
    for (const Effect& effect : effects()) {
        // Captures a copy, because the list from effects() is gone after the loop.
        catalog.generated(effect.name, "sound", [effect] { return encodeMp3(masteredEffect(effect.recipe())); });
    }
});

}  // namespace
}  // namespace art::sound
