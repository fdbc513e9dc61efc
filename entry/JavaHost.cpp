/*
 * Carries each request of the game to a static Java method, through class references gathered once
 * at construction. Requests meet in `call`, which enters the runtime, looks the method up anew,
 * builds its argument inside that scope and turns the outcome into a `HostAnswer`.
 */
#include "entry/JavaHost.h"

#include <cstring>

#include "engine/base/Log.h"
#include "entry/Java.h"

namespace brisquel::entry {

JavaHost::JavaHost(JavaVM* vm, JNIEnv* env) : vm_(vm) {
    for (const char* classPath : {kMainActivity, kEngineClass}) {
        jclass type = env->FindClass(classPath);
        // The local reference from FindClass would not outlive the native call that made it, so a
        // global one is kept. A class not found gets no entry.
        if (!clearException(env)) classes_[classPath] = static_cast<jclass>(env->NewGlobalRef(type));
    }
}

jclass JavaHost::find(const std::string& classPath) const {
    const auto entry = classes_.find(classPath);
    return entry == classes_.end() ? nullptr : entry->second;
}

HostAnswer JavaHost::callMain(const char* name, const char* signature, const std::string& text) {
    const bool takesText = std::strcmp(signature, kTakesText) == 0;
    // JNI reads as many arguments as the signature names, so the null is ignored for "()V".
    return call({kMainActivity, name, signature},
                [&](JNIEnv* env) { return jvalue{.l = takesText ? toJava(env, text) : nullptr}; });
}

void JavaHost::vibrate(float seconds) {
    call({kEngineClass, "vibrate", "(F)V"}, [&](JNIEnv*) { return jvalue{.f = seconds}; });
}

void JavaHost::openLink(const std::string& link) {
    call({kEngineClass, "openLink", kTakesText}, [&](JNIEnv* env) { return jvalue{.l = toJava(env, link)}; });
}

HostAnswer JavaHost::call(const Method& method, const std::function<jvalue(JNIEnv*)>& makeArgument) {
    const JavaScope scope(vm_);
    JNIEnv* env = scope.env();
    jclass type = find(method.classPath);
    if (!env || !type) return HostAnswer::Missing;
    jmethodID id = env->GetStaticMethodID(type, method.name, method.signature);
    // A failed lookup leaves an exception pending, which must go before further JNI calls.
    if (clearException(env)) return HostAnswer::Missing;
    const jvalue argument = makeArgument(env);
    if (clearException(env)) return HostAnswer::Missing;

    bool isYes = false;
    if (std::strcmp(method.signature, kReturnsBool) == 0) {
        isYes = env->CallStaticBooleanMethodA(type, id, &argument);
    } else {
        env->CallStaticVoidMethodA(type, id, &argument);
    }
    // A Java false ends as `Done`, just as a void method does.
    if (!env->ExceptionCheck()) return isYes ? HostAnswer::Yes : HostAnswer::Done;
    engine::logError(std::string("the host app's ") + method.name + " threw an exception");
    env->ExceptionDescribe();  // This clears it too.
    return HostAnswer::Missing;
}

}  // namespace brisquel::entry
