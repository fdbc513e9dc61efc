/*
 * Sizes the window of the current GL context to a device and restores the remembered size on
 * destruction, so that context must be current both times.
 */
#include "tests/harness/DeviceWindow.h"

#include <SDL.h>

namespace brisquel {

DeviceWindow::DeviceWindow(PixelSize device) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GetWindowSize(window, &before_.width, &before_.height);
    SDL_SetWindowSize(window, device.width, device.height);
}

DeviceWindow::~DeviceWindow() {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), before_.width, before_.height);
}

}  // namespace brisquel
