// The lottery result dialogs of a character: received outside the lottery, their motion by the
// character's kind, only their close button, and the close event of the new and rolling results; drawn,
// their buttons by single or ten draws and, for the box, by what the box has left; the skill gauge's fill.

#include "Dialog/Gacha/GachaResultActiveSkillDialog.h"
#include "Dialog/Gacha/GachaResultNewDialog.h"
#include "Dialog/Gacha/GachaResultRollingSkillDialog.h"

#include "App/GameManager.h"
#include "App/PlayerPomuData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/GachaInfo.h"
#include "Master/PomuSkillGrowthMast.h"
#include "Master/PomuSkillMast.h"
#include "UI/WndFixture.h"

#include "engine/RefPtr.h"

#include <string>
#include <vector>

namespace {

namespace et = engine::testing;
using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

// The button parts the tests look at. visibleButtons reports in this order, so the expected lists
// have to be written in the same order.
const char* const BUTTONS[] = {"button_common_ok_1", "button_pmlist_gacha_again_1", "button_common_close2_1",
                               "button_common_close2_2", "button_skip_all_skip_all_1"};

// Supplies two characters and a small UI project, so that the result dialogs can be created and
// their buttons inspected.
class GachaResultDialogTest : public uitest::WndFixture
{
  protected:
    // The base fixture is set up first, then the master data, then the UI project. The characters
    // differ in deliverFlag, and that decides the animation: character 1 with flag 2 gets the pomu
    // variants, character 2 with flag 1 the tapi variants.
    void SetUp() override
    {
        WndFixture::SetUp();
        rapidjson::Document master;
        master.Parse(R"({"masterVersion":"1","masterData":{"MastPomu":[
            {"pomuId":1,"pomuName":"Aki","deliverFlag":2},{"pomuId":2,"pomuName":"Bun","deliverFlag":1}]}})");
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
        std::vector<UiPart> buttons;
        for (const char* button : BUTTONS)
            buttons.emplace_back(button, "button", 0, 0);
        // Three result dialogs with two variants each: new, skill up and rolling up, as tapi and
        // as pomu.
        std::vector<UiAnime> animations;
        for (const char* name :
             {"gacha_new_tapi", "gacha_new_pomu", "gacha_after_skillup_tapi", "gacha_after_skillup_pomu",
              "gacha_after_rollingup_tapi", "gacha_after_rollingup_pomu"})
            animations.emplace_back(name);
        // The pack carries all the buttons from BUTTONS, so a button that a test finds hidden was
        // hidden by the dialog and is not simply absent from the layout.
        pomutest::writeUiProject("ui/ui_pmlist.ssbp", {UiPack("anm_gacha_after", buttons, animations)});
    }

    // Collects the names of the buttons left visible. The part sprite is used without a null
    // check, which works because SetUp builds the pack from the same BUTTONS array.
    static std::vector<std::string> visibleButtons(BaseDialog* dialog)
    {
        std::vector<std::string> shown;
        for (const char* button : BUTTONS)
            if (dialog->getMainPlayer()->getPartSprite(button)->isVisible())
                shown.push_back(button);
        return shown;
    }
};

