/*
 * Records under each flag's address which PopupFlag raised it last, so a lower() from another
 * holder leaves it alone.
 */
#include "Classes/PopupFlag.h"

#include <map>

namespace brisquel {
namespace {

std::map<const bool*, const PopupFlag*> lastRaiser;

}  // namespace

void PopupFlag::raise() {
    flag_ = true;
    lastRaiser[&flag_] = this;
}

void PopupFlag::lower() {
    if (lastRaiser[&flag_] != this) return;
    flag_ = false;
    lastRaiser[&flag_] = nullptr;
}

}  // namespace brisquel
