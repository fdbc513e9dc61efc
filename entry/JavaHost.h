#pragma once

#include <jni.h>

#include <functional>
#include <map>

#include "engine/host/Host.h"

namespace brisquel::entry {

/// The class of the host app through which it runs the engine, and lends it the device.
inline constexpr const char* kEngineClass = "com/brisquel/game/Engine";

/// A host app in a Java runtime. It may be called from any thread. A method that throws counts as missing.
class JavaHost final : public engine::Host {
public:
    /// Looks the host app's classes up, for the life of the process. It must be made while the library is loaded:
    /// later, and on other threads, the runtime may search with a class loader that does not know them.
    JavaHost(JavaVM* vm, JNIEnv* env);

    /// The class of this path, or null if the host app has none.
    jclass find(const std::string& classPath) const;

    engine::HostAnswer callStatic(const engine::HostMethod& method, const std::string& text) override;
    void vibrate(float seconds) override;
    void openLink(const std::string& link) override;

private:
    engine::HostAnswer call(const engine::HostMethod& method, const std::function<jvalue(JNIEnv*)>& makeArgument);

    JavaVM* vm_;
    std::map<std::string, jclass> classes_;
};

}  // namespace brisquel::entry
