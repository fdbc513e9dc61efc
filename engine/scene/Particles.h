#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// What a particle file says. The file is a property list whose keys are the names below, with X and Y appended for
/// points. Each variance is a uniform plus or minus; lengths are design units, times seconds, angles degrees.
struct ParticleRecipe {
    /// Reads a particle file; one that is missing or broken is logged and emits nothing.
    static ParticleRecipe load(const std::string& file);

    std::string texture;
    float count = 0;     ///< Per run, or per second if the run is endless.
    float duration = 0;  ///< How long a run emits; 0 all at once, below 0 endless.
    float life = 0, lifeVariance = 0;
    Vec2 origin, spread;                 ///< The middle and the half-size of the box in which particles are born.
    float angle = 0, angleVariance = 0;  ///< 90 is up.
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float drag = 0;
    float startSize = 0, endSize = 0, sizeVariance = 0;
    float spin = 0, spinVariance = 0;
    std::vector<Color> colors;  ///< Written as RRGGBB words; each particle takes one.
    float fadeOut = 0;          ///< The last share of its life, over which a particle fades.
    /// Every other particle is born and flies as in a mirror held along the node's vertical axis.
    bool isMirrored = false;
};

/// A particle effect. It starts when it is made. Particles in flight stay behind when the node is moved.
class Particles : public Node {
public:
    explicit Particles(const std::string& file);

    /// Starts a new run; particles in flight fly on.
    void restart();
    /// Emits no more; particles in flight fly on.
    void stop() { isEmitting_ = false; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

protected:
    void animateSelf(float seconds) override;
    void draw(Renderer& renderer, const Affine& nodeToWindow) override;

private:
    struct Particle {
        Vec2 emitterPosition;
        Vec2 position;
        Vec2 velocity;
        float rotation = 0;
        float spin = 0;
        float extraSize = 0;
        float life = 0;
        float age = 0;
        Color color;
    };

    void emitDue(float seconds);
    Particle born(bool isMirrored) const;

    ParticleRecipe recipe_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    double runTime_ = 0;
    double emitted_ = 0;
    bool isEmitting_ = false;
};

}  // namespace engine
