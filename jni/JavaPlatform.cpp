/*
 * Lets the engine call static Java methods and get their answers back as UTF-8 strings.
 * `callStatic` and `language` each open a `LocalFrame` on the calling thread, pass its environment
 * to `invoke`, and turn the returned object into a `std::string` before the frame closes. `invoke`
 * finds the class and method by name, converts the arguments and makes the call. Exceptions are
 * cleared in between, so that a failure becomes an empty or missing answer and never stays pending
 * in the caller.
 */
#include "jni/JavaPlatform.h"

#include <vector>

#include "engine/core/Log.h"

using engine::HostArgument;
using engine::HostMethod;

namespace {

// A text argument takes four of these in `toJava`: the byte array, the class, the charset's name
// and the string itself.
constexpr jint kLocalReferences = 16;
constexpr const char* kCharset = "UTF-8";

/// The calling thread's environment. The local references made through it go when this does.
class LocalFrame {
public:
    explicit LocalFrame(JavaVM& machine) {
        // On a thread that is not attached to the machine this leaves `env_` null, and the callers
        // then answer as if the method did not exist.
        machine.GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_4);
        // A frame that was not pushed must not be popped, so a failed push also hides the
        // environment from the destructor.
        if (env_ && env_->PushLocalFrame(kLocalReferences) != JNI_OK) env_ = nullptr;
    }
    ~LocalFrame() {
        // Null carries no reference out of the frame: a `jobject` made inside it is dead
        // afterwards.
        if (env_) env_->PopLocalFrame(nullptr);
    }
    // A copy would pop the same frame twice.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    JNIEnv* env() const { return env_; }

private:
    JNIEnv* env_ = nullptr;
};

/// True if there was a pending exception, which no further JNI call may meet.
bool clearException(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

// Whatever is neither a flag nor an int must be a string, since `std::get` throws otherwise.
jvalue toValue(JNIEnv& env, const HostArgument& argument) {
    if (const auto* flag = std::get_if<bool>(&argument)) return {.z = *flag};
    if (const auto* number = std::get_if<int>(&argument)) return {.i = *number};
    return {.l = toJava(env, std::get<std::string>(argument))};
}

/// The method's answer, which is null if it has none or threw; nothing if there is no such method.
std::optional<jobject> invoke(JNIEnv& env, const HostMethod& method,
                              std::span<const HostArgument> arguments) {
    // A failed lookup leaves an exception pending, so the second lookup is skipped after a failed
    // first, and one check below covers both.
    jclass type = env.FindClass(method.className);
    jmethodID id = type ? env.GetStaticMethodID(type, method.name, method.signature) : nullptr;
    if (clearException(env)) return std::nullopt;

    std::vector<jvalue> values;
    for (const HostArgument& argument : arguments) values.push_back(toValue(env, argument));
    jobject answer = nullptr;
    // The signature picks the call: "()V" has no answer, and any other ending must be an object
    // type, as in "()Ljava/util/Locale;".
    if (std::string_view(method.signature).ends_with(")V")) {
        env.CallStaticVoidMethodA(type, id, values.data());
    } else {
        answer = env.CallStaticObjectMethodA(type, id, values.data());
    }
    if (!clearException(env)) return answer;
    engine::logError("{}.{} threw an exception", method.className, method.name);
    // Null rather than nothing: the method does exist, so `callStatic` answers with an empty
    // string.
    return nullptr;
}

}  // namespace

std::optional<std::string> JavaPlatform::callStatic(const HostMethod& method,
                                                    std::span<const HostArgument> arguments) {
    const LocalFrame frame(*machine_);
    const auto answer = frame.env() ? invoke(*frame.env(), method, arguments) : std::nullopt;
    if (!answer) return std::nullopt;
    // The object must be a Java string, because `fromJava` calls its `getBytes`. The result is
    // built before `frame` is destroyed.
    return fromJava(*frame.env(), *answer);
}

engine::DeviceLanguage JavaPlatform::language() {
    const LocalFrame frame(*machine_);
    JNIEnv* env = frame.env();
    jobject locale =
        env ? invoke(*env, {"java/util/Locale", "getDefault", "()Ljava/util/Locale;"}, {}).value_or(nullptr)
            : nullptr;
    if (!locale) return engine::DeviceLanguage::English;
    jmethodID toString = env->GetMethodID(env->GetObjectClass(locale), "toString", "()Ljava/lang/String;");
    jobject name = env->CallObjectMethod(locale, toString);
    // The exception has to be cleared before `fromJava` makes its own JNI calls.
    return engine::languageOfLocale(clearException(*env) ? "" : fromJava(*env, name));
}

jstring toJava(JNIEnv& env, std::string_view text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env.NewByteArray(length);
    if (clearException(env)) return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env.FindClass("java/lang/String");
    jmethodID constructor = env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    jobject made = env.NewObject(type, constructor, bytes, env.NewStringUTF(kCharset));
    return clearException(env) ? nullptr : static_cast<jstring>(made);
}

std::string fromJava(JNIEnv& env, jobject text) {
    if (!text) return {};
    jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF(kCharset)));
    if (clearException(env)) return {};
    // Sized from the encoded bytes, not from Java's count of UTF-16 units: "é" is one unit but two
    // bytes.
    std::string result(env.GetArrayLength(bytes), '\0');
    env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()),
                           reinterpret_cast<jbyte*>(result.data()));
    return result;
}
