#pragma once

#include <memory>
#include <string>

namespace engine {

/// The device that the game runs on, as the app that loaded it lends it. This base class only logs a vibration.
class Host {
public:
    /// The host in use.
    static Host& get();
    /// Makes `host` the one in use; null restores the one that offers nothing.
    static void install(std::shared_ptr<Host> host);

    virtual ~Host() = default;

    /// Shakes the device.
    virtual void vibrate(float seconds);
    /// Hands a link to whatever opens such links on this system.
    virtual void openLink(const std::string& link);
};

}  // namespace engine
