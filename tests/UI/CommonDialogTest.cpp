/*
 * Checks which layout the message dialog picks, where its text lands and which code its buttons
 * answer with. The tests show a dialog through CommonDialog's static functions and then fetch it
 * from the dialog layer by its node name. linesOf() builds numbered text and labelIn() reads the
 * labels back, so a line that lands in the wrong place shows by its number. A dialog has to leave
 * the layer before the next one is shown, or the lookup by name could find the old one.
 */
#include "WndFixture.h"

#include "UI/CommonDialog.h"
#include "engine/Label.h"

#include <string>

namespace uitest {
namespace {

using CommonDialogTest = WndFixture;

std::string linesOf(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += (i > 1 ? "\n" : "") + ("line " + std::to_string(i));
    return text;
}

/// The label the dialog put into a part of its text player, or null.
engine::Label* labelIn(AnimationPlayer* player, const std::string& part)
{
    // A null player and an unknown part both end in null, so callers can pass on a failed lookup
    // and check just the label.
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    if (!sprite)
        return nullptr;
    for (engine::Node* child : sprite->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            return label;
    return nullptr;
}

TEST_F(CommonDialogTest, TheLayoutFollowsTheTypeAndTheLineCount)
{
    struct Case
    {
        CommonDialog::TYPE type;
        int lines;
        const char* layout;
        const char* textPart;
    };
    // The limit lies between 3 and 4 lines: up to 3 the xs layout is used, from 4 the s layout.
    // The last digit follows the type, with 1 for close, 2 for OK and cancel, and 3 for setting.
    // The setting type uses the s layout even for one line. The text part depends on the size
    // alone, so close and OK/cancel share it.
    const Case cases[] = {
        {CommonDialog::TYPE_CLOSE, 3, "dlg_system_xs_1", "dlg_system_dlg_system_xs_1"},
        {CommonDialog::TYPE_CLOSE, 4, "dlg_system_s_1", "dlg_system_dlg_system_s_1"},
        {CommonDialog::TYPE_OK_CANCEL, 3, "dlg_system_xs_2", "dlg_system_dlg_system_xs_1"},
        {CommonDialog::TYPE_OK_CANCEL, 4, "dlg_system_s_2", "dlg_system_dlg_system_s_1"},
        {CommonDialog::TYPE_SETTING, 1, "dlg_system_s_3", "dlg_system_dlg_system_s_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        CommonDialog::showMessageDialog(linesOf(c.lines), "Title", c.type, nullptr);
        auto* dialog = dynamic_cast<CommonDialog*>(dialogLayer->getChildByName(CommonDialog::NODE_NAME));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLocalZOrder(), 0);
        EXPECT_EQ(dialog->getLines().size(), static_cast<size_t>(c.lines));
        EXPECT_EQ(dialog->getAnimationName(), std::string("anm_dlg_system/") + c.layout);
        // The texts sit in a player nested in a part of the main player, so the labels must be
        // looked up in that inner player.
        AnimationPlayer* text = dialog->getMainPlayer()->playerOfPart(c.textPart);
        engine::Label* title = labelIn(text, "systemfont_title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), "Title");
        EXPECT_FLOAT_EQ(title->getSystemFontSize(), 30);
        EXPECT_EQ(title->getTextColor(), engine::Color4B(150, 80, 20, 255));
        engine::Label* first = labelIn(text, "systemfont_7");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getString(), "line 1");
        EXPECT_EQ(first->getTextColor(), engine::Color4B(124, 97, 74, 255));
        // No button is tapped here, so the dialog is removed by hand before the next case looks
        // one up by name.
        dialog->removeFromParent();
    }
}

TEST_F(CommonDialogTest, OnlyTheFirstSixLinesShow)
{
    CommonDialog::showMessageDialog(linesOf(8), "T", CommonDialog::TYPE_CLOSE, nullptr);
    auto* dialog = dynamic_cast<CommonDialog*>(dialogLayer->getChildByName(CommonDialog::NODE_NAME));
    ASSERT_NE(dialog, nullptr);
    AnimationPlayer* text = dialog->getMainPlayer()->playerOfPart("dlg_system_dlg_system_s_1");
    for (int i = 7; i <= 12; ++i) {
        engine::Label* line = labelIn(text, "systemfont_" + std::to_string(i));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getString(), "line " + std::to_string(i - 6));
    }
}

TEST_F(CommonDialogTest, EachButtonAnswersWithItsCode)
{
    struct Case
    {
        CommonDialog::TYPE type;
        const char* button;
        int code;
    };
    const Case cases[] = {{CommonDialog::TYPE_CLOSE, "button_common_close", 0},
                          {CommonDialog::TYPE_OK_CANCEL, "button_common_ok", 0},
                          {CommonDialog::TYPE_OK_CANCEL, "button_common_cancel", 1},
                          {CommonDialog::TYPE_SETTING, "button_common_setting", 0},
                          {CommonDialog::TYPE_SETTING, "button_common_cancel", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        std::vector<int> codes;
        CommonDialog::showMessageDialog("message", "title", c.type,
                                        [&](EResultCode code) { codes.push_back(code); });
        auto* dialog = dynamic_cast<CommonDialog*>(dialogLayer->getChildByName(CommonDialog::NODE_NAME));
        ASSERT_NE(dialog, nullptr);
        settle(dialog);
        tap(dialog->getMainPlayer(), c.button);
        // The second tap falls while the dialog is closing and must not add a second code.
        tap(dialog->getMainPlayer(), c.button);
        ASSERT_TRUE(et::runUntil([&] { return !codes.empty(); }, 60, "the dialog answered"));
        // Leaves time for a repeated answer to arrive and for the dialog to leave the layer.
        et::stepFrames(10);
        EXPECT_EQ(codes, std::vector<int>{c.code});
        EXPECT_EQ(dialogLayer->getChildByName(CommonDialog::NODE_NAME), nullptr);
    }
}

TEST_F(CommonDialogTest, AnErrorMessageLeadsToTheTitleAfterItsCloseButton)
{
    // The counter belongs to a singleton and may already have been raised, so the test compares
    // with its value at the start.
    const int before = GameManager::getInstance()->getGoToTitleCount();
    CommonDialog::showErrorMessage("broken", "error");
    auto* dialog = dynamic_cast<CommonDialog*>(dialogLayer->getChildByName(CommonDialog::NODE_NAME));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getType(), CommonDialog::TYPE_CLOSE);
    settle(dialog);
    // Showing the error does not lead to the title yet; the close button does, and exactly once.
    EXPECT_EQ(GameManager::getInstance()->getGoToTitleCount(), before);
    tap(dialog->getMainPlayer(), "button_common_close");
    ASSERT_TRUE(et::runUntil([&] { return GameManager::getInstance()->getGoToTitleCount() > before; }, 60, "title"));
    EXPECT_EQ(GameManager::getInstance()->getGoToTitleCount(), before + 1);
}

} // namespace
} // namespace uitest
