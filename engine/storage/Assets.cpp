/*
 * Keeps one process-wide asset folder, joins bare names to it and reads the files through SDL. A
 * file that cannot be opened is logged once per name. Setting the folder again empties that
 * record, so a name can be logged anew.
 */
#include "engine/storage/Assets.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::filesystem::path assetFolder;
std::mutex reportMutex;
std::set<std::string> reportedAssets;

}  // namespace

void setAssetFolder(const std::filesystem::path& folder) {
    const std::scoped_lock lock(reportMutex);
    assetFolder = folder;
    reportedAssets.clear();
}

std::filesystem::path builtAssetFolder() {
    // Null if SDL cannot tell, and the result is then the relative `../assets`. Otherwise
    // `/opt/game/bin/` gives `/opt/game/assets`.
    char* programFolder = SDL_GetBasePath();
    const std::filesystem::path folder = programFolder ? programFolder : "";
    SDL_free(programFolder);
    return (folder / ".." / "assets").lexically_normal();
}

std::string assetPath(const std::string& name) {
    return assetFolder / name;
}

std::string readAsset(const std::string& name, std::size_t limit) {
    SDL_RWops* file = SDL_RWFromFile(assetPath(name).c_str(), "rb");
    if (!file) {
        reportBadAsset(name, SDL_GetError());
        return {};
    }
    // A negative size, SDL's sign of failure, counts as 0. A file of 500 bytes with a limit of 100
    // gets a buffer of 100.
    std::string bytes(std::min<std::size_t>(std::max<Sint64>(SDL_RWsize(file), 0), limit), '\0');
    bytes.resize(SDL_RWread(file, bytes.data(), 1, bytes.size()));
    SDL_RWclose(file);
    return bytes;
}

void reportBadAsset(const std::string& name, const std::string& reason) {
    const std::scoped_lock lock(reportMutex);
    if (reportedAssets.insert(name).second) logError("cannot load \"" + name + "\": " + reason);
}

}  // namespace engine
