#pragma once

#include <memory>
#include <string>

namespace engine {

/// A static method of the host app.
struct HostMethod {
    std::string classPath;
    std::string name;
    std::string signature;  ///< In JNI notation: "()V", "()Z" or "(Ljava/lang/String;)V".
};

enum class HostAnswer {
    Missing,  ///< The host has no such method; nothing happened.
    Done,     ///< The method ran, and returned nothing or false.
    Yes,      ///< The method ran and returned true.
};

/// The app that loaded the game, and the device it runs on. This base class is a host that offers nothing.
class Host {
public:
    /// The host in use.
    static Host& get();
    /// Makes `host` the one in use; null restores the one that offers nothing.
    static void install(std::shared_ptr<Host> host);

    virtual ~Host() = default;

    /// Calls a static method, passing `text` if its signature takes a string.
    virtual HostAnswer callStatic(const HostMethod& method, const std::string& text);
    /// Shakes the device.
    virtual void vibrate(float seconds);
    /// Hands a link to whatever opens such links on this system.
    virtual void openLink(const std::string& link);
};

}  // namespace engine
