#include "engine/jni/JniHelper.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace engine::jni {

namespace {

std::atomic<JavaVM*> g_vm{nullptr};
std::atomic<bool> g_loggedNoVm{false};

void logLine(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::fputs("[jni] ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}

// Detaches a thread that getEnv attached, when the thread ends.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment()
    {
        if (vm)
            vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment t_attachment;

void appendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

// JNI's own UTF-8 calls use a modified encoding that differs for NUL and for
// characters beyond U+FFFF (emoji in player names), so text crosses as UTF-16.
std::u16string utf8ToUtf16(const std::string& in)
{
    constexpr char16_t REPLACEMENT = 0xfffd;
    std::u16string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        const auto b = static_cast<unsigned char>(in[i]);
        uint32_t cp = 0;
        size_t len = 0;
        if (b < 0x80) {
            cp = b;
            len = 1;
        } else if ((b & 0xe0) == 0xc0) {
            cp = b & 0x1f;
            len = 2;
        } else if ((b & 0xf0) == 0xe0) {
            cp = b & 0x0f;
            len = 3;
        } else if ((b & 0xf8) == 0xf0) {
            cp = b & 0x07;
            len = 4;
        } else {
            out += REPLACEMENT;
            ++i;
            continue;
        }
        bool valid = i + len <= in.size();
        for (size_t k = 1; valid && k < len; ++k) {
            const auto c = static_cast<unsigned char>(in[i + k]);
            valid = (c & 0xc0) == 0x80;
            cp = (cp << 6) | (c & 0x3f);
        }
        static constexpr uint32_t MIN_FOR_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || cp < MIN_FOR_LENGTH[len] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
            out += REPLACEMENT;
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xd800 + (cp >> 10));
            out += static_cast<char16_t>(0xdc00 + (cp & 0x3ff));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += len;
    }
    return out;
}

std::string utf16ToUtf8(const jchar* s, jsize n)
{
    std::string out;
    out.reserve(static_cast<size_t>(n));
    for (jsize i = 0; i < n; ++i) {
        uint32_t cp = s[i];
        if (cp >= 0xd800 && cp <= 0xdbff && i + 1 < n && s[i + 1] >= 0xdc00 && s[i + 1] <= 0xdfff) {
            cp = 0x10000 + ((cp - 0xd800) << 10) + (s[i + 1] - 0xdc00u);
            ++i;
        } else if (cp >= 0xd800 && cp <= 0xdfff) {
            cp = 0xfffd; // a lone surrogate has no UTF-8 form
        }
        appendUtf8(out, cp);
    }
    return out;
}

} // namespace

void JniHelper::setJavaVM(JavaVM* vm)
{
    g_vm.store(vm);
}

JavaVM* JniHelper::getJavaVM()
{
    return g_vm.load();
}

JNIEnv* JniHelper::getEnv()
{
    JavaVM* vm = g_vm.load();
    if (!vm)
        return nullptr;
    JNIEnv* env = nullptr;
    const jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (rc == JNI_OK)
        return env;
    if (rc != JNI_EDETACHED) {
        logLine("GetEnv failed (%d)", static_cast<int>(rc));
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        logLine("cannot attach the thread to the Java VM");
        return nullptr;
    }
    t_attachment.vm = vm;
    return env;
}

bool JniHelper::checkException(JNIEnv* env)
{
    if (!env || !env->ExceptionCheck())
        return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature)
{
    info = JniMethodInfo{};
    JNIEnv* env = getEnv();
    if (!env) {
        if (!g_loggedNoVm.exchange(true))
            logLine("no Java VM: Java calls return empty values (first: %s.%s%s)", className, methodName, signature);
        return false;
    }
    jclass cls = env->FindClass(className);
    if (!cls) {
        checkException(env);
        logLine("class %s not found", className);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (!method) {
        checkException(env);
        env->DeleteLocalRef(cls);
        logLine("static method %s.%s%s not found", className, methodName, signature);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

std::string JniHelper::jstring2string(jstring str)
{
    JNIEnv* env = getEnv();
    if (!env || !str)
        return {};
    const jsize n = env->GetStringLength(str);
    const jchar* chars = env->GetStringChars(str, nullptr);
    if (!chars) {
        checkException(env);
        return {};
    }
    std::string out = utf16ToUtf8(chars, n);
    env->ReleaseStringChars(str, chars);
    return out;
}

jstring JniHelper::string2jstring(JNIEnv* env, const std::string& text)
{
    const std::u16string utf16 = utf8ToUtf16(text);
    static_assert(sizeof(char16_t) == sizeof(jchar));
    jstring s = env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    if (!s)
        checkException(env);
    return s;
}

std::vector<std::string> JniHelper::jobjectArray2stringVector(jobjectArray array)
{
    std::vector<std::string> out;
    JNIEnv* env = getEnv();
    if (!env || !array)
        return out;
    const jsize n = env->GetArrayLength(array);
    out.reserve(static_cast<size_t>(n));
    for (jsize i = 0; i < n; ++i) {
        auto element = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        out.push_back(jstring2string(element));
        if (element)
            env->DeleteLocalRef(element);
    }
    return out;
}

namespace detail {

LocalRefs::~LocalRefs()
{
    for (jobject ref : _refs)
        _env->DeleteLocalRef(ref);
}

jobject LocalRefs::keep(jobject ref)
{
    if (ref)
        _refs.push_back(ref);
    return ref;
}

jvalue toJava(LocalRefs&, bool v)
{
    jvalue j;
    j.z = v ? JNI_TRUE : JNI_FALSE;
    return j;
}

jvalue toJava(LocalRefs&, int v)
{
    jvalue j;
    j.i = v;
    return j;
}

jvalue toJava(LocalRefs&, long v)
{
    jvalue j;
    j.j = static_cast<jlong>(v);
    return j;
}

jvalue toJava(LocalRefs&, long long v)
{
    jvalue j;
    j.j = static_cast<jlong>(v);
    return j;
}

jvalue toJava(LocalRefs&, float v)
{
    jvalue j;
    j.f = v;
    return j;
}

jvalue toJava(LocalRefs&, double v)
{
    jvalue j;
    j.d = v;
    return j;
}

jvalue toJava(LocalRefs& refs, const std::string& v)
{
    jvalue j;
    j.l = refs.keep(JniHelper::string2jstring(refs.env(), v));
    return j;
}

jvalue toJava(LocalRefs& refs, const char* v)
{
    return toJava(refs, std::string(v ? v : ""));
}

jvalue toJava(LocalRefs& refs, const std::vector<std::string>& v)
{
    JNIEnv* env = refs.env();
    jvalue j;
    j.l = nullptr;
    jclass stringClass = env->FindClass("java/lang/String");
    if (!stringClass) {
        JniHelper::checkException(env);
        return j;
    }
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(v.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    if (!array) {
        JniHelper::checkException(env);
        return j;
    }
    for (size_t i = 0; i < v.size(); ++i) {
        jstring element = JniHelper::string2jstring(env, v[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), element);
        env->DeleteLocalRef(element);
    }
    j.l = refs.keep(array);
    return j;
}

} // namespace detail

namespace {

bool failed(JNIEnv* env, const std::string& className, const std::string& methodName)
{
    if (!JniHelper::checkException(env))
        return false;
    logLine("%s.%s threw; returning the empty value", className.c_str(), methodName.c_str());
    return true;
}

} // namespace

template <>
void JniHelper::invoke<void>(const JniMethodInfo& info, const jvalue* args, const std::string& className,
                             const std::string& methodName)
{
    info.env->CallStaticVoidMethodA(info.classID, info.methodID, args);
    failed(info.env, className, methodName);
}

template <>
bool JniHelper::invoke<bool>(const JniMethodInfo& info, const jvalue* args, const std::string& className,
                             const std::string& methodName)
{
    const jboolean r = info.env->CallStaticBooleanMethodA(info.classID, info.methodID, args);
    return failed(info.env, className, methodName) ? false : r == JNI_TRUE;
}

template <>
int JniHelper::invoke<int>(const JniMethodInfo& info, const jvalue* args, const std::string& className,
                           const std::string& methodName)
{
    const jint r = info.env->CallStaticIntMethodA(info.classID, info.methodID, args);
    return failed(info.env, className, methodName) ? 0 : r;
}

template <>
int64_t JniHelper::invoke<int64_t>(const JniMethodInfo& info, const jvalue* args, const std::string& className,
                                   const std::string& methodName)
{
    const jlong r = info.env->CallStaticLongMethodA(info.classID, info.methodID, args);
    return failed(info.env, className, methodName) ? 0 : r;
}

template <>
float JniHelper::invoke<float>(const JniMethodInfo& info, const jvalue* args, const std::string& className,
                               const std::string& methodName)
{
    const jfloat r = info.env->CallStaticFloatMethodA(info.classID, info.methodID, args);
    return failed(info.env, className, methodName) ? 0.0f : r;
}

template <>
double JniHelper::invoke<double>(const JniMethodInfo& info, const jvalue* args, const std::string& className,
                                 const std::string& methodName)
{
    const jdouble r = info.env->CallStaticDoubleMethodA(info.classID, info.methodID, args);
    return failed(info.env, className, methodName) ? 0.0 : r;
}

template <>
std::string JniHelper::invoke<std::string>(const JniMethodInfo& info, const jvalue* args,
                                           const std::string& className, const std::string& methodName)
{
    auto r = static_cast<jstring>(info.env->CallStaticObjectMethodA(info.classID, info.methodID, args));
    if (failed(info.env, className, methodName))
        return {};
    std::string out = jstring2string(r);
    if (r)
        info.env->DeleteLocalRef(r);
    return out;
}

} // namespace engine::jni
