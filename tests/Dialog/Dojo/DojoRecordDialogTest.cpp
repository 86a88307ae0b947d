// The dojo certificates and the past certificates over the dojo map, from the dojo info reply of the local
// game server: the certificate's parts by rank, its round, the picture file, the gallery copy that cannot
// start, the name-card share, and the list that shows the same order at every opening while the holder's
// list stays as the reply gave it.

#include "Dialog/Dojo/DojoRecordDialog.h"
#include "Dialog/Dojo/DojoRecordlistDialog.h"
#include "Dialog/Dojo/PastDojoRankingDialog.h"

#include "Core/EventManager.h"
#include "Data/DojoRecordData.h"
#include "UI/CommonDialog.h"
#include "Wnd/Dojo/DojoFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace dojotest;

// The four records have ranks 2, 5, 3 and 5 with times 100, 50, 200 and 10. So dojo3 is the
// newest, dojo2 and dojo7 tie for the best rank, and the reply's order matches neither sorting.
class DojoRecordDialogTest : public DojoTest
{
  protected:
    void SetUp() override
    {
        DojoTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startDojo());
        // Two records share the best rank; the newest is neither of them.
        ASSERT_NO_FATAL_FAILURE(replyDojoInfo(R"({"dojoLevel":3,"dojoLevelRecordList":[)" + recordRow("dojo1", 2, 100) +
                                              "," + recordRow("dojo2", 5, 50) + "," + recordRow("dojo3", 3, 200) +
                                              "," + recordRow("dojo7", 5, 10) + "]}"));
        // The dojo is opened after the reply, so the records are already in the holder when a test
        // begins.
        ASSERT_NE(openDojo(), nullptr);
    }

    // Gives the event ids in the holder's own order, so comparing them before and after a dialog
    // reveals a list that was sorted in place.
    static std::vector<std::string> held()
    {
        std::vector<std::string> out;
        for (const auto& record : DojoInfo::getInstance()->getDojoRecordList())
            out.push_back(record->getEventId());
        return out;
    }

    /// The rank a certificate shows: 1 with the first-rank text, else its number.
    static int rankOf(AnimationPlayer* card)
    {
        // Rank 1 counts only while the text is shown and the number hidden. With both drawn the
        // number is returned, so a leftover digit makes the comparison fail.
        if (visible(card, "ui_dojo_txt_rank-first-jp") && !visible(card, "num_set_dojo_rank"))
            return 1;
        return number(card, "num_set_dojo_rank");
    }
};

TEST_F(DojoRecordDialogTest, ACertificateShowsItsRankBeltStampFrameAndRound)
{
    struct Case
    {
        int rank;
        std::string eventId;
        std::string belt;
        std::string certificate;
        std::string stamp;
        std::string round;
    };
    // The numbering differs between the parts: rank 1 has belt 02 but certificate and stamp 01,
    // and rank 92 has belt 09 with certificate and stamp 10. The event "gone" has no event row,
    // and its round falls back to season 1.
    const Case cases[] = {
        {1, DOJO_EVENT, "ui_dojo_belt_02", "certificate_01", "dojo_certificate_stamp_01", "season 7"},
        {45, DOJO_EVENT, "ui_dojo_belt_04", "certificate_05", "dojo_certificate_stamp_05", "season 7"},
        {92, "gone", "ui_dojo_belt_09", "certificate_10", "dojo_certificate_stamp_10", "season 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        DojoRecordData record;
        record.set(c.eventId, c.rank, "my name", 2, 1, 0, 100);
        const std::string picture = dir.file(DojoRecordDialog::IMAGE_FILE);
        // The file left by the pass before is removed first; otherwise its presence after opening
        // would not show that this dialog wrote it.
        std::filesystem::remove(picture);
        DojoRecordDialog* dialog = show(DojoRecordDialog::createWithData(&record));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(std::filesystem::exists(picture)) << "the picture is written anew";
        // The certificate's parts are read from the layout, while the buttons around it belong to
        // the main player.
        AnimationPlayer* card = dialog->getLayout();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(rankOf(card), c.rank);
        EXPECT_TRUE(visible(card, "ui_dojo_txt_unit"));
        EXPECT_FALSE(visible(card, "ui_usericon_dummy"));
        EXPECT_EQ(cellName(card, "ui_dojo_belt"), c.belt);
        EXPECT_EQ(cellName(card, "certificate_1"), c.certificate);
        EXPECT_EQ(cellName(card, "dojo_certificate_stamp_1"), c.stamp);
        EXPECT_EQ(label(card, "systemfont_round"), c.round);
        EXPECT_EQ(label(card, "systemfont_name"), "my name");
        EXPECT_FALSE(visible(dialog->getMainPlayer(), "button_share_twitter")) << "no short-message share";
        // The dialog is closed within the pass, before the local record it was created from goes
        // out of scope.
        answer(dialog, E_RESULT_CANCEL);
    }
    // Without a record no dialog is made, so a caller has to expect null.
    EXPECT_EQ(DojoRecordDialog::createWithData(nullptr), nullptr);
}

TEST_F(DojoRecordDialogTest, AGalleryCopyThatCannotStartShowsTheSaveErrorAndAPostReportsTheNameCard)
{
    DojoRecordData record;
    record.set(DOJO_EVENT, 4, "me", 2, 1, 0, 100);
    DojoRecordDialog* dialog = show(DojoRecordDialog::createWithData(&record));
    ASSERT_NE(dialog, nullptr);
    // The gallery copy cannot start in this environment, so the tap leads straight to the error
    // message.
    tap(dialog->getMainPlayer(), "button_rendition_save_img_1");
    CommonDialog* error = message();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getMessage(), getLocalizedString("LS_MSG_PROFILE_SAVE_IMAGE_ERROR"));
    EXPECT_EQ(error->getTitle(), getLocalizedString("LS_TEXT_PROFILE_SAVE_IMAGE_ERROR"));
    EXPECT_EQ(error->getType(), CommonDialog::TYPE_CLOSE);
    // Checked while the error is still up: the failed copy must not leave the certificate locked
    // against further taps.
    EXPECT_TRUE(dialog->isTapable());
    error->close(E_RESULT_OK);
    // The message has to be gone before the share results are sent, so that the two parts of the
    // test do not mix.
    ASSERT_TRUE(stepUntil([this] { return message() == nullptr; }));

    // A failed post comes first and must send nothing. Waiting until idle matters, since an empty
    // list read too early would pass even with a request on its way.
    EventManager::dispatch_SNS_ResultEvent(false);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_TRUE(bodies("/mission/beginner/shareNameCard").empty());
    // The second round shows that the report is not limited to one per dialog: the recorded
    // requests grow to 1 and then to 2.
    for (int post = 1; post <= 2; ++post) {
        EventManager::dispatch_SNS_ResultEvent(true);
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(bodies("/mission/beginner/shareNameCard").size(), static_cast<size_t>(post));
    }
}

