// The event boost notice: its layouts by the tenth slot and the event's half, where a pick leads (the book or
// the gacha), the rate badges and score parts, and the explanation's characters.

#include "Dialog/GiftDialogFixture.h"

#include "Data/EventInfo.h"
#include "Data/GachaInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Event/EventBoostDialog.h"
#include "Dialog/Event/EventBoostTutorialDialog.h"
#include "Master/GachaLineupMast.h"
#include "support/DialogAnswer.h"
#include "support/MainLoopWait.h"

#include "../../Data/EventReplies.h"

#include <gtest/gtest.h>

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

// The area's last stage opens three days after the event's start: that is the latter half.
constexpr const char* BOOST_TABLES = R"({
  "MastEvent":[{"eventId":"ev","eventName":"Boost Fair"},{"eventId":"fc","eventName":"Flag Cup"}],
  "MastEventAreaOpen":[{"eventId":"ev","eventSubId":1,"index":"1","mapId":301}],
  "MastEventStage":[{"eventStageId":3001,"stageNumber":1,"mapId":301},
                    {"eventStageId":3002,"stageNumber":2,"mapId":301,"openDelayDay":3}],
  "MastEventAreaBoostPomu":[{"eventId":"ev","pomuId":1,"boostRate":150,"dispOrder":1},
                            {"eventId":"ev","pomuId":2,"boostRate":200,"dispOrder":2},
                            {"eventId":"ev","pomuId":3,"boostRate":120,"dispOrder":3},
                            {"eventId":"ev","pomuId":4,"boostRate":160,"dispOrder":4}],
  "MastPomu":[{"pomuId":1,"pomuName":"One","baseScore":1234},{"pomuId":2,"pomuName":"Two","baseScore":80},
              {"pomuId":3,"pomuName":"Three","baseScore":999},{"pomuId":4,"pomuName":"Four","baseScore":3000}]})";

/// Every slot of the four layouts an instance of its own, each with its pick button in a place of its own.
void writeBoostProject()
{
    PartPlacer place;
    // The close button takes index 0, so the slots get indexes 1 to 20: three main and seven
    // limited places, gained and ungained, (3 + 7) x 2. The size is read before the push, so
    // pomu_main_gained_1 plays slot_1 and pomu_limited_ungained_7 plays slot_20.
    std::vector<std::string> slots = {"b:button_common_close2"};
    for (const char* kind : {"main", "limited"})
        for (int i = 1; i <= (std::string(kind) == "main" ? 3 : 7); ++i)
            for (const char* owned : {"gained", "ungained"})
                slots.push_back(std::string("i:pomu_") + kind + "_" + owned + "_" + std::to_string(i) + "=slot_" +
                                std::to_string(slots.size()) + "/main");
    // Has to be added last: the pack loop below runs over indexes 1 to 20 and leaves out the two
    // buttons at the ends of the list.
    slots.emplace_back("b:button_event_boost");
    std::vector<UiPack> packs;
    std::vector<std::string> layouts;
    // The four layout parts play the same "layout" pack, so their content is alike and a test
    // tells them apart by getLayoutName().
    for (const char* layout : {"dlg_e_boost_latter_first_time", "dlg_e_boost_first_first_time", "dlg_e_boost_latter",
                               "dlg_e_boost_first"})
        layouts.push_back(std::string("i:") + layout + "=layout/main");
    packs.emplace_back("anm_dlg_e_boost", place.parts(layouts),
                       std::vector<UiAnime>{UiAnime("dlg_latter_first_time"), UiAnime("dlg_first_first_time"),
                                            UiAnime("dlg_latter"), UiAnime("dlg_first")});
    packs.emplace_back("layout", place.parts(slots), std::vector<UiAnime>{UiAnime("main")});
    for (size_t i = 1; i < slots.size() - 1; ++i)
        packs.emplace_back("slot_" + std::to_string(i),
                           place.parts({"b:button_pmlist_main", "b:button_pmlist_limited"}),
                           std::vector<UiAnime>{UiAnime("main")});
    pomutest::writeLenientUiProject("ui/ui_area_event_renewal.ssbp", packs);
}

