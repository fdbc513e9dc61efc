#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Texture.h"

namespace engine {

enum class Alignment { Left, Centre, Right };

/// How a text is set.
struct TextStyle {
    std::string font;  ///< A TrueType or OpenType file.
    float size = 0;    ///< The em in design units; 0 shows nothing.
    bool bold = false;
    float outline = 0;                      ///< The width of a black outline in design units.
    Alignment alignment = Alignment::Left;  ///< Of the lines of a text that has several.
};

/// The text in white. Empty if the font is missing or broken.
std::shared_ptr<Texture> typeset(const std::string& text, const TextStyle& style);

}  // namespace engine