// Results for characters received as a gift take just a character id; the kind has to come from
// the master data. The new and rolling results leave a single way out, whereas the active skill
// result still shows four buttons.
TEST_F(GachaResultDialogTest, GiftBoxResultsShowTheCharactersKindAndOnlyTheirWayOut)
{
    using Buttons = std::vector<std::string>;
    // Held: the dialogs outlive the frames in which the others open and close.
    engine::RefPtr<GachaResultNewDialog> pomu(GachaResultNewDialog::createWithPomuIdForGiftbox(1));
    ASSERT_NE(pomu, nullptr);
    EXPECT_EQ(pomu->getKind(), GachaResultDialog::KIND_POMU);
    EXPECT_EQ(pomu->getAnimationName(), "anm_gacha_after/gacha_new_pomu");
    EXPECT_EQ(visibleButtons(pomu), (Buttons{"button_common_close2_2"}));
    // Needs no RefPtr, unlike the dialogs opened below: it is read before any further frame runs.
    GachaResultNewDialog* tapi = GachaResultNewDialog::createWithPomuIdForGiftbox(2);
    ASSERT_NE(tapi, nullptr);
    EXPECT_EQ(tapi->getAnimationName(), "anm_gacha_after/gacha_new_tapi");

    GachaResultActiveSkillDialog* active = GachaResultActiveSkillDialog::createWithPomuIdForGiftbox(2);
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->getAnimationName(), "anm_gacha_after/gacha_after_skillup_tapi");
    EXPECT_EQ(visibleButtons(active), (Buttons{"button_common_ok_1", "button_pmlist_gacha_again_1",
                                               "button_common_close2_1", "button_common_close2_2"}))
        << "only the skip button goes";

    engine::RefPtr<GachaResultRollingSkillDialog> rolling(
        GachaResultRollingSkillDialog::createWithPomuIdForGiftbox(1));
    ASSERT_NE(rolling, nullptr);
    EXPECT_EQ(rolling->getAnimationName(), "anm_gacha_after/gacha_after_rollingup_pomu");
    EXPECT_EQ(visibleButtons(rolling), (Buttons{"button_common_close2_2"}));

    // Closing the new and rolling results tells the screens behind them.
    int closes = 0;
    // The listener adds to closes by reference, so the counter is declared before the manager and
    // outlives it.
    EventManager events;
    events.addListener(EventName::EVENT_CLOSE_DIALOG_GACHA_RESULT,
                       [&closes](engine::EventCustom*) { ++closes; });
    std::vector<int> codes;
    for (GachaResultDialog* dialog :
         {static_cast<GachaResultDialog*>(pomu.get()), static_cast<GachaResultDialog*>(rolling.get())}) {
        // The count before this dialog opens. Waiting for more than this makes the second round
        // wait for its own close instead of ending at once on the code left by the first.
        const size_t before = codes.size();
        BaseDialog::openDialog(
            dialog, [&codes](EResultCode code) { codes.push_back(code); }, 0);
        settle(dialog);
        tap(dialog->getMainPlayer(), "button_common_close2_2");
        ASSERT_TRUE(et::runUntil([&] { return codes.size() > before; }, 60, "closed"));
    }
    // One cancel code for each of the two dialogs, and one close event for each, so neither dialog
    // reports twice.
    EXPECT_EQ(codes, (std::vector<int>{E_RESULT_CANCEL, E_RESULT_CANCEL}));
    EXPECT_EQ(closes, 2);
}

// The last argument of createWithVariables tells a draw of ten from a single one. A single draw
// offers again and close; within ten draws the player gets next and skip instead.
TEST_F(GachaResultDialogTest, DrawnResultsOfferAgainAndCloseForOneDrawAndNextAndSkipForTen)
{
    using Buttons = std::vector<std::string>;
    PlayerPomuData record;
    record.pomuId = 1;
    engine::RefPtr<GachaResultNewDialog> single(
        GachaResultNewDialog::createWithVariables(GachaResultDialog::KIND_POMU, &record, false));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(visibleButtons(single), (Buttons{"button_pmlist_gacha_again_1", "button_common_close2_1"}));
    engine::RefPtr<GachaResultNewDialog> ofTen(
        GachaResultNewDialog::createWithVariables(GachaResultDialog::KIND_POMU, &record, true));
    ASSERT_NE(ofTen, nullptr);
    EXPECT_EQ(visibleButtons(ofTen), (Buttons{"button_common_ok_1", "button_skip_all_skip_all_1"}));
    // The new result needs the player's record of the character, and creation returns null without
    // one, so callers have to check the pointer.
    EXPECT_EQ(GachaResultNewDialog::createWithVariables(GachaResultDialog::KIND_POMU, nullptr, false),
              nullptr)
        << "no result of a character I do not have";

    engine::RefPtr<GachaResultRollingSkillDialog> rolling(
        GachaResultRollingSkillDialog::createWithVariables(GachaResultDialog::KIND_POMU, 1, 2, true));
    // The rolling result follows the same rule for ten draws as the new result does, although it
    // is created from numbers and not from a record.
    ASSERT_NE(rolling, nullptr);
    EXPECT_EQ(visibleButtons(rolling), (Buttons{"button_common_ok_1", "button_skip_all_skip_all_1"}));
}