class EventBoostDialogsTest : public GiftDialogTest
{
  protected:
    void SetUp() override
    {
        GiftDialogTest::SetUp();
        writeBoostProject();
        loadMaster(BOOST_TABLES);
        GachaInfo::getInstance()->clearGachaLineupList();
    }
    void TearDown() override
    {
        // The line-ups and the picked character live in singletons and would carry over into the
        // next test.
        GachaInfo::getInstance()->clearGachaLineupList();
        PomuInfo::getInstance()->setEventBoostPomuId(0);
        GiftDialogTest::TearDown();
    }
    /// The area event "ev" started `daysAgo` days ago, and the flag challenge "fc" running.
    static void loadEvent(int daysAgo)
    {
        // `daysAgo` chooses the half: the last stage opens 3 days after the start, so 1 gives the
        // first half and 5 the latter. A failed assertion leaves just this helper, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        rapidjson::Document reply;
        reply.Parse(datatest::eventList({datatest::eventElement("ev", 1, 1, NOW - daysAgo * datatest::DAY_MS,
                                                                NOW + datatest::DAY_MS),
                                         datatest::eventElement("fc", 2, 32, NOW - datatest::DAY_MS,
                                                                NOW + datatest::DAY_MS)})
                        .c_str());
        ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(reply));
    }
    static AnimationPlayer* layout(EventBoostDialog* dialog)
    {
        return nested(dialog->getMainPlayer(), dialog->getLayoutName());
    }
    static void lineup(int pomuId, int64_t begin, int64_t end)
    {
        // One gacha per character with the id 10 + pomuId, so character 3 gets gacha 13 and the
        // line-ups of a test do not collide.
        GachaLineupMast row;
        row.pomuId = pomuId;
        GachaInfo::getInstance()->addGachaLineup(10 + pomuId, 1, begin, end, end, {row});
    }
};

