// Entry of the native library when the Java layer loads it.
#include "engine/jni/JniHelper.h"

#include <jni.h>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    engine::jni::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
