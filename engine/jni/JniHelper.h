#pragma once
// Calls into the Java layer's static methods. The JNI signature is built from
// the C++ argument types, so a call reads like a plain function call:
//   JniHelper::callStaticIntMethod("a/b/C", "count", std::string("x"), true);
// asks for C.count(String, boolean) -> int, i.e. "(Ljava/lang/String;Z)I".
// Without a Java VM (the desktop host, most tests) every call returns its
// empty value and the first one logs why; a missing method or a Java
// exception is logged and also gives the empty value.

#include <jni.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine::jni {

/// A resolved static method. classID is a local reference: the caller deletes it
/// (env->DeleteLocalRef(info.classID)) when done.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

namespace detail {

// JNI type code of each supported argument type.
template <typename T, typename = void>
struct JniType;
template <> struct JniType<bool> { static constexpr const char* code = "Z"; };
template <> struct JniType<int> { static constexpr const char* code = "I"; };
template <> struct JniType<long> { static constexpr const char* code = "J"; };
template <> struct JniType<long long> { static constexpr const char* code = "J"; };
template <> struct JniType<float> { static constexpr const char* code = "F"; };
template <> struct JniType<double> { static constexpr const char* code = "D"; };
template <> struct JniType<std::string> { static constexpr const char* code = "Ljava/lang/String;"; };
template <> struct JniType<const char*> { static constexpr const char* code = "Ljava/lang/String;"; };
template <> struct JniType<char*> { static constexpr const char* code = "Ljava/lang/String;"; };
template <> struct JniType<std::vector<std::string>> { static constexpr const char* code = "[Ljava/lang/String;"; };

template <typename T>
using Plain = std::decay_t<T>;

/// "(" + argument codes + ")" + result code.
template <typename... Args>
std::string signature(const char* result)
{
    std::string s = "(";
    (s.append(JniType<Plain<Args>>::code), ...);
    s += ")";
    s += result;
    return s;
}

/// Java objects made for one call's arguments; deleted when the call is done.
class LocalRefs {
public:
    explicit LocalRefs(JNIEnv* env) : _env(env) {}
    ~LocalRefs();
    LocalRefs(const LocalRefs&) = delete;
    LocalRefs& operator=(const LocalRefs&) = delete;
    jobject keep(jobject ref);
    [[nodiscard]] JNIEnv* env() const { return _env; }

private:
    JNIEnv* _env;
    std::vector<jobject> _refs;
};

jvalue toJava(LocalRefs& refs, bool v);
jvalue toJava(LocalRefs& refs, int v);
jvalue toJava(LocalRefs& refs, long v);
jvalue toJava(LocalRefs& refs, long long v);
jvalue toJava(LocalRefs& refs, float v);
jvalue toJava(LocalRefs& refs, double v);
jvalue toJava(LocalRefs& refs, const std::string& v);
jvalue toJava(LocalRefs& refs, const char* v);
jvalue toJava(LocalRefs& refs, const std::vector<std::string>& v);

} // namespace detail

class JniHelper {
public:
    /// Keeps the process's VM (from JNI_OnLoad or a test's JNI_CreateJavaVM); null forgets it.
    static void setJavaVM(JavaVM* vm);
    [[nodiscard]] static JavaVM* getJavaVM();
    /// The calling thread's JNI environment, attaching the thread (detached again
    /// when it ends) when needed; null without a VM.
    [[nodiscard]] static JNIEnv* getEnv();

