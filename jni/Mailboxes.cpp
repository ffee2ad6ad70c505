/// The Java side's way to the two mailboxes. It may call these on any thread.

#include <jni.h>

#include "classic/hub/MainLayer.h"
#include "jni/JavaPlatform.h"

extern "C" {

JNIEXPORT jint Java_com_tavro_iap_TavroJNI_getMessage(JNIEnv*, jclass) {
    return MainLayer::getMessage();
}

JNIEXPORT void Java_com_tavro_iap_TavroJNI_sendMessage(JNIEnv*, jclass, jint code) {
    MainLayer::setMessage(code);
}

JNIEXPORT jint Java_com_tavro_iap_TavroJNI_getEventState(JNIEnv*, jclass) {
    return MainLayer::getEventState();
}

JNIEXPORT jstring Java_com_tavro_iap_TavroJNI_getEventString(JNIEnv* env, jclass) {
    return toJava(*env, MainLayer::getEventString());
}

JNIEXPORT jstring Java_com_tavro_iap_TavroJNI_getLabelString(JNIEnv* env, jclass) {
    return toJava(*env, MainLayer::getLabelString());
}

}  // extern "C"
