#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/scene/Input.h"

union SDL_Event;

namespace engine {

/// Turns the window's mouse, touch-screen and key events into touches and keys. As on a phone, every touch lies
/// inside the frame: a press beside it is no touch, and a drag stops at its edge.
class Controls {
public:
    /// Feeds `input` from now on. Fingers that are down are cancelled first, as a phone does when the game goes
    /// away: what they held goes back, and nothing is left held.
    void sendTo(Input& input);
    /// Passes the event on, if it is a touch or the back key.
    void handle(const SDL_Event& event);

private:
    /// A device and one of its fingers.
    using Pointer = std::pair<std::int64_t, std::int64_t>;
    enum class Phase { Down, Move, Up };

    void handleMouse(Phase phase, std::uint32_t mouse, std::uint32_t window, Vec2 point);
    void handleFinger(Phase phase, const SDL_Event& event);
    void follow(Phase phase, Pointer pointer, Vec2 windowShare);
    int lowestFreeId() const;

    Input* input_ = nullptr;
    std::map<Pointer, Touch> touches_;
};

}  // namespace engine
