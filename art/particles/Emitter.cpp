/*
 * Writes an Emitter out as the text of an XML property list. The small helpers each return
 * finished key and value lines, a range or a vector giving two. propertyList joins them between a
 * fixed head and foot, and no state is kept between calls.
 */
#include "art/particles/Emitter.h"

#include <sstream>

namespace art::particles {
namespace {

// Nothing is escaped here, so key and element must already be valid XML.
std::string entry(const std::string& key, const std::string& element) {
    return "  <key>" + key + "</key>" + element + "\n";
}

std::string text(const std::string& key, const std::string& value) {
    return entry(key, "<string>" + value + "</string>");
}

// The stream keeps six significant digits: 222.75 stays whole, and 170.0 becomes 170.
std::string real(const std::string& key, double value) {
    std::ostringstream element;
    element << "<real>" << value << "</real>";
    return entry(key, element.str());
}

std::string range(const std::string& key, Range value) {
    return real(key, value.mean) + real(key + "Variance", value.variance);
}

std::string vector(const std::string& key, Vector value) {
    return real(key + "X", value.x) + real(key + "Y", value.y);
}

/// "RRGGBB RRGGBB ..."
std::string hexWords(const std::vector<Color>& colors) {
    // substr drops the leading "#", so "#ffab38" gives "ffab38"; an empty colour would throw.
    std::string words;
    for (const Color& color : colors) words += (words.empty() ? "" : " ") + color.substr(1);
    return words;
}

}  // namespace

std::string propertyList(const Emitter& emitter) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    xml += text("texture", emitter.texture) + text("colors", hexWords(emitter.colors));
    xml += real("count", emitter.count) + real("duration", emitter.duration) + range("life", emitter.life);
    xml += vector("origin", emitter.origin) + vector("spread", emitter.spread);
    xml += range("angle", emitter.angle) + range("speed", emitter.speed);
    xml += vector("gravity", emitter.gravity) + real("drag", emitter.drag);
    xml += real("startSize", emitter.startSize) + real("endSize", emitter.endSize);
    xml += real("sizeVariance", emitter.sizeVariance);
    xml += range("spin", emitter.spin) + real("fadeOut", emitter.fadeOut);
    // Written only when set, so a reader has to take an absent key as false.
    if (emitter.mirrored) xml += real("mirrored", 1);
    return xml + "</dict>\n</plist>\n";
}

}  // namespace art::particles
