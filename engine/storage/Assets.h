#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

/// Names the flat folder that holds every picture, font, sound and particle file.
void setAssetFolder(const std::filesystem::path& folder);
/// The folder `assets` beside the folder of the running program, where the build puts them.
std::filesystem::path builtAssetFolder();
/// Where the asset of this bare name lies.
std::string assetPath(const std::string& name);
/// The asset's bytes, at most `limit` of them; empty, and reported, if it cannot be read.
std::string readAsset(const std::string& name, std::size_t limit = std::string::npos);
/// Logs that an asset is missing or broken, once per name.
void reportBadAsset(const std::string& name, const std::string& reason);

}  // namespace engine
