// The special-event notices with their banner from the local server: the banner's address by language and
// code, the picture hung on the notice, the received character, and a broken picture fetched anew next time.

#include "Dialog/GiftDialogFixture.h"

#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Dialog/Event/SpecialEventBanner.h"
#include "Dialog/Event/SpecialEventEndDialog.h"
#include "Dialog/Event/SpecialEventGetDialog.h"
#include "UI/LoadModalWnd.h"
#include "support/DialogAnswer.h"
#include "support/ImageFixtures.h"
#include "support/MainLoopWait.h"
#include "support/UiProject.h"

#include "engine/FileUtils.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiCellMap;
using pomutest::UiPack;
using pomutest::UiPart;

// Joins three things the notices depend on: a UI file with both notices, the banner base address
// pointing at the local server, and the reward list in GameManager. The event code is left to the
// tests, which set it through handleOpenUrl() before opening a notice, since the banner's address
// is made from it. The tests that fetch use the codes "spring", "broken" and "gift", so their
// addresses never coincide.
class SpecialEventDialogsTest : public GiftDialogTest
{
  protected:
    void SetUp() override
    {
        GiftDialogTest::SetUp();
        PartPlacer place;
        // Both notices embed this one content pack, so a part added here appears in the two of
        // them. "ch_dummy" needs its cell map, listed in the last argument below, for the
        // character's picture to have cells to replace.
        const std::vector<UiPart> content = {UiPart("ui_qr_logo", "null", 0, 0, 200, 100),
                                             UiPart("qr_pomu_name", "instance", 0, 0, 0, 0, "name/main"),
                                             UiPart("ch_dummy").withCell("ch_dummy", "ch_0000_r")};
        pomutest::writeLenientUiProject(
            "ui/ui_qr.ssbp",
            {UiPack("anm_dlg_qr_complete", place.parts({"b:button_common_close2_1", "i:qr_scan_complete=content/main"}),
                    {UiAnime("dlg_qr_complete")}),
             UiPack("anm_dlg_qr_end", place.parts({"b:button_common_close2_1", "i:qr_scan_end=content/main"}),
                    {UiAnime("dlg_qr_end")}),
             UiPack("content", content, {UiAnime("main")}),
             UiPack("name", {UiPart("systemfont_name_1"), UiPart("systemfont_name_2")}, {UiAnime("main")})},
            {}, {UiCellMap{"ch_dummy", {"ch_0000_r"}}});
        // The language is part of the banner's address, and the tests serve their pictures under
        // "jp".
        LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::JAPANESE);
        GameManager::getInstance()->setSpecialEventBannerUrl(server.baseUrl() + "/banner/");
        // Rewards live in the GameManager singleton, so those of an earlier test would otherwise
        // still head the list.
        GameManager::getInstance()->clearSpecialEventRewardList();
    }
    void TearDown() override
    {
        // The address test ends in English, and the language manager is shared with the tests that
        // follow.
        LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::JAPANESE);
        GiftDialogTest::TearDown();
    }
    /// Serves a banner picture of the bytes under the code's address.
    void serveBanner(const std::string& path, const std::string& bytes) { server.serveFile(path, bytes); }
    static std::string pngBytes()
    {
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does
        // not compile in a function returning a string.
        EXPECT_TRUE(pomutest::writeSolidPng("banner_source.png", 8, 4, engine::Color4B(200, 10, 10, 255)));
        std::ifstream in("banner_source.png", std::ios::binary);
        // Binary mode and the iterator pair keep every byte, including zeros, where a copy through
        // a C string would stop at the first zero.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    /// The sprite hung on the notice's "ui_qr_logo", or null.
    static engine::Sprite* banner(AnimationPlayer* content)
    {
        AnimationPartSprite* logo = content ? content->spriteOfPart("ui_qr_logo") : nullptr;
        // A missing logo gives an empty list, so the loop is skipped and the result is null, just
        // as for a logo that has no sprite yet. That lets tests poll this function while the
        // picture is still loading.
        for (engine::Node* child : logo ? logo->getChildren() : std::vector<engine::Node*>())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
                return sprite;
        return nullptr;
    }
    static bool waitOverlayClosed()
    {
        return pomutest::stepUntil([] { return !LoadModalWnd::isOpen(); }, "the overlay closed");
    }
};

