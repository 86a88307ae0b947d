// The draw's confirm dialog: its motion and layout by mode, price type, the
// gacha's kind and display slot; a dialog without its layout is not built.

#include "Dialog/Gacha/GachaConfirmDialog.h"

#include "App/GameManager.h"
#include "Data/GachaInfo.h"
#include "Master/GachaLineupMast.h"
#include "UI/WndFixture.h"

#include "engine/RefPtr.h"

namespace {

// Checks the names the confirm dialog picks for its motion and layout, and that creation gives
// null when the layout part is not in the motion. The names depend partly on the line-ups in the
// shared GachaInfo, so SetUp fills that list and TearDown empties it. The device clock stands
// still at this time, which lies inside the period of each line-up, so the result does not depend
// on the day the test runs.
constexpr int64_t NOW = 1'700'000'000'000;

class GachaConfirmDialogTest : public uitest::WndFixture
{
  protected:
    void SetUp() override
    {
        WndFixture::SetUp();
        GameManager::setDeviceClock([] { return NOW; });
        GachaInfo* gacha = GachaInfo::getInstance();
        // The list belongs to a singleton, so entries left by an earlier test would take part in
        // sharing out the event slots.
        gacha->clearGachaLineupList();
        // A ruby gacha, two event gachas (slots a and b) and a spotlight gacha.
        for (const auto& [id, kind] : std::vector<std::pair<int, int>>{{11, 1}, {31, 3}, {32, 3}, {51, 5}})
            gacha->addGachaLineup(id, kind, NOW - 1000, NOW + 1000, NOW + 1000, {});
    }
    void TearDown() override
    {
        GachaInfo::getInstance()->clearGachaLineupList();
        // Takes the fixed clock out again, so that later tests do not run at NOW.
        GameManager::setDeviceClock(nullptr);
        WndFixture::TearDown();
    }
};

TEST_F(GachaConfirmDialogTest, TheMotionAndLayoutFollowTheModePriceTypeKindAndSlot)
{
    struct Case
    {
        bool start;
        int priceType;
        bool serial;
        int gachaId;
        const char* motion;
        const char* layout;
    };
    // Asks which event gacha holds slot 1 instead of relying on the order they were added in; the
    // cases below expect the letter "a" for that one.
    const int eventA = GachaInfo::getInstance()->getEventGachaType(31) == 1 ? 31 : 32;
    // Each row gives the start flag, price type, serial flag and gacha id, then the two names.
    // With price type 0 and gacha 11, for example, the serial flag alone turns "dlg_gacha_ruby"
    // into "dlg_gacha_ruby_10".
    const Case cases[] = {
        {true, 0, true, 71, "dlg_gacha_beginner_ruby_1", "dlg_gacha_dlg_beginner_ruby_1"},
        {false, 0, false, 11, "dlg_gacha_ruby", "dlg_gacha_dlg_gacha_ruby_1"},
        {false, 0, true, 11, "dlg_gacha_ruby_10", "dlg_gacha_dlg_gacha_ruby_10"},
        {false, 0, false, eventA, "dlg_gacha_event_a_ruby", "dlg_gacha_event_a_ruby"},
        {false, 0, true, eventA, "dlg_gacha_event_a_ruby_10", "dlg_gacha_event_a_ruby_10"},
        {false, 1, false, 51, "dlg_gacha_spotlight_a_ruby", "dlg_gacha_dlg_spotlight_a"},
        {false, 10, false, 21, "dlg_gacha_coin", "dlg_gacha_dlg_gacha_coin_1"},
        {false, 20, false, 11, "dlg_gacha_gachapo", "dlg_gacha_dlg_gacha_gachapo_1"},
        // The layout's name is spelled so in the file.
        {false, 20, false, eventA, "dlg_gacha_event_a_gachapo", "dlg_gacha_event_a_gacahpo"},
        // An event gacha without a slot gets a blank letter; an unknown price type no names.
        {false, 0, false, 99, "dlg_gacha_event_ _ruby", "dlg_gacha_event_ _ruby"},
        {false, 7, false, 11, "", ""},
    };
    for (const Case& c : cases) {
        // Both strings are new in each round, so names from the case before cannot pass for the
        // empty names of the unknown price type.
        std::string motion;
        std::string layout;
        GachaConfirmDialog::namesFor(c.start, c.priceType, c.serial, c.gachaId, motion, layout);
        EXPECT_EQ(motion, c.motion) << c.priceType << " " << c.gachaId;
        EXPECT_EQ(layout, c.layout) << c.priceType << " " << c.gachaId;
    }
}

TEST_F(GachaConfirmDialogTest, ADialogWithoutItsLayoutIsNotBuilt)
{
    rapidjson::Document master;
    master.Parse(R"({"masterVersion":"1","masterData":{"MastCommodity":[
        {"commodityId":1001,"priceType":0,"price":50,"discountPrice":30}]}})");
    ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
    // The motion exists and only the layout part is missing, so the null below comes from the
    // layout and not from an unknown motion.
    pomutest::writeUiProject("ui/ui_pmlist.ssbp",
                             {pomutest::windowPack("anm_dlg_gacha", "dlg_gacha_ruby", {{"other", "null"}})});
    EXPECT_EQ(GachaConfirmDialog::createWithCommodity(1001, false, false, 11), nullptr);
    // Forgets the first project, as the second one is written to the same path.
    ss::ResourceManager::getInstance()->removeAllData();
    pomutest::writeUiProject(
        "ui/ui_pmlist.ssbp",
        {pomutest::windowPack("anm_dlg_gacha", "dlg_gacha_ruby",
                              {{"dlg_gacha_dlg_gacha_ruby_1", "instance", 0, 0, 0, 0, "layout/layout"}}),
         pomutest::windowPack("layout", "layout", {{"button_common_ok_1", "button", 0, 0}})});
    // Same arguments as the failed call: price type 0 and gacha 11 lead to "dlg_gacha_ruby" and
    // "dlg_gacha_dlg_gacha_ruby_1", and the part is there this time.
    engine::RefPtr<GachaConfirmDialog> built(GachaConfirmDialog::createWithCommodity(1001, false, false, 11));
    EXPECT_NE(built, nullptr) << "the same dialog with its layout";
}

} // namespace
