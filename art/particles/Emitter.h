#pragma once

#include <string>
#include <vector>

#include "art/kit/Svg.h"

namespace art::particles {

/// A value that differs from particle to particle, evenly within `mean` ± `variance`.
struct Range {
    double mean = 0;
    double variance = 0;
};

/// Design units in the emitter node's own space, y up.
struct Vector {
    double x = 0;
    double y = 0;
};

/// The `duration` of an emitter that runs until it is stopped.
inline constexpr double kEndless = -1;

/// What a particle file describes. Times are in seconds and angles in degrees.
struct Emitter {
    std::string texture;
    /// Each particle takes one of them.
    std::vector<Color> colors;
    /// Particles in one run, or in each second if endless.
    double count = 0;
    /// The time over which they are born; 0 is all at once.
    double duration = 0;
    Range life;
    Vector origin;
    /// Half the size of the box round `origin` in which particles are born.
    Vector spread;
    /// 90 is up.
    Range angle;
    Range speed;
    Vector gravity;
    double drag = 0;
    double startSize = 0;
    double endSize = 0;
    double sizeVariance = 0;
    Range spin;
    /// The last fraction of its life, over which a particle fades.
    double fadeOut = 0;
    /// Every other particle is born and flies as in a mirror held along the emitter's vertical axis.
    bool mirrored = false;
};

/// The emitter as an XML property list, as the engine reads it.
std::string propertyList(const Emitter& emitter);

}  // namespace art::particles
