// The name entry of the opening tutorial against the local game server: typed names and the terms box
// through the dialog's own box and buttons, and a name the server refuses.

#include "Dialog/FriendDataFixture.h"

#include "Core/LocalizedManager.h"
#include "Core/UserDefaultKey.h"
#include "Dialog/Profile/ProfileSetUserNameDialog.h"

#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/UserDefault.h"
#include "engine/ui/EditBox.h"

#include <cctype>


namespace dialogtest {
namespace {

// The skip flag lives in the user defaults, which outlast a single test, so it is cleared both
// before and after each one.
class ProfileSetUserNameDialogTest : public FriendDataTest
{
  protected:
    void SetUp() override
    {
        FriendDataTest::SetUp();
        engine::UserDefault::getInstance()->setBoolForKey("TutorialSkipAll", false);
        // With no name at the start, a name found later must have come through the dialog.
        me()->setUserName("");
    }
    void TearDown() override
    {
        engine::UserDefault::getInstance()->setBoolForKey("TutorialSkipAll", false);
        FriendDataTest::TearDown();
    }
    // Typing does not finish the entry: the tests that send a name tap the OK button after it.
    static void type(ProfileSetUserNameDialog* dialog, const std::string& text)
    {
        engine::ui::EditBox* box = dialog->getNameBox();
        ASSERT_NE(box, nullptr);
        box->openKeyboard();
        box->setText(text);
        box->simulateReturn();
    }
};

TEST_F(ProfileSetUserNameDialogTest, ATypedNameIsSentTrimmedOnlyWhenItFitsAndTheTermsAreAgreed)
{
    struct Case
    {
        std::string typed;
        bool agreed;
        /// The name sent, or the message key shown.
        std::string sent;
        // Null means the name goes through; otherwise it is the key of the message expected in its
        // place.
        const char* message;
    };
    // The order of the checks shows in the table. Trimming comes first, as " 12345678 " has ten
    // characters but passes with eight. Characters are counted, not bytes, as eight kana take 24
    // bytes and still pass. Length comes before the terms: "123456789" without agreement gets the
    // length message.
    const Case cases[] = {
        {"  Pomu\t", true, "Pomu", nullptr},
        {"\u3000Pomu\u3000", true, "Pomu", nullptr},
        {"ぽむぽむぽむぽむ", true, "ぽむぽむぽむぽむ", nullptr},
        {" 12345678 ", true, "12345678", nullptr},
        {"", true, "", "LS_MSG_PLEASE_ENTER_NICKNAME"},
        {"\u3000\u3000", true, "", "LS_MSG_PLEASE_ENTER_NICKNAME"},
        {"ぽむぽむぽむぽむぽ", true, "", "LS_MSG_MAX_NICKNAME_SIZE"},
        {"123456789", false, "", "LS_MSG_MAX_NICKNAME_SIZE"},
        {"Pomu", false, "", "LS_MSG_PLEASE_AGREE_TO_TERMS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + (c.agreed ? " agreed" : ""));
        server.clearRecords();
        server.on("/player/setUserName", pomuserver::Reply(R"({"userName":")" + c.sent + R"("})"));
        std::vector<int> codes;
        ProfileSetUserNameDialog* dialog = open(ProfileSetUserNameDialog::create(), &codes);
        ASSERT_NE(dialog, nullptr);
        type(dialog, c.typed);
        // The terms box starts unticked in each new dialog, so one tap agrees.
        if (c.agreed)
            tap(dialog->getLayout(), "button_common_check_empty_1");
        EXPECT_EQ(dialog->isTermsAgreed(), c.agreed);
        tap(dialog->getMainPlayer(), "button_common_ok_1");
        ASSERT_TRUE(stepUntilIdle());
        if (c.message) {
            EXPECT_EQ(sent("/player/setUserName"), 0u);
            ASSERT_NE(message(), nullptr);
            EXPECT_EQ(message()->getMessage(), getLocalizedString(c.message));
            EXPECT_EQ(message()->getTitle(), getLocalizedString("LS_TEXT_NICKNAME"));
            EXPECT_TRUE(closeMessage());
            // The box keeps the text as typed, spaces included; trimming applies just to the name
            // that is checked and sent.
            EXPECT_EQ(dialog->getNameBox()->getText(), c.typed) << "the box keeps the text";
            EXPECT_TRUE(dialog->isTapable());
            // After a message the dialog stays open, so the test closes it and expects that Cancel
            // below. An accepted name closes it without help, with OK.
            dialog->close(E_RESULT_CANCEL);
        } else {
            EXPECT_EQ(lastBody("/player/setUserName")["userName"].GetString(), c.sent);
            EXPECT_EQ(me()->getUserName(), c.sent);
        }
        ASSERT_TRUE(waitClosed(dialog));
        EXPECT_EQ(codes, std::vector<int>{c.message ? E_RESULT_CANCEL : E_RESULT_OK});
    }
}

TEST_F(ProfileSetUserNameDialogTest, ARefusedNameIsToldAndTheDialogTakesTapsAgainWithTheOldName)
{
    me()->setUserName("Old");
    // The reply carries a name along with the error code; my name must still be "Old" afterwards.
    server.on("/player/setUserName", pomuserver::Reply(R"({"userName":"Bad"})", 90001));
    std::vector<int> codes;
    ProfileSetUserNameDialog* dialog = open(ProfileSetUserNameDialog::create(), &codes);
    type(dialog, "Bad");
    tap(dialog->getLayout(), "button_common_check_empty_1");
    tap(dialog->getMainPlayer(), "button_common_ok_1");
    ASSERT_TRUE(stepUntilIdle());
    ASSERT_NE(message(), nullptr);
    EXPECT_NE(message()->getMessage().find("6-90001"), std::string::npos) << message()->getMessage();
    // Taps stay blocked for as long as the refusal is on the screen and come back when it closes.
    EXPECT_FALSE(dialog->isTapable());
    EXPECT_TRUE(closeMessage());
    EXPECT_TRUE(dialog->isTapable());
    EXPECT_TRUE(codes.empty()) << "the dialog stays open";
    EXPECT_EQ(me()->getUserName(), "Old");
    EXPECT_FALSE(http()->isStopped());

    // Another name goes through.
    server.on("/player/setUserName", pomuserver::Reply(R"({"userName":"Good"})"));
    // The terms box is not tapped again: the agreement outlives the refusal, and a second tap
    // would take it back.
    type(dialog, "Good");
    tap(dialog->getMainPlayer(), "button_common_ok_1");
    ASSERT_TRUE(stepUntilIdle());
    ASSERT_TRUE(waitClosed(dialog));
    // A single code: the refused attempt must not have reported a result.
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
    EXPECT_EQ(me()->getUserName(), "Good");
}

TEST_F(ProfileSetUserNameDialogTest, AfterTheTutorialIsSkippedTheBoxHoldsARookieName)
{
    for (bool skipped : {false, true}) {
        SCOPED_TRACE(skipped);
        engine::UserDefault::getInstance()->setBoolForKey("TutorialSkipAll", skipped);
        // The seed is set before the dialog is made, because the name is already in the box when
        // it opens.
        engine::setRandomSeed(7);
        ProfileSetUserNameDialog* dialog = open(ProfileSetUserNameDialog::create());
        ASSERT_NE(dialog->getPlaceholder(), nullptr);
        // The hint gives way to the name: it is hidden when the box starts filled, though its text
        // is set in both cases.
        EXPECT_EQ(dialog->getPlaceholder()->isVisible(), !skipped);
        EXPECT_EQ(dialog->getPlaceholder()->getString(), getLocalizedString("LS_MSG_TAP_HERE_TO_ENTER"));
        const std::string name = dialog->getNameBox()->getText();
        if (skipped) {
            // "Rookie" and two digits.
            const auto digit = [&name](size_t at) { return std::isdigit(static_cast<unsigned char>(name[at])) != 0; };
            // The size is tested first, so positions 6 and 7 are read only when they exist, as in
            // "Rookie42".
            EXPECT_TRUE(name.size() == 8 && name.rfind("Rookie", 0) == 0 && digit(6) && digit(7)) << name;
        } else {
            EXPECT_EQ(name, "");
        }
        EXPECT_EQ(label(dialog->getLayout(), "systemfont_attention_1"),
                  getLocalizedString("LS_MSG_CAUTION_MAX_NICKNAME_SIZE"));
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

} // namespace
} // namespace dialogtest
