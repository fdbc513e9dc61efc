#pragma once

#include "engine/host/Application.h"

namespace brisquel {

/// The game as the engine sees it. All that it sets lives in the engine or in the globals.
class GameApplication : private engine::Application {
public:
    ~GameApplication() override;

private:
    void chooseSurfaceFormat() override;
    bool launchFinished() override;
    void enteredBackground() override;
    void returningToForeground() override;
};

}  // namespace brisquel
