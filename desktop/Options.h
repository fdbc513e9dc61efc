#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/graphics/View.h"

namespace brisquel::desktop {

/// What the command line asks for.
struct Options {
    engine::PixelSize frame = engine::View::kDefaultFrame;
    std::filesystem::path dataFolder;                        ///< Empty for the user's own.
    engine::Verbosity verbosity = engine::Verbosity::Quiet;  ///< Debug for one --verbose, Libraries for two.
    bool help = false;
};

/// Reads the arguments after the program's name. Throws std::invalid_argument, with one line for the user.
Options parseOptions(const std::vector<std::string>& arguments);

}  // namespace brisquel::desktop
