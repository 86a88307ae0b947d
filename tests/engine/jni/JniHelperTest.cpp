#include "engine/jni/JniHelper.h"

#include <gtest/gtest.h>

namespace {

TEST(JniHelperTest, SignatureFollowsTheArgumentTypes)
{
    using engine::jni::detail::signature;
    EXPECT_EQ(signature<>("V"), "()V");
    EXPECT_EQ((signature<std::string, int, bool, int64_t, long long, float, double, std::vector<std::string>,
                         const char*>("Ljava/lang/String;")),
              "(Ljava/lang/String;IZJJFD[Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    EXPECT_EQ((signature<const std::string&, int&, const char (&)[4]>("Z")), "(Ljava/lang/String;ILjava/lang/String;)Z");
}

TEST(JniHelperTest, WithoutAJavaVmEveryCallReturnsItsEmptyValue)
{
    JniHelper::setJavaVM(nullptr);
    const std::string cls = "jp/example/Absent";
    EXPECT_EQ(JniHelper::getJavaVM(), nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    JniHelper::callStaticVoidMethod(cls, "record", std::string("x"), 1);
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(cls, "flag", true));
    EXPECT_EQ(JniHelper::callStaticIntMethod(cls, "count", 3), 0);
    EXPECT_EQ(JniHelper::callStaticLongMethod(cls, "price", std::string("id")), 0);
    EXPECT_EQ(JniHelper::callStaticFloatMethod(cls, "f", 1.0f), 0.0f);
    EXPECT_EQ(JniHelper::callStaticDoubleMethod(cls, "d", 1.0), 0.0);
    EXPECT_EQ(JniHelper::callStaticStringMethod(cls, "name", std::vector<std::string>{"a"}), "");
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, cls.c_str(), "consume", "([Ljava/lang/String;)V"));
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
}

} // namespace