    /// Finds className (slash form) and its static method of the given JNI
    /// signature; false, logged, with no pending exception when either is missing.
    [[nodiscard]] static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                                  const char* signature);

    /// UTF-8 copy of a Java string ("" for null).
    [[nodiscard]] static std::string jstring2string(jstring str);
    /// New local Java string from UTF-8 text (invalid bytes become U+FFFD); the caller deletes it.
    [[nodiscard]] static jstring string2jstring(JNIEnv* env, const std::string& text);
    /// UTF-8 copies of the elements of a Java String[] (null elements give "").
    [[nodiscard]] static std::vector<std::string> jobjectArray2stringVector(jobjectArray array);

    template <typename... Args>
    static void callStaticVoidMethod(const std::string& className, const std::string& methodName, Args&&... args)
    {
        call<void>("V", className, methodName, std::forward<Args>(args)...);
    }
    template <typename... Args>
    [[nodiscard]] static bool callStaticBooleanMethod(const std::string& className, const std::string& methodName,
                                                      Args&&... args)
    {
        return call<bool>("Z", className, methodName, std::forward<Args>(args)...);
    }
    template <typename... Args>
    [[nodiscard]] static int callStaticIntMethod(const std::string& className, const std::string& methodName,
                                                 Args&&... args)
    {
        return call<int>("I", className, methodName, std::forward<Args>(args)...);
    }
    template <typename... Args>
    [[nodiscard]] static int64_t callStaticLongMethod(const std::string& className, const std::string& methodName,
                                                      Args&&... args)
    {
        return call<int64_t>("J", className, methodName, std::forward<Args>(args)...);
    }
    template <typename... Args>
    [[nodiscard]] static float callStaticFloatMethod(const std::string& className, const std::string& methodName,
                                                     Args&&... args)
    {
        return call<float>("F", className, methodName, std::forward<Args>(args)...);
    }
    template <typename... Args>
    [[nodiscard]] static double callStaticDoubleMethod(const std::string& className, const std::string& methodName,
                                                       Args&&... args)
    {
        return call<double>("D", className, methodName, std::forward<Args>(args)...);
    }
    template <typename... Args>
    [[nodiscard]] static std::string callStaticStringMethod(const std::string& className,
                                                            const std::string& methodName, Args&&... args)
    {
        return call<std::string>("Ljava/lang/String;", className, methodName, std::forward<Args>(args)...);
    }

    /// Logs and clears a pending Java exception; true when there was one.
    static bool checkException(JNIEnv* env);

private:
    template <typename R, typename... Args>
    static R call(const char* resultCode, const std::string& className, const std::string& methodName,
                  Args&&... args)
    {
        JniMethodInfo info;
        const std::string sig = detail::signature<Args...>(resultCode);
        if (!getStaticMethodInfo(info, className.c_str(), methodName.c_str(), sig.c_str()))
            return R();
        detail::LocalRefs refs(info.env);
        refs.keep(info.classID);
        const jvalue values[sizeof...(Args) + 1] = {detail::toJava(refs, args)..., jvalue{}};
        if (checkException(info.env))
            return R(); // an argument could not be made
        return invoke<R>(info, values, className, methodName);
    }

    template <typename R>
    static R invoke(const JniMethodInfo& info, const jvalue* args, const std::string& className,
                    const std::string& methodName);
};

template <> void JniHelper::invoke<void>(const JniMethodInfo&, const jvalue*, const std::string&, const std::string&);
template <> bool JniHelper::invoke<bool>(const JniMethodInfo&, const jvalue*, const std::string&, const std::string&);
template <> int JniHelper::invoke<int>(const JniMethodInfo&, const jvalue*, const std::string&, const std::string&);
template <>
int64_t JniHelper::invoke<int64_t>(const JniMethodInfo&, const jvalue*, const std::string&, const std::string&);
template <> float JniHelper::invoke<float>(const JniMethodInfo&, const jvalue*, const std::string&, const std::string&);
template <>
double JniHelper::invoke<double>(const JniMethodInfo&, const jvalue*, const std::string&, const std::string&);
template <>
std::string JniHelper::invoke<std::string>(const JniMethodInfo&, const jvalue*, const std::string&,
                                           const std::string&);

} // namespace engine::jni

// The game's code names the helper without the namespace.
using JniHelper = engine::jni::JniHelper;
using JniMethodInfo = engine::jni::JniMethodInfo;
