/*
 * Turns the command line into an Options value in one pass from left to right. An unknown name, a
 * missing value or a malformed size throws, so a caller never sees half-read settings. A repeated
 * --size or --data-dir replaces the earlier value.
 */
#include "desktop/Options.h"

#include <charconv>
#include <stdexcept>

#include "engine/base/Log.h"

namespace brisquel::desktop {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

/// The number that `text` is, or 0 if it is none or out of range.
int parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The whole text must be consumed, so "800px" fails at the "p". Empty or overflowing text
    // leaves `side` at 0, which the range check turns down.
    const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
    return isNumber && side >= kShortestSide && side <= kLongestSide ? side : 0;
}

engine::PixelSize parseSize(const std::string& text) {
    // Splits at the first "x" only: "800x600x2" leaves "600x2" for the height, which parseSide()
    // rejects.
    if (const std::size_t cross = text.find('x'); cross != std::string::npos) {
        const engine::PixelSize size{parseSide(text.substr(0, cross)), parseSide(text.substr(cross + 1))};
        if (size.width > 0 && size.height > 0) return size;
    }
    throw std::invalid_argument(
        engine::format("--size takes WxH, each from %d to %d, not \"%s\"", kShortestSide, kLongestSide, text.c_str()));
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& name = *next++;
        // Advances the loop's own iterator, so the value is not read again as an option, even if
        // it starts with dashes.
        const auto value = [&] {
            if (next == arguments.end() || next->empty()) throw std::invalid_argument(name + " needs a value");
            return *next++;
        };
        if (name == "--size") {
            options.frame = parseSize(value());
        } else if (name == "--data-dir") {
            options.dataFolder = value();
        } else if (name == "--verbose") {
            // A third --verbose changes nothing more.
            options.verbosity =
                options.verbosity == engine::Verbosity::Quiet ? engine::Verbosity::Debug : engine::Verbosity::Libraries;
        } else if (name == "--help") {
            options.help = true;
        } else {
            throw std::invalid_argument("unknown option \"" + name + "\"; --help lists the options");
        }
    }
    return options;
}

}  // namespace brisquel::desktop
