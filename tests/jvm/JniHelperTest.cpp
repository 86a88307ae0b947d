/*
 * Checks the native-to-Java call helper against a small Java probe class in an in-process JVM. C++
 * arguments go out through the templated static calls, the probe computes a simple result, and the
 * test compares what comes back. Further tests cover text beyond ASCII, Java failures, lookup by
 * explicit signature and calls from a second thread. The tests need a running JVM and are skipped
 * without one.
 */
#include "engine/jni/JniHelper.h"

#include "support/jvm/TestJvm.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

const std::string PROBE = "pomutest/JniProbe";

class JniHelperJvmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!pomutest::TestJvm::get())
            GTEST_SKIP() << "no in-process JVM: " << pomutest::TestJvm::failure();
    }
};

TEST_F(JniHelperJvmTest, CallsStaticMethodsWithEachArgumentAndResultType)
{
    JniHelper::callStaticVoidMethod(PROBE, "record", std::string("tap"), 7);
    EXPECT_EQ(JniHelper::callStaticStringMethod(PROBE, "lastCall"), "tap:7");

    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(PROBE, "not", true));
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(PROBE, "not", false));
    EXPECT_EQ(JniHelper::callStaticIntMethod(PROBE, "twice", -21), -42);
    // 3 << 40 does not fit in 32 bits, so a result cut down to an int would show. The next call
    // passes a long long, which is a different C++ type from int64_t on some platforms but must
    // still map to a Java long.
    EXPECT_EQ(JniHelper::callStaticLongMethod(PROBE, "widen", int64_t(3), 40), int64_t(3) << 40);
    EXPECT_EQ(JniHelper::callStaticLongMethod(PROBE, "widen", 5LL, 1), 10);
    EXPECT_FLOAT_EQ(JniHelper::callStaticFloatMethod(PROBE, "half", 3.0f), 1.5f);
    EXPECT_DOUBLE_EQ(JniHelper::callStaticDoubleMethod(PROBE, "third", 9.0), 3.0);
    EXPECT_EQ(JniHelper::callStaticStringMethod(PROBE, "echo", "literal"), "literal");
    // The empty middle element must survive as an element of its own, hence two separators in a
    // row.
    EXPECT_EQ(JniHelper::callStaticStringMethod(PROBE, "join", std::vector<std::string>{"a", "", "c"}), "a||c");
    EXPECT_EQ(JniHelper::callStaticStringMethod(PROBE, "join", std::vector<std::string>{}), "");
    EXPECT_EQ(JniHelper::callStaticStringMethod(PROBE, "describe", true, -5, int64_t(1) << 33, 0.5f, 0.25,
                                                std::string("x")),
              "true,-5,8589934592,0.5,0.25,x");
    EXPECT_EQ(JniHelper::callStaticStringMethod(PROBE, "nothing"), "");
}

TEST_F(JniHelperJvmTest, TextCrossesIntactBeyondAscii)
{
    // Japanese, an emoji outside the BMP and an embedded NUL: JNI's modified
    // UTF-8 would mangle the last two.
    const std::string text = std::string("\xe3\x81\xbd\xe3\x82\x80 \xf0\x9f\x98\x80 a") + '\0' + "b";
    EXPECT_EQ(JniHelper::callStaticStringMethod(PROBE, "echo", text), text);
    // 8 counts code points: two kana, a space, the emoji, a space, a, NUL and b. In UTF-16 units
    // it would be 9, as the emoji takes a surrogate pair.
    EXPECT_EQ(JniHelper::callStaticIntMethod(PROBE, "length", text), 8);
    // Invalid UTF-8 arrives as U+FFFD rather than breaking the call.
    EXPECT_EQ(JniHelper::callStaticStringMethod(PROBE, "echo", std::string("a\xff")), "a\xef\xbf\xbd");
}

TEST_F(JniHelperJvmTest, JavaFailuresGiveTheEmptyValueAndLeaveNoPendingException)
{
    EXPECT_EQ(JniHelper::callStaticIntMethod(PROBE, "fails", 3), 0);
    EXPECT_EQ(JniHelper::callStaticStringMethod(PROBE, "failsWithText"), "");
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(PROBE, "failsWithFlag"));
    EXPECT_EQ(JniHelper::callStaticIntMethod("pomutest/NoSuchClass", "twice", 1), 0);
    // Right name, wrong argument type: a different signature, so no method.
    EXPECT_EQ(JniHelper::callStaticIntMethod(PROBE, "twice", std::string("1")), 0);

    // JNI forbids most calls while an exception is pending, so one left behind by a failure above
    // would break whichever call came next. The final twice(2) shows that the environment still
    // works.
    JNIEnv* env = JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(JniHelper::callStaticIntMethod(PROBE, "twice", 2), 4);
}

TEST_F(JniHelperJvmTest, ExplicitSignatureLookupForStringArrays)
{
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, PROBE.c_str(), "join", "([Ljava/lang/String;)Ljava/lang/String;"));
    JNIEnv* env = info.env;
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(2, stringClass, nullptr);
    for (jsize i = 0; i < 2; ++i) {
        jstring s = JniHelper::string2jstring(env, i == 0 ? "x" : "y");
        env->SetObjectArrayElement(array, i, s);
        // The array holds its own reference to the string, so the local one can be released at
        // once. Local references made in native code attached to the JVM would otherwise pile up
        // until the thread detaches.
        env->DeleteLocalRef(s);
    }
    auto joined = static_cast<jstring>(env->CallStaticObjectMethod(info.classID, info.methodID, array));
    ASSERT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(JniHelper::jstring2string(joined), "x|y");
    EXPECT_EQ(JniHelper::jobjectArray2stringVector(array), (std::vector<std::string>{"x", "y"}));
    env->DeleteLocalRef(joined);
    env->DeleteLocalRef(array);
    env->DeleteLocalRef(stringClass);
    // The class reference filled in by getStaticMethodInfo is a local one that the caller
    // releases.
    env->DeleteLocalRef(info.classID);

    // Only the return type differs from the lookup above, V instead of String. JNI matches the
    // full signature, so this finds no method, and the resulting Java error must not stay pending.
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, PROBE.c_str(), "join", "([Ljava/lang/String;)V"));
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniHelperJvmTest, AnotherThreadIsAttachedForItsCalls)
{
    int result = 0;
    // A JNIEnv belongs to one thread, so the worker cannot borrow the main thread's. The join
    // comes before result is read, which makes the plain int sufficient.
    std::thread worker([&] { result = JniHelper::callStaticIntMethod(PROBE, "twice", 50); });
    worker.join();
    EXPECT_EQ(result, 100);
}

} // namespace
