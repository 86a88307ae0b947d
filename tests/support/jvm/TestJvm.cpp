#include "support/jvm/TestJvm.h"

#include "engine/jni/JniHelper.h"

#include <filesystem>
#include <mutex>

namespace pomutest {

namespace {

struct State {
    JavaVM* vm = nullptr;
    std::string failure;
};

State& state()
{
    static State s;
    static std::once_flag once;
    std::call_once(once, [] {
        const std::string jar = POMU_JAVA_CLASSPATH;
        if (!std::filesystem::exists(jar)) {
            s.failure = "the Java test classes are not built: " + jar;
            return;
        }
        std::string classPath = "-Djava.class.path=" + jar;
        JavaVMOption options[] = {
            {classPath.data(), nullptr},
            // Reports JNI misuse (stale or leaked local references) in the test log.
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Xmx64m"), nullptr},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = sizeof(options) / sizeof(options[0]);
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* env = nullptr;
        const jint rc = JNI_CreateJavaVM(&s.vm, reinterpret_cast<void**>(&env), &args);
        if (rc != JNI_OK) {
            s.vm = nullptr;
            s.failure = "JNI_CreateJavaVM failed with " + std::to_string(rc);
            return;
        }
        engine::jni::JniHelper::setJavaVM(s.vm);
    });
    return s;
}

} // namespace

JavaVM* TestJvm::get()
{
    return state().vm;
}

const std::string& TestJvm::failure()
{
    return state().failure;
}

} // namespace pomutest
