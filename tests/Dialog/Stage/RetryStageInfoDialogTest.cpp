#include "StageDialogFixture.h"

#include "Dialog/Stage/CraftRetryStageInfoDialog.h"
#include "Dialog/Stage/FestRetryStageInfoDialog.h"
#include "Dialog/Stage/RetryStageInfoDialog.h"
#include "Dialog/Stage/SugorokuRetryStageInfoDialog.h"
#include "Dialog/Stage/TrialRetryStageInfoDialog.h"

#include <functional>

namespace stagetest {
namespace {

class RetryStageInfoDialogTest : public StageDialogTest
{
  protected:
    void SetUp() override
    {
        StageDialogTest::SetUp();
        // A play of stage 2 is in progress on the normal map.
        manager->getStageInfo()->setStagePlaySeq(77);
        manager->getGameData()->gameStartInit(2);
        manager->getGameData()->setLastStageId(MapInfo::NORMAL, 2);
    }
    RetryStageInfoDialog* openRetry()
    {
        RetryStageInfoDialog* dialog = RetryStageInfoDialog::create();
        EXPECT_TRUE(open(dialog));
        return dialog;
    }
};

TEST_F(RetryStageInfoDialogTest, EveryVariantShowsThePlaysLastStageOfItsMapKindAsARestart)
{
    struct Case
    {
        MapInfo::EMapType map;
        std::function<StageInfoDialog*()> create;
        std::function<bool(StageInfoDialog*)> mode;
    };
    const std::vector<Case> cases = {
        {MapInfo::NORMAL, [] { return RetryStageInfoDialog::create(); },
         [](StageInfoDialog* d) { return !d->isFestMode() && !d->isCraftMode() && !d->isSugorokuMode(); }},
        {MapInfo::FEST, [] { return FestRetryStageInfoDialog::create(); },
         [](StageInfoDialog* d) { return d->isFestMode(); }},
        {MapInfo::CRAFT, [] { return CraftRetryStageInfoDialog::create(); },
         [](StageInfoDialog* d) { return d->isCraftMode(); }},
        {MapInfo::NORMAL, [] { return TrialRetryStageInfoDialog::create(); },
         [](StageInfoDialog* d) { return d->isTrialMode(); }},
        {MapInfo::SUGOROKU, [] { return SugorokuRetryStageInfoDialog::create(); },
         [](StageInfoDialog* d) { return d->isSugorokuMode(); }},
    };
    for (const Case& c : cases) {
        manager->getGameData()->setLastMapType(c.map);
        manager->getGameData()->setLastStageId(c.map, 3);
        engine::RefPtr<StageInfoDialog> dialog(c.create());
        ASSERT_NE(dialog.get(), nullptr) << c.map;
        EXPECT_EQ(dialog->getStageId(), 3) << c.map;
        EXPECT_TRUE(dialog->isSendResultRetry()) << c.map;
        EXPECT_TRUE(c.mode(dialog.get())) << c.map;
    }
}

TEST_F(RetryStageInfoDialogTest, ClosingInsideThePuzzleKeepsTheAnimationFilesThePuzzleUses)
{
    // Stage 1's second mission is gimmick 201: both dialogs load its file.
    pomutest::writeUiProject(dir.file("gi/gi_00201.ssbp"),
                             {pomutest::UiPack("gi_00201", {}, {pomutest::UiAnime("stand")})});
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    manager->getGameData()->setLastStageId(MapInfo::NORMAL, 1);

    RetryStageInfoDialog* retry = openRetry();
    ASSERT_NE(retry, nullptr);
    ASSERT_NE(resources->getEntry("gi_00201"), nullptr) << "the dialog shows the mission's gimmick";
    answer(retry, E_RESULT_CANCEL);
    held = nullptr;
    et::stepFrames(2);
    EXPECT_NE(resources->getEntry("gi_00201"), nullptr) << "the puzzle still draws it";

    StageInfoDialog* onMap = StageInfoDialog::createWithStageId(1);
    ASSERT_TRUE(open(onMap));
    answer(onMap, E_RESULT_CANCEL);
    held = nullptr;
    et::stepFrames(2);
    EXPECT_EQ(resources->getEntry("gi_00201"), nullptr) << "the map's dialog unloads what it loaded";
}

} // namespace
} // namespace stagetest
