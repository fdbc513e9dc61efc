/*
 * Loads particle recipes and runs their effects. In each frame `animateSelf` moves the living
 * particles, lets `emitDue` add new ones, drops the dead and switches itself off when nothing is
 * left to do; `restart` switches it on again. A particle keeps the emitter's position from its
 * birth, and `draw` uses that to leave it behind when the node moves.
 */
#include "engine/scene/Particles.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

// Keys and values alternate as siblings in a property list, and pugixml drops the white space
// between them by default. A missing key gives an empty node, which reads as 0 or an empty string.
pugi::xml_node valueOf(pugi::xml_node dictionary, const std::string& name) {
    for (pugi::xml_node key : dictionary.children("key")) {
        if (name == key.child_value()) return key.next_sibling();
    }
    return {};
}

std::vector<Color> coloursIn(const std::string& words) {
    std::vector<Color> colours;
    std::istringstream stream(words);
    // FF8000 gives 255, 128 and 0, as the casts keep the low byte of each shift. Reading ends at
    // the first word that is not hexadecimal.
    for (unsigned rgb = 0; stream >> std::hex >> rgb;) {
        colours.push_back({std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)});
    }
    // `born` picks from this list, so it must not be empty.
    return colours.empty() ? std::vector{kWhite} : colours;
}

}  // namespace

ParticleRecipe ParticleRecipe::load(const std::string& file) {
    pugi::xml_document document;
    const bool isXml = document.load_string(readAsset(file).c_str());
    const pugi::xml_node keys = document.child("plist").child("dict");
    if (!isXml || !valueOf(keys, "texture")) {
        reportBadAsset(file, "not a particle file");
        // With a count of 0 `emitDue` makes nothing, so `born` never meets the empty colours.
        return {};
    }
    const auto number = [&](const std::string& name) { return valueOf(keys, name).text().as_float(); };
    const auto point = [&](const std::string& name) { return Vec2(number(name + "X"), number(name + "Y")); };
    return {.texture = valueOf(keys, "texture").child_value(),
            .count = number("count"),
            .duration = number("duration"),
            .life = number("life"),
            .lifeVariance = number("lifeVariance"),
            .origin = point("origin"),
            .spread = point("spread"),
            .angle = number("angle"),
            .angleVariance = number("angleVariance"),
            .speed = number("speed"),
            .speedVariance = number("speedVariance"),
            .gravity = point("gravity"),
            .drag = number("drag"),
            .startSize = number("startSize"),
            .endSize = number("endSize"),
            .sizeVariance = number("sizeVariance"),
            .spin = number("spin"),
            .spinVariance = number("spinVariance"),
            .colors = coloursIn(valueOf(keys, "colors").child_value()),
            .fadeOut = number("fadeOut"),
            .isMirrored = number("mirrored") != 0};
}

Particles::Particles(const std::string& file)
    : recipe_(ParticleRecipe::load(file)),
      texture_(recipe_.texture.empty() ? Texture::white() : Texture::load(recipe_.texture)) {
    restart();
}

void Particles::restart() {
    runTime_ = emitted_ = 0;
    isEmitting_ = true;
    setSelfAnimated(true);
}

void Particles::animateSelf(float seconds) {
    // Exponential, so drag takes the same share of the speed over a second at any frame rate.
    const float damping = std::exp(-recipe_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + recipe_.gravity * seconds) * damping;
        particle.position = particle.position + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // Emitted after the move, newcomers are first drawn where they were born. Those whose life
    // came out at 0 or less are erased just below, which spares `draw` a division by 0.
    if (isEmitting_) emitDue(seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    setSelfAnimated(isEmitting_ || !particles_.empty());
}

void Particles::emitDue(float seconds) {
    runTime_ += seconds;
    const bool isEndless = recipe_.duration < 0;
    isEmitting_ = isEndless || runTime_ < recipe_.duration;
    // For a count of 100 over 2 seconds, 25 are due after 0.5. The frame that ends the run makes
    // up the full count, and a duration of 0 gets there in its first frame without being divided
    // by.
    const double due = recipe_.count * (isEndless ? runTime_ : isEmitting_ ? runTime_ / recipe_.duration : 1);
    for (; emitted_ < due; ++emitted_) {
        particles_.push_back(born(recipe_.isMirrored && static_cast<long>(emitted_) % 2 == 1));
    }
}

Particles::Particle Particles::born(bool isMirrored) const {
    const float direction = randomAround(recipe_.angle, recipe_.angleVariance) * kRadiansPerDegree;
    Particle particle{
        .emitterPosition = position(),
        .position = {randomAround(recipe_.origin.x, recipe_.spread.x),
                     randomAround(recipe_.origin.y, recipe_.spread.y)},
        .velocity = Vec2(std::cos(direction), std::sin(direction)) * randomAround(recipe_.speed, recipe_.speedVariance),
        .rotation = randomAround(0, 180),
        .spin = randomAround(recipe_.spin, recipe_.spinVariance),
        .extraSize = randomAround(0, recipe_.sizeVariance),
        .life = randomAround(recipe_.life, recipe_.lifeVariance),
        .color = recipe_.colors[randomInt(0, static_cast<int>(recipe_.colors.size()) - 1)]};
    if (isMirrored) {
        particle.position.x = -particle.position.x;
        particle.velocity.x = -particle.velocity.x;
        particle.rotation = -particle.rotation;
        particle.spin = -particle.spin;
    }
    return particle;
}

void Particles::draw(Renderer& renderer, const Affine& nodeToWindow) {
    const Affine nodeToParent = toParent();
    for (const Particle& particle : particles_) {
        const float lived = particle.age / particle.life;
        const float side = std::max(std::lerp(recipe_.startSize, recipe_.endSize, lived) + particle.extraSize, 0.0f);
        // With a `fadeOut` of 0.25, a particle at 0.9 of its life has a strength of 0.4. With 0
        // the test fails, since `lived` does not exceed 1, and nothing is divided by 0.
        const float strength = 1 - lived < recipe_.fadeOut ? (1 - lived) / recipe_.fadeOut : 1;
        // If an unscaled node went from x 100 to 130, the birth point is now at -30 in its own
        // space, so the particle stays put in the parent's.
        const Vec2 place = nodeToParent.unapply(particle.emitterPosition) + particle.position;
        renderer.add(*texture_, nodeToWindow * Affine::of(place, particle.rotation, {side, side}),
                     {.area = {{-0.5f, -0.5f}, {1, 1}},
                      .tint = particle.color,
                      .opacity = static_cast<std::uint8_t>(255 * strength)});
    }
}

}  // namespace engine