TEST_F(DojoRecordDialogTest, ThePastCertificatesListTheSameOrderAtEveryOpeningAndLeaveTheHoldersListAsItWas)
{
    // The reply's order is checked before the first opening, so a later difference can be put down
    // to the dialog.
    const std::vector<std::string> replied = {"dojo1", "dojo2", "dojo3", "dojo7"};
    ASSERT_EQ(held(), replied);
    // A list sorted in place, or one whose ties fall differently the next time, would show up at
    // the second opening.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        DojoRecordlistDialog* dialog = show(DojoRecordlistDialog::create());
        ASSERT_NE(dialog, nullptr);
        std::vector<std::string> rows;
        for (const DojoRecordData& record : dialog->getRecords())
            rows.push_back(record.getEventId());
        // Rank decides first and the newer time breaks a tie: dojo2 (5, time 50), dojo7 (5, time
        // 10), dojo3 (3), dojo1 (2).
        EXPECT_EQ(rows, (std::vector<std::string>{"dojo2", "dojo7", "dojo3", "dojo1"})) << "highest rank first";
        EXPECT_EQ(held(), replied);
        AnimationPlayer* first = UiListBaseDialog::getDataSourcePlayer(dialog->getList()->cellAtIndex(0));
        EXPECT_EQ(label(first, "systemfont_dojo-rank"), "5段");
        EXPECT_EQ(label(first, "systemfont_season"), "season 1") << "a season whose event row is gone";

        AnimationPlayer* panel = dialog->getMainPlayer();
        // The newest is found by time and not by position: dojo3 has time 200, although dojo7 is
        // the last in the reply.
        EXPECT_EQ(rankOf(nested(panel, "certificate_last")), 3) << "the newest";
        EXPECT_EQ(rankOf(nested(panel, "certificate_best")), 5);
        // The button names the season before the running one, which is season 7.
        EXPECT_EQ(label(nested(panel, "button_footer_dojorank_past"), "systemfont_round"), "season 6");
        tap(panel, "button_dummy_certificate_1");
        DojoRecordDialog* latest = nullptr;
        // The lambda stores the dialog it finds while it polls, so once the wait succeeds the
        // pointer is set for the checks after it.
        ASSERT_TRUE(stepUntil([&] { return (latest = front<DojoRecordDialog>(dialog)) != nullptr; }));
        EXPECT_EQ(latest->getRecordEventId(), "dojo3");
        answer(latest, E_RESULT_CANCEL);
        // The list must accept taps again after the certificate closes, or the next tap could be
        // lost.
        ASSERT_TRUE(stepUntil([dialog] { return dialog->isTapable(); }));
        tap(panel, "button_footer_dojorank_past");
        PastDojoRankingDialog* past = nullptr;
        ASSERT_TRUE(stepUntil([&] { return (past = front<PastDojoRankingDialog>(dialog)) != nullptr; }));
        answer(past, E_RESULT_CANCEL);
        // The list is closed too, so the second pass builds a new one instead of looking at this
        // one again.
        answer(dialog, E_RESULT_CANCEL);
    }
}

TEST_F(DojoRecordDialogTest, WithoutADojoEventThePreviousRankingButtonIsHidden)
{
    // An empty event list takes away the dojo event that the fixture had set, while the records
    // stay in the holder.
    ASSERT_NO_FATAL_FAILURE(replyPlayerEventInfo(R"({"eventList":[]})"));
    DojoRecordlistDialog* dialog = show(DojoRecordlistDialog::create());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "button_footer_dojorank_past"));
    // The player inside the hidden button can still be reached, and its round must stay empty
    // rather than name a wrong season.
    EXPECT_EQ(label(nested(dialog->getMainPlayer(), "button_footer_dojorank_past"), "systemfont_round"), "");
}

} // namespace
