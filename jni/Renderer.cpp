/// How the Java side starts and runs the game. All but the load hook are called on its GL thread.

#include <jni.h>

#include "app/Prelude.h"
#include "engine/audio/Audio.h"
#include "engine/core/StepPacer.h"
#include "engine/io/Files.h"
#include "jni/AppDelegate.h"
#include "jni/JavaPlatform.h"

namespace {

constexpr jint kKeyCodeBack = 4;
constexpr jint kKeyCodeMenu = 82;

/// Empty until the first frame after a launch or a pause.
std::optional<StepPacer> pacer;

bool isLaunched() {
    return director().getFrameSize() != Size{};
}

void touch(TouchPhase phase, jint id, jfloat x, jfloat y) {
    if (isLaunched()) director().touch(phase, id, {x, y});
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    static JavaPlatform platform(machine);
    setPlatform(&platform);
    return JNI_VERSION_1_4;
}

/// Comes before `nativeInit`.
JNIEXPORT void Java_com_tavro_engine_Renderer_nativeSetFolders(JNIEnv* env, jobject, jstring assets,
                                                               jstring saves) {
    files::setAssetFolder(fromJava(*env, assets));
    files::setWritablePath(fromJava(*env, saves));
}

/// A surface that is made again changes nothing.
JNIEXPORT void Java_com_tavro_engine_Renderer_nativeInit(JNIEnv*, jobject, jint width, jint height) {
    if (isLaunched() || width <= 0 || height <= 0) return;
    audio::open(audio::Output::Speakers);
    AppDelegate::applicationDidFinishLaunching({width, height});
}

/// A frame is this, with the display's time in nanoseconds, and then `nativeRender`.
JNIEXPORT void Java_com_tavro_engine_Renderer_nativeUpdate(JNIEnv*, jobject, jlong frameTime) {
    if (!isLaunched()) return;
    const StepPacer::Clock::time_point now{std::chrono::nanoseconds(frameTime)};
    // Half a step early, so that the display's jitter never straddles a step's due time.
    if (!pacer) pacer.emplace(now - StepPacer::kStep / 2);
    for (int steps = pacer->takeSteps(now); steps > 0; --steps) director().step();
}

JNIEXPORT void Java_com_tavro_engine_Renderer_nativeRender(JNIEnv*, jobject) {
    const Size frame = director().getFrameSize();
    if (isLaunched()) director().draw({0, 0, static_cast<int>(frame.width), static_cast<int>(frame.height)});
}

JNIEXPORT void Java_com_tavro_engine_Renderer_nativeTouchDown(JNIEnv*, jobject, jint id, jfloat x, jfloat y) {
    touch(TouchPhase::Began, id, x, y);
}

JNIEXPORT void Java_com_tavro_engine_Renderer_nativeTouchMove(JNIEnv*, jobject, jint id, jfloat x, jfloat y) {
    touch(TouchPhase::Moved, id, x, y);
}

JNIEXPORT void Java_com_tavro_engine_Renderer_nativeTouchUp(JNIEnv*, jobject, jint id, jfloat x, jfloat y) {
    touch(TouchPhase::Ended, id, x, y);
}

JNIEXPORT void Java_com_tavro_engine_Renderer_nativeTouchCancel(JNIEnv*, jobject, jint id, jfloat x,
                                                                jfloat y) {
    touch(TouchPhase::Cancelled, id, x, y);
}

/// Answers whether the key is one of the game's.
JNIEXPORT jboolean Java_com_tavro_engine_Renderer_nativeKey(JNIEnv*, jobject, jint keyCode) {
    if (!isLaunched() || (keyCode != kKeyCodeBack && keyCode != kKeyCodeMenu)) return JNI_FALSE;
    director().key(keyCode == kKeyCodeBack ? Key::Back : Key::Menu);
    return JNI_TRUE;
}

JNIEXPORT void Java_com_tavro_engine_Renderer_nativePause(JNIEnv*, jobject) {
    if (isLaunched()) AppDelegate::applicationDidEnterBackground();
}

JNIEXPORT void Java_com_tavro_engine_Renderer_nativeResume(JNIEnv*, jobject) {
    pacer.reset();
    if (isLaunched()) AppDelegate::applicationWillEnterForeground();
}

}  // extern "C"
