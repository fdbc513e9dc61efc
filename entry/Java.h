#pragma once

#include <jni.h>

#include <string>

// The small chores of talking to a Java runtime.

namespace brisquel::entry {

/// This thread's way into the runtime for the length of a scope. A thread that the runtime does not know is attached
/// meanwhile, and every local reference made meanwhile is released at the end.
class JavaScope {
public:
    explicit JavaScope(JavaVM* vm);
    JavaScope(const JavaScope&) = delete;
    JavaScope& operator=(const JavaScope&) = delete;
    ~JavaScope();

    /// Null if the runtime cannot be entered.
    JNIEnv* env() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool hasAttached_ = false;
};

/// Drops the pending exception, and tells whether there was one.
bool clearException(JNIEnv* env);

/// Converts to and from standard UTF-8, which JNI's own "UTF" functions do not speak. A failure leaves its exception
/// pending. Neither releases the few local references it makes.
jstring toJava(JNIEnv* env, const std::string& text);
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace brisquel::entry
