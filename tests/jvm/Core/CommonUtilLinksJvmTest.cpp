// Outside pages opened through the Java layer: the help centre in the outside browser with the account's
// key, the device and the language, only on the configured help host; help pages in the in-app web view;
// the offerwall with the device's advertising id.

#include "Core/CommonUtil.h"

#include "App/ConfigData.h"
#include "App/GameManager.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/PlatformSettings.h"
#include "Data/ConfigInfo.h"

#include "Platform/JavaLayerFixture.h"

#include "engine/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Gives each case a configured help host and offerwall host, three small language files and device
// texts with characters that a URL has to escape.
class CommonUtilLinksJvmTest : public pomutest::JavaLayerTest
{
  protected:
    void SetUp() override
    {
        JavaLayerTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be asked for
        // here. TearDown still runs after a skip and therefore must work without the steps below.
        if (IsSkipped())
            return;
        PlatformSettings::getInstance().reset();
        PlatformSettings::getInstance().helpCenterHost = "https://help.test";
        PlatformSettings::getInstance().skyflagHost = "https://wall.test";
        ConfigInfo::getInstance()->clearAllConfig();
        std::filesystem::create_directories(texts.file("localized"));
        // One minimal text file for each language the cases switch to. Each temporary stream is
        // closed at the end of its statement, so the files are complete before the search path
        // points at them.
        for (const char* code : {"en", "jp", "zhtw"})
            std::ofstream(texts.file(std::string("localized/Localized_") + code)) << "LS_TEXT_OK = \"ok\";\n";
        engine::FileUtils::getInstance()->setSearchPaths({texts.path()});
        // Dropped after the paths change, so that a file name looked up under the earlier paths is
        // looked up again.
        engine::FileUtils::getInstance()->purgeCachedEntries();
        // The space and the slash are there to show the escaping: "13 beta" must arrive as
        // 13%20beta and "Pixel 7/Pro" as Pixel%207%2FPro.
        setText("getOSVersionName", "13 beta");
        setText("getDeviceName", "Pixel 7/Pro");
        ConfigData::getInstance()->setAppVersion("6.33.0");
    }
    void TearDown() override
    {
        PlatformSettings::getInstance().reset();
        ConfigInfo::getInstance()->clearAllConfig();
        engine::FileUtils::getInstance()->setSearchPaths({});
        JavaLayerTest::TearDown();
    }

    pomutest::TempDir texts;
};

TEST_F(CommonUtilLinksJvmTest, TheHelpCentreGetsTheAccountOnlyOnItsOwnHost)
{
    // Both special characters must be escaped in the query, giving key%2B1%2F2; a bare plus sign
    // is commonly read back as a space.
    GameManager::saveUserKey("key+1/2");
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));
    (void)calls();
    CommonUtil::openBrightmoorHelpCenter("https://help.test/faq");
    EXPECT_EQ(
        calls(),
        "getOSVersionName()\ngetDeviceName()\nopenScheme(https://help.test/faq?uid=key%2B1%2F2&os=Android"
        "&os_ver=13%20beta&device=Pixel%207%2FPro&app_ver=6.33.0&lang=en)");

    // The address has no path this time, and the query is attached straight to the host.
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::CHINESE_TRADITIONAL));
    CommonUtil::openBrightmoorHelpCenter("https://help.test");
    EXPECT_NE(calls().find("openScheme(https://help.test?uid=key%2B1%2F2&"), std::string::npos);

    // Each address resembles the configured one but differs in one respect: the scheme is http,
    // the host name goes on after help.test, the name stands in the path, or it stands before the
    // @ and so is user information instead of the host.
    for (const char* base : {"http://help.test/faq", "https://help.test.evil/faq",
                             "https://evil.test/help.test", "https://help.test@evil.test/"}) {
        CommonUtil::openBrightmoorHelpCenter(base);
        EXPECT_EQ(calls().find("openScheme"), std::string::npos) << base;
    }
    // With an empty host setting even the address accepted at the start of this case opens
    // nothing.
    PlatformSettings::getInstance().helpCenterHost.clear();
    CommonUtil::openBrightmoorHelpCenter("https://help.test/faq");
    EXPECT_EQ(calls().find("openScheme"), std::string::npos) << "no help host set";

    // Without a readable key the centre still opens, anonymously.
    PlatformSettings::getInstance().helpCenterHost = "https://help.test";
    GameManager::deletePlayer();
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::JAPANESE));
    CommonUtil::openBrightmoorHelpCenter("https://help.test/faq");
    // Kept in a variable because calls() empties the record and two checks read the same text. The
    // uid parameter stays in the address with an empty value when there is no key.
    const std::string anonymous = calls();
    EXPECT_NE(anonymous.find("openScheme(https://help.test/faq?uid=&os=Android&"), std::string::npos)
        << anonymous;
    EXPECT_NE(anonymous.find("&lang=jp)"), std::string::npos);
}

// Only the language is added here, with no account key and no device data. The comparison is
// exact, so it also shows that the device is not asked for its name or version.
TEST_F(CommonUtilLinksJvmTest, HelpPagesOpenInTheWebViewInTheLanguage)
{
    struct Case
    {
        LanguageType language;
        const char* call;
    };
    // The language codes in the address are a set of their own: traditional Chinese is sent as
    // "ch", although its text file ends in "zhtw".
    for (const Case& c :
         {Case{LanguageType::ENGLISH, "openPMWebView(https://help.test/page?lang=en)"},
          Case{LanguageType::CHINESE_TRADITIONAL, "openPMWebView(https://help.test/page?lang=ch)"},
          Case{LanguageType::JAPANESE, "openPMWebView(https://help.test/page?lang=jp)"}}) {
        ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(c.language));
        (void)calls();
        CommonUtil::openBrightmoorHelpPage("https://help.test/page");
        EXPECT_EQ(calls(), c.call);
    }
}

// The player id and the escaped advertising id go into the query, so "ad id/1" becomes
// ad%20id%2F1. With an empty id the whole sad parameter is left out, unlike the help centre's uid,
// which stays without a value.
TEST_F(CommonUtilLinksJvmTest, TheOfferwallCarriesTheAdvertisingIdWhenThereIsOne)
{
    GameManager::getInstance()->setMyPlayerId("p1");
    setText("getAdvertisingId", "ad id/1");
    EXPECT_EQ(
        CommonUtil::getSkyflagUrl(),
        "https://wall.test/ad/p/ow/index?_owp=a9c4e1b7-2f5d-4c8a-9e3b-7d1f6a0c5e94&suid=p1&sad=ad%20id%2F1");
    setText("getAdvertisingId", "");
    EXPECT_EQ(CommonUtil::getSkyflagUrl(),
              "https://wall.test/ad/p/ow/index?_owp=a9c4e1b7-2f5d-4c8a-9e3b-7d1f6a0c5e94&suid=p1");
}

} // namespace
