// The small map dialogs: each plays its own animation, and each of its buttons closes it with its code;
// the crafting stage dialog is the stage-start dialog in craft mode with its own layout.

#include "Dialog/Map/CraftStageInfoDialog.h"
#include "Dialog/Map/DownloadAddDialog.h"
#include "Dialog/Map/GetUnlockDialog.h"
#include "Dialog/Map/MapVideoDialog.h"
#include "Dialog/Map/PresentBaseDialog.h"
#include "Dialog/Map/SkipGetDialog.h"

#include "../Stage/StageDialogFixture.h"

#include <functional>
#include <map>

namespace {

using stagetest::StageDialogTest;
using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

// Writes small animation projects, opens each dialog on them, taps one button and compares the
// single close code that comes back. The fixture's writeFile builds a project on disk, loads it
// and then marks its animations so that parts no pack declares can still be looked up. The dialogs
// need their project loaded first, so each test writes its files before it creates a dialog. The
// first test runs a table of cases through one loop; the second checks the craft variant's mode,
// layout and file.
class MapDialogsTest : public StageDialogTest
{
  protected:
    /// A file whose animations make their parts on lookup, the layout parts named holding such players.
    void writeFile(const std::string& dataKey, const std::vector<std::pair<std::string, std::string>>& animations,
                   const std::vector<std::string>& layouts)
    {
        // Each layout is an instance part that plays "lenient/lenient", which is what gives
        // playerOfPart a nested player to return.
        std::vector<UiPart> parts;
        for (const std::string& layout : layouts)
            parts.emplace_back(layout, "instance", 0, 0, 0, 0, "lenient/lenient");
        // One pack per animation file, holding each of its motions.
        std::map<std::string, std::vector<UiAnime>> motions;
        // Motions that name the same pack are gathered under it: the five friend notices all name
        // "anm_dlg_friendask_s" and so end up as one pack with five motions.
        for (const auto& [pack, motion] : animations)
            motions[pack].emplace_back(motion);
        std::vector<UiPack> packs;
        // Every pack gets the full list of layout parts, whichever of its motions uses them.
        for (const auto& [pack, animes] : motions)
            packs.emplace_back(pack, parts, animes);
        // The target of the instance parts above; it has to be in the same project, as the layouts
        // refer to it by name.
        packs.emplace_back("lenient", std::vector<UiPart>{}, std::vector<UiAnime>{UiAnime("lenient")});
        const std::string path = dir.file("ui/" + dataKey + ".ssbp");
        pomutest::writeUiProject(path, packs);
        ss::ResourceManager* resources = ss::ResourceManager::getInstance();
        // The key is expected to be the file's name without its extension. A failed ASSERT leaves
        // this helper but not the calling test, which then goes on without the file.
        ASSERT_EQ(resources->addData(path), dataKey) << resources->getLastError();
        // The flag is set on the loaded project and not in the written file, so this has to follow
        // addData. Buttons such as "button_common_ok_1" are declared in no pack here and are found
        // through it.
        for (ss::AnimePack& pack : resources->getEntry(dataKey)->project->packs)
            for (ss::AnimationData& animation : pack.animations)
                animation.placeholder = true;
    }
};

TEST_F(MapDialogsTest, EachSmallDialogPlaysItsAnimationAndItsButtonsCloseWithTheirCodes)
{
    writeFile("ui_menu_main",
              {{"anm_dlg_download_add", "dlg_download_add"}, {"anm_dlg_maplock", "dlg_maplock_get"},
               {"anm_dlg_video", "dlg_video_item"}},
              {"dlg_download_add", "dlg_maplock_get", "dlg_video_dlg_video_item_1"});
    writeFile("ui_skip", {{"anm_dlg_skip_get", "dlg_skip_get"}}, {"dlg_skip_get"});
    // The friend notices share one file; the request notice's button part is spelt as its layout spells it.
    writeFile("ui_menu_friendask",
              {{"anm_dlg_friendask_s", "dlg_clover_request_done"}, {"anm_dlg_friendask_s", "dlg_clover_send_done_2"},
               {"anm_dlg_friendask_s", "dlg_clover_send_done_1"}, {"anm_dlg_friendask_s", "dlg_bridge_request_done"},
               {"anm_dlg_friendask_s", "dlg_bridge_send_done"}},
              {"dlg_clover_reuest_done", "dlg_clover_send_done_2", "dlg_clover_send_done_1", "dlg_bridge_request_done",
               "dlg_bridge_send_done"});
    struct Case
    {
        const char* what;
        // A function and not a dialog, so that each one is created in its own turn, just before it
        // is opened, and not while the table is built.
        std::function<BaseDialog*()> make;
        // Pack and motion joined by a slash, the form getPlayAnimeName gives back.
        std::string animation;
        const char* layout; // null: the button is on the dialog's own player
        const char* button;
        EResultCode code;
    };
    const Case cases[] = {
        {"download add", [] { return DownloadAddDialog::create(); }, "anm_dlg_download_add/dlg_download_add",
         "dlg_download_add", "button_common_ok_1", E_RESULT_OK},
        {"skip get", [] { return SkipGetDialog::create(); }, "anm_dlg_skip_get/dlg_skip_get", "dlg_skip_get",
         "button_common_ok_1", E_RESULT_OK},
        {"unlock get", [] { return GetUnlockDialog::create(); }, "anm_dlg_maplock/dlg_maplock_get",
         "dlg_maplock_get", "button_common_ok_2", E_RESULT_OK},
        {"video: watch", [] { return MapVideoDialog::create(); }, "anm_dlg_video/dlg_video_item",
         "dlg_video_dlg_video_item_1", "button_all_video_1", E_RESULT_OK},
        {"video: close", [] { return MapVideoDialog::create(); }, "anm_dlg_video/dlg_video_item", nullptr,
         "button_common_close", E_RESULT_CANCEL},
        {"clover request done", [] { return CloverRequestDoneDialog::create(); },
         "anm_dlg_friendask_s/dlg_clover_request_done", "dlg_clover_reuest_done", "button_common_ok_1", E_RESULT_OK},
        {"clover present done", [] { return CloverPresentDoneDialog::create(); },
         "anm_dlg_friendask_s/dlg_clover_send_done_2", "dlg_clover_send_done_2", "button_common_ok_1", E_RESULT_OK},
        {"clover reply done", [] { return CloverReplyDoneDialog::create(); },
         "anm_dlg_friendask_s/dlg_clover_send_done_1", "dlg_clover_send_done_1", "button_common_ok_1", E_RESULT_OK},
        {"unlock request done", [] { return MapUnlockRequestDoneDialog::create(); },
         "anm_dlg_friendask_s/dlg_bridge_request_done", "dlg_bridge_request_done", "button_common_ok_1", E_RESULT_OK},
        {"unlock reply done", [] { return MapUnlockReplyDoneDialog::create(); },
         "anm_dlg_friendask_s/dlg_bridge_send_done", "dlg_bridge_send_done", "button_common_ok_1", E_RESULT_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list gathers codes across the whole test, so without this the second case would
        // compare against two codes.
        codes.clear();
        BaseDialog* dialog = c.make();
        ASSERT_TRUE(open(dialog));
        AnimationPlayer* main = dialog->getMainPlayer();
        EXPECT_EQ(main->getPlayAnimeName(), c.animation);
        // The video dialog needs both branches: its watch button is on the nested layout
        // "dlg_video_dlg_video_item_1", its close button on the main player.
        AnimationPlayer* owner = c.layout ? main->playerOfPart(c.layout) : main;
        tap(owner, c.button);
        ASSERT_TRUE(waitClosed(dialog));
        // Comparing the whole list also catches a dialog that reports its close twice.
        EXPECT_EQ(codes, std::vector<EResultCode>{c.code});
    }
}

TEST_F(MapDialogsTest, TheCraftingStageDialogIsTheStageDialogInCraftModeWithItsOwnLayout)
{
    writeDialogProject("ui_menu_stage_04_craft", "anm_dlg_prepare_craft", {"dlg_prepare_craft"},
                       {"dlg_prepare_craft"});
    CraftStageInfoDialog* dialog = CraftStageInfoDialog::createWithStageId(1);
    ASSERT_TRUE(open(dialog));
    EXPECT_TRUE(dialog->isCraftMode());
    EXPECT_EQ(dialog->getStageId(), 1);
    EXPECT_EQ(dialog->getMainPlayer()->getPlayAnimeName(), "anm_dlg_prepare_craft/dlg_prepare_craft");
    // Compares pointers: the layout must be the very player nested in that part.
    EXPECT_EQ(dialog->getLayout(), dialog->getMainPlayer()->playerOfPart("dlg_prepare_craft"));
    dialog->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitClosed(dialog));
    // Looked up after the close, since the point is that closing does not unload the project.
    EXPECT_NE(ss::ResourceManager::getInstance()->getEntry("ui_menu_stage_04_craft"), nullptr)
        << "its file stays loaded";
}

} // namespace
