/*
 * Checks the tracking consent from both ends: the dialog built directly for a first and a repeated
 * ask, and the CommonUtil entry point, which on this platform calls the completion without showing
 * a dialog.
 */
#include "WndFixture.h"

#include "Core/CommonUtil.h"
#include "UI/TrackingCheckDialog.h"

#include <string>
#include <vector>

namespace uitest {
namespace {

// The consent dialog's layouts beside the system dialogs of the menu file.
class TrackingCheckDialogTest : public WndFixture
{
  protected:
    // The base set-up writes a project to this same path, so it has to run first for the layouts
    // written here to be the ones found.
    void SetUp() override
    {
        WndFixture::SetUp();
        pomutest::writeUiProject(
            "ui/ui_menu_main.ssbp",
            {pomutest::UiPack(
                 "anm_dlg_tacking",
                 {UiPart("dlg_tracking_dlg_tracking_1", "instance", 0, 0, 0, 0, "tracking/first"),
                  UiPart("dlg_tracking_dlg_tracking_2", "instance", 0, 0, 0, 0, "tracking/again")},
                 {pomutest::UiAnime("dlg_tracking"), pomutest::UiAnime("dlg_tracking_2")}),
             pomutest::UiPack("tracking", {UiPart("button_common_next", "button", 0, -200)},
                              {pomutest::UiAnime("first"), pomutest::UiAnime("again")})});
    }
};

TEST_F(TrackingCheckDialogTest, EachAskHasItsMotionAndItsNextButtonGoesOn)
{
    for (bool firstTime : {true, false}) {
        SCOPED_TRACE(firstTime);
        TrackingCheckDialog* dialog = TrackingCheckDialog::createWithFirstFlg(firstTime);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->isFirstTime(), firstTime);
        EXPECT_EQ(dialog->getAnimationName(),
                  std::string("anm_dlg_tacking/") + (firstTime ? "dlg_tracking" : "dlg_tracking_2"));
        std::vector<int> codes;
        BaseDialog::openDialog(
            dialog, [&codes](EResultCode code) { codes.push_back(code); }, 0);
        settle(dialog);
        // The Next button sits in a nested player, and each motion has its own part for it, so the
        // tap must go to the nested player and not to the main one.
        AnimationPlayer* layout = dialog->getMainPlayer()->playerOfPart(
            firstTime ? "dlg_tracking_dlg_tracking_1" : "dlg_tracking_dlg_tracking_2");
        tap(layout, "button_common_next");
        ASSERT_TRUE(et::runUntil([&] { return !codes.empty(); }, 60, "closed"));
        // Comparing the whole list also catches a callback that came more than once by now.
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
    }
}

TEST_F(TrackingCheckDialogTest, ThisPlatformHasTrackingDecidedSoTheConsentGoesOnAtOnce)
{
    TestWnd* wnd = openWindow();
    const size_t children = wnd->getChildren().size();
    int completions = 0;
    CommonUtil::openTrackingCheckDialog(wnd, [&completions] { ++completions; });
    // No frame is stepped before this check, so the completion has to run inside the call itself.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(wnd->getChildren().size(), children) << "no dialog";
    // A null parent is accepted here as well, and the completion still has to run, taking the
    // count from 1 to 2.
    CommonUtil::openTrackingCheckDialog(nullptr, [&completions] { ++completions; });
    EXPECT_EQ(completions, 2);
}

} // namespace
} // namespace uitest