TEST_F(EventBoostDialogsTest, APickGoesToTheGachaOnlyForAnUnownedCharacterARunningGachaDraws)
{
    ASSERT_NO_FATAL_FAILURE(loadEvent(1));
    // Character 1 is the one that meets both conditions, unowned and drawn by a running gacha.
    // Character 3 fails on ownership, character 4 on a gacha that starts a second after NOW.
    own(3, 1);
    lineup(1, NOW - 1000, NOW + 1000); // running, draws 1
    lineup(3, NOW - 1000, NOW + 1000); // running, draws 3 (owned)
    lineup(4, NOW + 1000, NOW + 2000); // not yet
    // `code` is the result the dialog closes with: 255 leads to the gacha, 254 to the book.
    struct Case
    {
        const char* slot;
        const char* button;
        int pomuId;
        int code;
    };
    // Characters take their places by dispOrder: the first three are the main ones, so character 4
    // stands in the first limited place. Ownership chooses between the gained and the ungained
    // part of a place.
    const Case cases[] = {
        {"pomu_main_ungained_1", "button_pmlist_main", 1, 255},
        {"pomu_main_gained_3", "button_pmlist_main", 3, 254},
        {"pomu_limited_ungained_1", "button_pmlist_limited", 4, 254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // A pick closes the dialog, so each case opens a new one with its own list. Comparing the
        // whole list also catches a second result code.
        std::vector<int> codes;
        auto* boost = open(EventBoostDialog::createWithEventId("ev"), &codes);
        ASSERT_NE(boost, nullptr);
        AnimationPlayer* slot = nested(layout(boost), c.slot);
        ASSERT_TRUE(visible(layout(boost), c.slot));
        tap(slot, c.button);
        ASSERT_TRUE(waitClosed(boost));
        EXPECT_EQ(codes, std::vector<int>{c.code});
        EXPECT_EQ(PomuInfo::getInstance()->getEventBoostPomuId(), c.pomuId);
    }
}

TEST_F(EventBoostDialogsTest, TheRateGivesTheBadgeAndTheScoreGoesIntoThePartOfItsRateAndDigits)
{
    // Five days in is the latter half. In the first half the second main character is hidden, and
    // its slot could not be checked.
    ASSERT_NO_FATAL_FAILURE(loadEvent(5));
    own(1, 1);
    own(2, 1);
    own(3, 1);
    own(4, 1);
    auto* boost = open(EventBoostDialog::createWithEventId("ev"));
    ASSERT_NE(boost, nullptr);
    struct Case
    {
        const char* slot;
        const char* badge;
        const char* scorePart;
        int score;
    };
    // The rate chooses the badge and the family of score parts, with 200 as "double"; the digits
    // choose the part within it, so 999 uses the plain 120 part and 1234 a 4digit one. The number
    // is the base score, not multiplied by the rate: 1234 at 150 shows 1234, not 1851.
    const Case cases[] = {
        {"pomu_main_gained_1", "badge_score_150", "num_pomu_score_150_4digit", 1234},
        {"pomu_main_gained_2", "badge_score_double", "num_pomu_score_double", 80},
        {"pomu_main_gained_3", "badge_score_120", "num_pomu_score_120", 999},
        {"pomu_limited_gained_1", "badge_score_160", "num_pomu_score_160_4digit", 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        AnimationPlayer* slot = nested(layout(boost), c.slot);
        ASSERT_NE(slot, nullptr);
        for (const char* badge : {"badge_score_120", "badge_score_150", "badge_score_160", "badge_score_double"})
            EXPECT_EQ(visible(slot, badge), std::string(badge) == c.badge) << badge;
        // Going through all nine parts makes a case fail when a second score is left visible
        // beside the right one. The part without a rate has to be hidden as well.
        for (const char* part : {"num_pomu_score", "num_pomu_score_120", "num_pomu_score_150", "num_pomu_score_160",
                                 "num_pomu_score_double", "num_pomu_score_120_4digit", "num_pomu_score_150_4digit",
                                 "num_pomu_score_160_4digit", "num_pomu_score_double_4digit"})
            EXPECT_EQ(visible(slot, part), std::string(part) == c.scorePart) << part;
        EXPECT_EQ(number(slot, c.scorePart), c.score);
    }
    pomutest::answerDialog(boost, E_RESULT_OK);
}

TEST_F(EventBoostDialogsTest, TheLayoutFollowsTheTenthSlotAndTheHalfAndTheFirstHalfHidesTheSecondMainCharacter)
{
    struct Case
    {
        const char* what;
        int daysAgo;
        bool tenth;
        const char* layoutName;
        bool secondShown;
        std::vector<int> explained;
    };
    // The ten-slot case stands last because its master data is not set back within the loop; a
    // nine-slot case after it would still find a tenth slot.
    const Case cases[] = {
        {"first half, nine slots", 1, false, "dlg_e_boost_first_first_time", false, {1, 3}},
        {"latter half, nine slots", 5, false, "dlg_e_boost_latter_first_time", true, {1, 2, 3}},
        {"first half, ten slots", 1, true, "dlg_e_boost_first", false, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Moves character 4 from place 4 to place 10. The 13 is the length of "dispOrder":4 with
        // its quotes, a text that occurs once in the tables. With the tenth place filled, the
        // layout name loses its "_first_time" ending.
        if (c.tenth)
            loadMaster(std::string(BOOST_TABLES).replace(std::string(BOOST_TABLES).find("\"dispOrder\":4"), 13,
                                                         "\"dispOrder\":10"));
        ASSERT_NO_FATAL_FAILURE(loadEvent(c.daysAgo));
        auto* boost = open(EventBoostDialog::createWithEventId("ev"));
        ASSERT_NE(boost, nullptr);
        EXPECT_EQ(boost->getLayoutName(), c.layoutName);
        EXPECT_EQ(visible(layout(boost), "pomu_main_ungained_2"), c.secondShown);
        tap(layout(boost), "button_event_boost");
        // Set by the predicate below, since the help may take some frames to come up after the
        // tap.
        EventBoostTutorialDialog* help = nullptr;
        ASSERT_TRUE(pomutest::stepUntil(
            [&] { return (help = pomutest::frontDialog<EventBoostTutorialDialog>(boost)) != nullptr; }, "the help"));
        AnimationPlayer* page = help->getContent();
        ASSERT_NE(page, nullptr);
        // The page has one set of parts for two characters and another for three. With {1, 3}
        // explained, boost_2_1 and boost_2_2 are visible and the three boost_3 parts are hidden.
        // Character 4, a limited one, is not explained in any of the cases.
        const int group = c.explained.size() >= 3 ? 3 : 2;
        for (const auto& [g, places] : {std::pair<int, int>{2, 2}, {3, 3}})
            for (int k = 1; k <= places; ++k) {
                const std::string part = "boost_" + std::to_string(g) + "_" + std::to_string(k);
                EXPECT_EQ(visible(page, part), g == group && k <= static_cast<int>(c.explained.size())) << part;
            }
        EXPECT_EQ(label(nested(page, "boost_" + std::to_string(group) + "_1"), "ui_systemfont_pomupomu_name"), "One");
        EXPECT_TRUE(visible(page, "boost_next"));
        EXPECT_EQ(label(nested(page, "boost_next"), "ui_systemfont_pomupomu_name"), "Two")
            << "the second main character is the next one, shown or not";
        // The help lies over the notice, so it is answered first. Both are closed before the next
        // case loads its data.
        pomutest::answerDialog(help, E_RESULT_CANCEL);
        pomutest::answerDialog(boost, E_RESULT_OK);
    }
}

} // namespace
} // namespace dialogtest
