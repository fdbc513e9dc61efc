#include "entry/JavaHost.h"

#include "Classes/NativeBridge.h"
#include "entry/Java.h"

namespace brisquel::entry {

JavaHost::JavaHost(JavaVM* vm, JNIEnv* env) : vm_(vm) {
    for (const char* classPath : {kMainActivity, kEngineClass}) {
        jclass type = env->FindClass(classPath);
        if (!clearException(env)) classes_[classPath] = static_cast<jclass>(env->NewGlobalRef(type));
    }
}

jclass JavaHost::find(const std::string& classPath) const {
    const auto entry = classes_.find(classPath);
    return entry == classes_.end() ? nullptr : entry->second;
}

HostAnswer JavaHost::callStatic(const HostMethod& method, const std::string& text) {
    const bool takesText = method.signature == kTakesText;
    return call(method, [&](JNIEnv* env) { return jvalue{.l = takesText ? toJava(env, text) : nullptr}; });
}

void JavaHost::vibrate(float seconds) {
    call({kEngineClass, "vibrate", "(F)V"}, [&](JNIEnv*) { return jvalue{.f = seconds}; });
}

void JavaHost::openLink(const std::string& link) {
    callStatic({kEngineClass, "openLink", kTakesText}, link);
}

HostAnswer JavaHost::call(const HostMethod& method, const std::function<jvalue(JNIEnv*)>& makeArgument) {
    const JavaScope scope(vm_);
    JNIEnv* env = scope.env();
    jclass type = find(method.classPath);
    if (!env || !type) return HostAnswer::Missing;
    jmethodID id = env->GetStaticMethodID(type, method.name.c_str(), method.signature.c_str());
    if (clearException(env)) return HostAnswer::Missing;
    const jvalue argument = makeArgument(env);
    if (clearException(env)) return HostAnswer::Missing;

    bool isYes = false;
    if (method.signature == kReturnsBool) {
        isYes = env->CallStaticBooleanMethodA(type, id, &argument);
    } else {
        env->CallStaticVoidMethodA(type, id, &argument);
    }
    if (!env->ExceptionCheck()) return isYes ? HostAnswer::Yes : HostAnswer::Done;
    logError("the host app's " + method.name + " threw an exception");
    env->ExceptionDescribe();  // This clears it too.
    return HostAnswer::Missing;
}

}  // namespace brisquel::entry
