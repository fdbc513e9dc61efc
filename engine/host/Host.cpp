/*
 * Keeps the one Host the game calls, falling back on a plain instance while none is installed; get
 * returns a bare reference, which does not keep a replaced host alive.
 */
#include "engine/host/Host.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::shared_ptr<Host> installedHost;

}  // namespace

Host& Host::get() {
    static Host bareHost;
    return installedHost ? *installedHost : bareHost;
}

void Host::install(std::shared_ptr<Host> host) {
    installedHost = std::move(host);
}

void Host::vibrate(float seconds) {
    logDebug(format("vibrate %.2f s", seconds), "host");
}

void Host::openLink(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0) logError("cannot open " + link + ": " + SDL_GetError());
}

}  // namespace engine
