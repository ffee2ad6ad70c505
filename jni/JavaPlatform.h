#pragma once

#include <jni.h>

#include "engine/core/Platform.h"

/// The host as the Java side of the app implements it. Call it on threads that Java started, such as the
/// GL thread: only those can find the app's classes.
class JavaPlatform final : public engine::Platform {
public:
    explicit JavaPlatform(JavaVM* machine) : machine_(machine) {}

    std::optional<std::string> callStatic(const engine::HostMethod& method,
                                          std::span<const engine::HostArgument> arguments) override;
    engine::DeviceLanguage language() override;

private:
    JavaVM* machine_;
};

/// These go through Java's own UTF-8 codec, because JNI's differs from it beyond the basic plane.
jstring toJava(JNIEnv& env, std::string_view text);
std::string fromJava(JNIEnv& env, jobject text);
