#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that shows only a percentage of its picture; none at first.
class ProgressBar : public Sprite {
public:
    /// The direction in which the bar fills.
    enum class Grows { Up, Down, Right };

    ProgressBar(const std::string& picture, Grows direction) : Sprite(picture), direction_(direction) {}

    /// From 0 to 100.
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }
    float percentage() const { return percentage_; }

protected:
    Rect shownShare() const override {
        const float share = percentage_ / 100;
        if (direction_ == Grows::Right) return {{0, 0}, {share, 1}};
        return {{0, direction_ == Grows::Up ? 0 : 1 - share}, {1, share}};
    }

private:
    Grows direction_;
    float percentage_ = 0;
};

}  // namespace engine
