#pragma once

#include "engine/Engine.h"

// What the stand-in host draws over the game.

namespace brisquel::desktop {

/// Stands in for a rewarded video: counts down, unless its button or the back key closes it first.
class VideoCard final : public engine::Layer {
public:
    static constexpr int kSeconds = 3;

    /// Calls `onEnd` once, and removes itself.
    explicit VideoCard(std::function<void(bool watchedToEnd)> onEnd) : onEnd_(std::move(onEnd)) {}

    bool init() override;
    void onKeyReleased(engine::Key) override { end(false); }

private:
    void addCountdown(engine::Node* card);
    void addCloseButton(engine::Node* card);
    void end(bool watchedToEnd);

    std::function<void(bool)> onEnd_;
};

/// Two lines of text that slide in at the bottom, stay a moment and go. The game goes on meanwhile.
class Notice final : public engine::Sprite {
public:
    explicit Notice(const std::string& text);
};

}  // namespace brisquel::desktop
