/*
 * Wraps the engine's store in typed settings, each of which holds only its key and, for a number,
 * its upper limit. Nothing is cached: every read asks the store again, and every write goes
 * through `told`, so that a refusal reaches the screen.
 */
#include "Classes/Stored.h"

#include <algorithm>

#include "Classes/Globals.h"
#include "Classes/StoreNotice.h"
#include "engine/base/Log.h"
#include "engine/storage/Store.h"

namespace brisquel::stored {

using engine::format;
using engine::Store;

namespace {

/// What the file refused, the child is told of, whichever screen asked.
bool told(bool isStored) {
    if (!isStored) tellStoreRefused(Store::get().lastRefusal());
    return isStored;
}

}  // namespace

bool together(const std::function<void()>& step) {
    return told(Store::get().together(step));
}

int Int::get() const {
    // Clamped on reading too, as the file may hold anything: with `highest` 8, a stored 12 reads
    // as 8 and a stored -3 as 0.
    return std::clamp(Store::get().getInt(key), 0, highest);
}

void Int::set(int value) const {
    told(Store::get().setInt(key, std::clamp(value, 0, highest)));
}

int Int::add(int amount) const {
    set(get() + amount);
    // Read back rather than summed, so the limit shows: 7 plus 3 with `highest` 8 returns 8.
    return get();
}

bool Bool::get() const {
    return Store::get().getBool(key);
}

void Bool::set(bool value) const {
    told(Store::get().setBool(key, value));
}

Int toyCount(int category, int toy) {
    return {format("gPnlObj_%d_%d", category, toy)};
}

Bool popItOwned(int tab, int item) {
    return {format("gPnlPopIt_%d_%d", tab, item)};
}

Int waterProgress(int pack) {
    return {format("gWSPCrntLvl_%d", pack), maxLvlSort.at(pack)};
}

Bool themeOwned(int theme) {
    return {format("gWtrTheme_%d_%d", 0, theme)};
}

Int tangramProgress(int mode) {
    return {format("gCrntBblTan_%d", mode), maxLvl.at(mode)};
}

Bool tangramModeOpen(int mode) {
    return {format("gIsBblTan_%d", mode)};
}

}  // namespace brisquel::stored
