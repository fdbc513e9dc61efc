/*
 * Lets native code call Java from its current thread and carries text across as UTF-8. A scope
 * opens a frame for local references and closes it at its end. The converters leave their local
 * references to such a frame.
 */
#include "entry/Java.h"

namespace brisquel::entry {
namespace {

constexpr jint kLocalReferences = 16;

}  // namespace

JavaScope::JavaScope(JavaVM* vm) : vm_(vm) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
        hasAttached_ = vm->AttachCurrentThread(&env, nullptr) == JNI_OK;
    }
    env_ = static_cast<JNIEnv*>(env);
    // A failed push leaves an exception pending and no frame; the null `env_` also keeps the
    // destructor from popping one.
    if (env_ && env_->PushLocalFrame(kLocalReferences) != JNI_OK) {
        env_->ExceptionClear();
        env_ = nullptr;
    }
}

JavaScope::~JavaScope() {
    if (env_) env_->PopLocalFrame(nullptr);
    // A thread that was attached before the scope stays attached.
    if (hasAttached_) vm_->DetachCurrentThread();
}

bool clearException(JNIEnv* env) {
    const bool isPending = env->ExceptionCheck();
    env->ExceptionClear();
    return isPending;
}

jstring toJava(JNIEnv* env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    // `NewStringUTF` expects modified UTF-8, which encodes characters beyond U+FFFF differently,
    // so the text itself goes as bytes.
    jstring charset = bytes ? env->NewStringUTF("UTF-8") : nullptr;
    if (!charset) return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env->GetObjectClass(charset);
    jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env->NewObject(type, constructor, bytes, charset));
}

std::string fromJava(JNIEnv* env, jstring text) {
    // Most JNI calls are forbidden while an exception is pending; one left by an earlier call
    // gives an empty string and stays pending.
    jstring charset = text && !env->ExceptionCheck() ? env->NewStringUTF("UTF-8") : nullptr;
    if (!charset) return {};
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    if (env->ExceptionCheck()) return {};
    std::string result(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

}  // namespace brisquel::entry
