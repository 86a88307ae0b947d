/*
 * Checks the dialog that lists the map's event buttons as scrolling rows. Fixture code writes a
 * small layout project, then builds buttons that it owns and hands the dialog a pointer to a list
 * of raw pointers. One test compares each row's animation, cell size and position with a table,
 * and the other checks that a blocked touch and the close button both leave no selection. Button
 * callbacks record into a shared list, so the second test can see that no button ran its own
 * action.
 */
#include "Dialog/EventDialogFixture.h"

#include "Dialog/Event/EventListButtonDialog.h"
#include "UI/ListLayer.h"
#include "Wnd/Map/EventButtonInfo.h"
#include "support/UiProject.h"

#include "engine/RefPtr.h"

#include <memory>

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;
using Type = EventButtonInfo::EVENT_BUTTON_TYPE;

class EventListButtonDialogTest : public EventDialogTest
{
  protected:
    void SetUp() override
    {
        EventDialogTest::SetUp();
        pomutest::writeUiProject(
            "ui/ui_menu_main.ssbp",
            {UiPack("anm_more", {UiPart("more_1", "instance", 0, 0, 0, 0, "more_layout/main")}, {UiAnime("more")}),
             UiPack("more_layout",
                    {UiPart("anc_list_item", "null", -90, 650), UiPart("scroll_area", "null", 0, 0, 180, 1600),
                     UiPart("button_more_close", "button", 250, 600)},
                    {UiAnime("main")})});
    }
    /// A map's button of a kind; its tap counts into `taps`.
    void add(int type, int work = 0)
    {
        // The callback captures the fixture and the type by value, so a recorded entry still tells
        // which button ran after this call has returned.
        auto button = std::make_unique<EventButtonInfo>(static_cast<Type>(type), "ev" + std::to_string(type), 0, 0,
                                                        EventButtonInfo::END_DATE_OPEN, nullptr,
                                                        [this, type](AnimationPartSprite*) { taps.push_back(type); });
        button->setWork(work);
        buttons.push_back(button.get());
        owned.push_back(std::move(button));
    }

    // Owns the buttons, while `buttons` holds plain pointers to them. Growing this vector moves
    // only the unique_ptrs, so the pointers already handed out stay valid.
    std::vector<std::unique_ptr<EventButtonInfo>> owned;
    std::vector<EventButtonInfo*> buttons;
    std::vector<int> taps;
};

TEST_F(EventListButtonDialogTest, EachRowDrawsItsKindsAnimationInACellOfItsSizeAndTheReturnAndMoreButtonsAreNoRows)
{
    struct Row
    {
        int type;
        int work;
        const char* dataKey;
        const char* animation;
        float width;
        float height;
        float y;
    };
    // The heights add up to 1475, which fits in the 1600 high scroll area. Type 22 gets work 2
    // because its expected animation is the one ending in `_b`.
    const Row rows[] = {
        {1, 0, "ui_menu_main", "anm_button_beginner_rubysale/button_act_beginner_rubysale", 156, 175, 70},
        {11, 0, "ui_menu_main", "anm_button_fes/button_act_fes", 156, 210, 105},
        {12, 0, "ui_event_revival", "anm_button_event_revival/wait", 156, 175, 70},
        {14, 0, "ui_menu_craft_button", "anm_button_craft/button_act_craft", 156, 210, 105},
        {18, 0, "ui_menu_mission_daily_button", "anm_button_mission_daily_new/button_wait_mission_daily", 156, 175, 70},
        {22, 2, "ui_menu_gogo_pomupomu_button", "anm_button_gogo_pomupomu/button_wait_gogo_pomupomu_b", 156, 175, 70},
        {26, 0, "ui_menu_recommend_button", "anm_button_recommend/button_act_recommend", 180, 180, 70},
        {4, 0, "ui_menu_main", "anm_eventbutton/button_act", 156, 175, 70},
    };
    // Ten buttons go in but eight rows are expected: this one and the EVENT_LIST one after type 12
    // are left out. Placing that one mid-list also shows that later rows close up, keeping index i
    // equal to `rows[i]`.
    add(EventButtonInfo::RETURN);
    for (const Row& row : rows) {
        add(row.type, row.work);
        if (row.type == 12)
            add(EventButtonInfo::EVENT_LIST);
    }
    EventListButtonDialog* list = open(EventListButtonDialog::createWithEventButtonInfoList(&buttons));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(EventListButtonDialog::getRows().size(), std::size(rows));
    auto* table = dynamic_cast<ListLayer*>(list->getList());
    ASSERT_NE(table, nullptr);
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.type);
        EXPECT_EQ(EventListButtonDialog::getRows()[i]->getType(), row.type);
        AnimationPlayer* player = list->getDataSourcePlayer(static_cast<ssize_t>(i));
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->getPlayAnimeName(), row.animation);
        EXPECT_EQ(player->getDataKey(), row.dataKey);
        EXPECT_FLOAT_EQ(table->getCellSizeForIndex(static_cast<ssize_t>(i)).width, row.width);
        EXPECT_FLOAT_EQ(table->getCellSizeForIndex(static_cast<ssize_t>(i)).height, row.height);
        EXPECT_FLOAT_EQ(player->getPosition().x, 100);
        EXPECT_FLOAT_EQ(player->getPosition().y, row.y);
    }
}

TEST_F(EventListButtonDialogTest, ATouchWhileUntappableSelectsNothingAndTheCloseButtonLeavesNoPick)
{
    add(EventButtonInfo::MISSION_EVENT);
    std::vector<int> codes;
    EventListButtonDialog* list = open(EventListButtonDialog::createWithEventButtonInfoList(&buttons), &codes);
    ASSERT_NE(list, nullptr);
    // Keeps the dialog alive past its closing, since its selection is read again after waitClosed.
    engine::RefPtr<EventListButtonDialog> held(list);
    list->setTapable(false);
    tapRow(list, 0, "button_event_event_dummy_1");
    // Gives a wrongly accepted touch a few frames to take effect before the selection and the
    // closing state are checked.
    et::stepFrames(5);
    EXPECT_EQ(list->getSelectEventButtonInfo(), nullptr);
    EXPECT_FALSE(list->isClosing());
    list->setTapable(true);
    tap(nested(list->getMainPlayer(), "more_1"), "button_more_close");
    ASSERT_TRUE(waitClosed(list));
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
    EXPECT_EQ(list->getSelectEventButtonInfo(), nullptr);
    EXPECT_TRUE(taps.empty()) << "a row's own button runs nothing";
}

} // namespace
} // namespace dialogtest
