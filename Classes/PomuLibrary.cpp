// Entry of the native library when the Java layer loads it.
#include <jni.h>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* /*vm*/, void* /*reserved*/)
{
    return JNI_VERSION_1_6;
}
