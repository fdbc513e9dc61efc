#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/View.h"

namespace brisquel::desktop {

inline constexpr const char* kUsage = R"(Usage: brisquel [OPTION]...
A fidget-toy game. The mouse is your finger, and Escape is the back key.

  --size WxH      the phone's screen in pixels (default 540x960; 1080x2280 is a tall phone)
  --data-dir DIR  where progress is kept, made if missing (default: your data folder)
  --verbose       write the debug log to standard error
  --help          show this text
)";

/// What the command line asks for.
struct Options {
    engine::PixelSize frame = engine::View::kDefaultFrame;
    std::filesystem::path dataFolder;  ///< Empty for the user's own.
    bool verbose = false;
    bool help = false;
};

/// Reads the arguments after the program's name. Throws std::invalid_argument, with one line for the user.
Options parseOptions(const std::vector<std::string>& arguments);

}  // namespace brisquel::desktop
