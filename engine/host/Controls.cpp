/*
 * Reduces mouse and finger events to one stream of touches with small ids, kept in design
 * coordinates, and sends it to the current Input. The handlers drop SDL's duplicates and scale
 * positions to shares of the window; follow then decides from the pointer's entry in touches_
 * whether a touch begins, moves or ends.
 */
#include "engine/host/Controls.h"

#include <SDL.h>

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {

void Controls::sendTo(Input& input) {
    // Cancels go to the old input, so this runs before the switch. The map is emptied first, which
    // also means a first call, with input_ still null, never dereferences it.
    for (const auto& [pointer, touch] : std::exchange(touches_, {})) input_->touchCancelled(touch.id);
    input_ = &input;
}

void Controls::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.button.which,
                               event.button.windowID, {event.button.x, event.button.y});
        case SDL_MOUSEMOTION:
            return handleMouse(Phase::Move, event.motion.which, event.motion.windowID,
                               {event.motion.x, event.motion.y});
        case SDL_FINGERDOWN:
            return handleFinger(Phase::Down, event);
        case SDL_FINGERMOTION:
            return handleFinger(Phase::Move, event);
        case SDL_FINGERUP:
            return handleFinger(Phase::Up, event);
        case SDL_KEYUP:
            if (const SDL_Keycode key = event.key.keysym.sym; key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                input_->keyReleased(Key::Back);
            }
    }
}

// SDL reports a finger as a mouse too, and may report the mouse as a finger too. Only the original counts.
void Controls::handleMouse(Phase phase, std::uint32_t mouse, std::uint32_t window, Vec2 point) {
    if (mouse == SDL_TOUCH_MOUSEID) return;
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(window), &width, &height);
    // Every mouse shares this one key. No finger can collide with it, since handleFinger turns
    // that device id away.
    follow(phase, {SDL_MOUSE_TOUCHID, 0}, {point.x / width, point.y / height});
}

void Controls::handleFinger(Phase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // Track pads rank above the direct type; an unknown device ranks below it and still counts as
    // a touch screen.
    const bool isOnTouchPad = SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    if (!isOnTouchPad) follow(phase, {finger.touchId, finger.fingerId}, {finger.x, finger.y});
}

void Controls::follow(Phase phase, Pointer pointer, Vec2 windowShare) {
    const View& view = *Director::get().view();
    const Vec2 exact = view.toDesign(windowShare);
    const Vec2 point{std::clamp(exact.x, 0.0f, view.designSize().x), std::clamp(exact.y, 0.0f, view.designSize().y)};
    const auto known = touches_.find(pointer);
    if (known == touches_.end()) {
        // Clamping changes a point only outside the frame: a press at x = -5 becomes 0, differs,
        // and is refused. Hovering and drags from refused presses end here too, having no entry.
        if (phase != Phase::Down || point != exact) return;
        const int id = lowestFreeId();
        touches_[pointer] = {id, point};
        input_->touchBegan(id, point);
    } else if (phase == Phase::Up) {
        input_->touchEnded(touches_.extract(known).mapped().id, point);
    } else {
        known->second.position = point;
        input_->touchMoved(known->second.id, point);
    }
}

int Controls::lowestFreeId() const {
    // With ids 0 and 2 held, the next touch gets 1.
    int id = 0;
    while (std::ranges::any_of(touches_, [&](const auto& entry) { return entry.second.id == id; })) ++id;
    return id;
}

}  // namespace engine
