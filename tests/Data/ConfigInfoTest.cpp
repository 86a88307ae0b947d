// The server's switch list as replies replace it.

#include "Data/ConfigInfo.h"
#include "Http/HttpInfo.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

namespace {

// Sends JSON through HttpInfo::receiveConfigList and reads the switches back from the ConfigInfo
// singleton. That singleton is shared by the tests, so it is cleared before and after each one to
// keep switches from leaking.
class ConfigInfoTest : public ::testing::Test {
protected:
    void SetUp() override { ConfigInfo::getInstance()->clearAllConfig(); }
    void TearDown() override { ConfigInfo::getInstance()->clearAllConfig(); }

    // A failed assertion here leaves only this helper; the calling test is marked failed but runs
    // on.
    static void receive(const char* json)
    {
        rapidjson::Document reply;
        reply.Parse(json);
        ASSERT_FALSE(reply.HasParseError());
        HttpInfo::receiveConfigList(reply);
    }
};

TEST_F(ConfigInfoTest, EverythingIsOffBeforeAnyReply)
{
    const ConfigInfo* config = ConfigInfo::getInstance();
    EXPECT_FALSE(config->checkConfigON(ConfigInfo::SKYFLAG));
    EXPECT_EQ(config->getServerType(), 0);
    EXPECT_EQ(config->getSkyflagType(), 0);
    EXPECT_EQ(config->getConfigData("nothing"), "");
}

TEST_F(ConfigInfoTest, ReplyListReplacesTheSwitches)
{
    // SKYFLAG comes twice, and the later OFF wins. The lower-case "on" does not switch anything
    // on.
    receive(R"({"configList": [
        {"configName": "SKYFLAG", "configString": "ON"},
        {"configName": "GREE_ADS_SW", "configString": "on"},
        {"configName": "SERVER_TYPE", "configString": "abc"},
        {"configName": "SKYFLAG_TYPE", "configString": "2x"},
        {"configName": "SKYFLAG", "configString": "OFF"},
        {"configName": "WEB_STORE", "configString": "ON"},
        {"configName": "HUGE", "configString": "99999999999"},
        {"configName": "NEGATIVE", "configString": "-12abc"}]})");
    const ConfigInfo* config = ConfigInfo::getInstance();
    EXPECT_FALSE(config->checkConfigON(ConfigInfo::SKYFLAG));
    EXPECT_FALSE(config->checkConfigON(ConfigInfo::GREE_ADS_SW));
    EXPECT_TRUE(config->checkConfigON(ConfigInfo::WEB_STORE));
    // "abc" has no leading digits and reads as 0, while "2x" reads as 2.
    EXPECT_EQ(config->getServerType(), 0);
    EXPECT_EQ(config->getSkyflagType(), 2);
    // The default serves only a name that is not held: SERVER_TYPE is held as "abc", so it gives 0
    // and not 7.
    EXPECT_EQ(config->getConfigNumberData("MISSING", 7), 7);
    EXPECT_EQ(config->getConfigNumberData(ConfigInfo::SERVER_TYPE, 7), 0);
    // Leading digits only, and a value beyond an int stops at its limit instead of overflowing.
    EXPECT_EQ(config->getConfigNumberData("HUGE", 7), 2147483647);
    EXPECT_EQ(config->getConfigNumberData("NEGATIVE", 7), -12);

    // A reply without the list key leaves the switches alone, whereas an empty list is still a
    // list and clears them.
    receive(R"({"result": 0})");
    EXPECT_TRUE(config->checkConfigON(ConfigInfo::WEB_STORE));
    receive(R"({"configList": []})");
    EXPECT_FALSE(config->checkConfigON(ConfigInfo::WEB_STORE));
}

} // namespace