TEST_F(GachaResultDialogTest, ABoxResultOffersDrawAgainOnlyWhileTheBoxHasASlotLeft)
{
    using Buttons = std::vector<std::string>;
    GachaInfo* gacha = GachaInfo::getInstance();
    // GachaInfo is a singleton, so rows of another box are dropped before this one is filled.
    gacha->clearBoxGachaDataList();
    gacha->setBoxGachaId(61);
    // Two slots, told apart by the second argument. The last argument is 1 for the first slot and
    // 0 for the second, which leaves the second one to draw.
    gacha->addBoxGachaData(61, 1, 1, 1);
    gacha->addBoxGachaData(61, 2, 2, 0);
    engine::RefPtr<GachaResultRollingSkillDialog> left(
        GachaResultRollingSkillDialog::createWithVariables(GachaResultDialog::KIND_BOX, 1, 2, false));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(visibleButtons(left),
              (Buttons{"button_common_ok_1", "button_pmlist_gacha_again_1", "button_common_close2_1"}));
    // Changes just the last value of slot 2 from 0 to 1. Now no slot is left, and the same create
    // call yields a different set of buttons.
    gacha->updateBoxGachaData(61, 2, 2, 1);
    engine::RefPtr<GachaResultRollingSkillDialog> soldOut(
        GachaResultRollingSkillDialog::createWithVariables(GachaResultDialog::KIND_BOX, 1, 2, false));
    ASSERT_NE(soldOut, nullptr);
    // Without a draw to offer, the close button changes too: button_common_close2_2 takes the
    // place of button_common_close2_1.
    EXPECT_EQ(visibleButtons(soldOut), (Buttons{"button_common_ok_1", "button_common_close2_2"}));
    // Puts the shared box state back to no box, so that later tests do not see box 61.
    gacha->clearBoxGachaDataList();
    gacha->setBoxGachaId(-1);
}

// The fill is the level's share of the span between two required levels: level 3 between 2 and 4
// gives (3 - 2) / (4 - 2) = 0.5. The span must be positive for that; with an equal, reversed or
// absent next row the gauge counts as full, which also avoids dividing by zero.
TEST_F(GachaResultDialogTest, TheSkillGaugeFillsBetweenItsRowsAndIsFullWhereTheyLeaveNoSpan)
{
    struct Case
    {
        int level;
        int beforeRequired;
        int nextRequired;
        bool hasNext;
        float fill;
    };
    const Case cases[] = {
        {3, 2, 4, true, 0.5f},  {2, 2, 4, true, 0.0f},
        {4, 2, 4, true, 1.0f},  {3, 3, 3, true, 1.0f}, // two rows at one required level
        {3, 2, 0, false, 1.0f},                        // no row after the previous one
        {1, 4, 2, true, 1.0f},                         // rows out of order
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GachaResultDialog::gaugeFill(c.level, c.beforeRequired, c.nextRequired, c.hasNext),
                        c.fill)
            << c.level << " between " << c.beforeRequired << " and " << c.nextRequired;
}

// Each line carries its text with the values filled in, plus pairs of start and length for the
// values that differ from the previous level. Positions start again at 0 on every line.
TEST_F(GachaResultDialogTest, TheSkillNoteMarksTheNumbersThatChangedFromThePreviousLevelInTheirLine)
{
    PomuSkillMast skill;
    skill.name = "Burst";
    // "é" takes two bytes: positions are counted in letters.
    skill.note = "Clears effect_val pieces\né probability% of the time, effect_val2 more";
    PomuSkillGrowthMast previous;
    previous.level = 1;
    previous.effectVal = 3;
    previous.probability = 40;
    previous.effectVal2 = 2;
    // Copied from the previous level so that effectVal2 stays at 2; the two values changed below
    // are the ones to be marked.
    PomuSkillGrowthMast row = previous;
    row.level = 2;
    row.effectVal = 5;
    row.probability = 60;

    const auto lines = GachaResultDialog::makeSkillNoteLines(&skill, &row, &previous);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Clears 5 pieces");
    // "Clears " is seven letters long, so the 5 starts at position 7 and has length 1.
    EXPECT_EQ(lines[0].changed, (std::vector<std::pair<int, int>>{{7, 1}}));
    // The placeholder effect_val is also the beginning of effect_val2. The longer name has to be
    // recognised as its own, or the line would end in "52 more" instead of "2 more".
    EXPECT_EQ(lines[1].text, "é 60% of the time, 2 more");
    // The 60 follows "é" and a space, so it starts at letter 2, though at byte 3.
    EXPECT_EQ(lines[1].changed, (std::vector<std::pair<int, int>>{{2, 2}}))
        << "the unchanged value stays plain";

    // Without a previous row the text is still filled in and split in two; only the marks are left
    // out.
    const auto first = GachaResultDialog::makeSkillNoteLines(&skill, &row, nullptr);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_TRUE(first[0].changed.empty() && first[1].changed.empty()) << "nothing to compare with";
}

} // namespace