// Goes through handleOpenUrl() instead of setting the code directly, so reading the code from the
// link's query is covered along with building the address. No picture is served, as only the text
// of the address is compared.
TEST_F(SpecialEventDialogsTest, TheBannerAddressIsTheBaseTheLanguageAndTheCodeAsOnePathSegment)
{
    struct Case
    {
        engine::LanguageType language;
        const char* code;
        const char* path;
    };
    // The last code shows the escaping: "../x?y" becomes "..%2Fx%3Fy". Left as they are, the slash
    // would start another path segment and the question mark a query. Letters, digits, "_" and "-"
    // pass through unchanged, as "qr_a-1" shows.
    const Case cases[] = {
        {engine::LanguageType::JAPANESE, "qr2024", "/banner/etc/spget/jp/qr2024.png"},
        {engine::LanguageType::ENGLISH, "qr2024", "/banner/etc/spget/en/qr2024.png"},
        {engine::LanguageType::CHINESE_TRADITIONAL, "qr_a-1", "/banner/etc/spget/zhtw/qr_a-1.png"},
        {engine::LanguageType::ENGLISH, "../x?y", "/banner/etc/spget/en/..%2Fx%3Fy.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LocalizedManager::getInstance()->setCurrentLanguage(c.language);
        GameManager::getInstance()->handleOpenUrl(std::string("zentra.pomupomu://?af_event_code=") + c.code);
        EXPECT_EQ(SpecialEventBanner::getUrl(), server.baseUrl() + c.path);
    }
}

TEST_F(SpecialEventDialogsTest, TheEndNoticeShowsTheBannerItFetchedFromTheBannerServer)
{
    ASSERT_TRUE(GameManager::getInstance()->handleOpenUrl("zentra.pomupomu://?af_event_code=spring"));
    // Served before the notice opens, because opening it starts the fetch.
    serveBanner("/banner/etc/spget/jp/spring.png", pngBytes());
    std::vector<int> codes;
    auto* notice = open(SpecialEventEndDialog::create(), &codes);
    ASSERT_NE(notice, nullptr);
    AnimationPlayer* content = nested(notice->getMainPlayer(), "qr_scan_end");
    // The picture arrives over HTTP some frames after the notice opens, so the sprite is polled
    // for. ASSERT stops the test here if it never comes.
    ASSERT_TRUE(pomutest::stepUntil([content] { return banner(content) != nullptr; }, "the banner shown"));
    EXPECT_TRUE(visible(content, "ui_qr_logo"));
    EXPECT_EQ(server.requestCount("/banner/etc/spget/jp/spring.png"), 1u);
    EXPECT_TRUE(waitOverlayClosed());
    tap(notice->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(notice));
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
}

TEST_F(SpecialEventDialogsTest, ABrokenBannerOnlyClosesTheOverlayAndIsFetchedAgainNextTime)
{
    ASSERT_TRUE(GameManager::getInstance()->handleOpenUrl("zentra.pomupomu://?af_event_code=broken"));
    // Bytes from which no sprite can be made. The request itself succeeds, so this covers a
    // failure in reading the picture and not one in the transfer.
    const std::vector<unsigned char> claiming = pomutest::pngClaiming(4, 4);
    serveBanner("/banner/etc/spget/jp/broken.png", std::string(claiming.begin(), claiming.end()));
    auto* notice = open(SpecialEventEndDialog::create());
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(waitOverlayClosed());
    // Two more frames after the overlay has gone, so that a sprite hung late would still be
    // noticed.
    et::stepFrames(2);
    EXPECT_EQ(banner(nested(notice->getMainPlayer(), "qr_scan_end")), nullptr);
    // urlToPath() gives the local file belonging to the address. With no file left there, the next
    // notice has nothing to reuse and must ask the server again.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(CommonUtil::urlToPath(SpecialEventBanner::getUrl())))
        << "a picture no sprite comes from is not kept";
}

TEST_F(SpecialEventDialogsTest, TheGetNoticeShowsTheReceivedCharacterAndTheBannerButNothingForOtherRewards)
{
    // An ASSERT inside loadMaster() returns from that helper alone. The wrapper ends the test as
    // well, so it does not run on without its tables.
    ASSERT_NO_FATAL_FAILURE(loadMaster(R"({"MastPomu":[{"pomuId":2,"pomuName":"Beta","productionName":"Prod B"}]})"));
    ASSERT_TRUE(GameManager::getInstance()->handleOpenUrl("zentra.pomupomu://?af_event_code=gift"));
    serveBanner("/banner/etc/spget/jp/gift.png", pngBytes());
    std::filesystem::create_directories("ch/texture");
    // The picture of character 2, the one the first case receives. The expected cell textures
    // below depend on it.
    ASSERT_TRUE(pomutest::writeSolidPng("ch/texture/ch_0002.png", 8, 8, engine::Color4B(1, 2, 3, 255)));
    struct Case
    {
        const char* what;
        int commodityId;
        int paramId;
        int pomuShown;
        bool fetches;
    };
    // "fetches" also tells whether the character's cells and name are expected, since the notice
    // shows all of these or none.
    for (const Case& c : {Case{"a character", 801, 2, 2, true}, Case{"rubies", 512, 0, 0, false}}) {
        SCOPED_TRACE(c.what);
        // Resets the request count, so the second case can expect 0 after the first has fetched
        // the same address.
        server.clearRecords();
        GameManager::getInstance()->clearSpecialEventRewardList();
        GameManager::getInstance()->addSpecialEventReward(c.commodityId, c.paramId, 1);
        // A character follows in second place in both cases. With rubies first the expected id is
        // still 0 and not 5, so the first reward alone decides what the notice shows.
        GameManager::getInstance()->addSpecialEventReward(801, 5, 1);
        auto* notice = open(SpecialEventGetDialog::create());
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getPomuId(), c.pomuShown);
        AnimationPlayer* content = nested(notice->getMainPlayer(), "qr_scan_complete");
        EXPECT_EQ(!content->getCellMapTextureTable().empty(), c.fetches) << "the character's cells";
        EXPECT_EQ(label(nested(content, "qr_pomu_name"), "systemfont_name_1"), c.fetches ? "Beta" : "");
        if (c.fetches) {
            ASSERT_TRUE(pomutest::stepUntil([content] { return banner(content) != nullptr; }, "the banner shown"));
        } else {
            // An absence cannot be waited for, so five frames give a wrongly started banner or
            // overlay the chance to appear.
            et::stepFrames(5);
            EXPECT_EQ(banner(content), nullptr);
            EXPECT_FALSE(LoadModalWnd::isOpen());
        }
        EXPECT_EQ(server.requestCount("/banner/etc/spget/jp/gift.png"), c.fetches ? 1u : 0u);
        // The overlay has to be gone before the notice is answered, so that neither is left over
        // for the next case.
        ASSERT_TRUE(waitOverlayClosed());
        pomutest::answerDialog(notice, E_RESULT_OK);
    }
}

} // namespace
} // namespace dialogtest
