/*
 * Chooses the animation, motion and layout names from two questions: whether the board is in stop
 * stage mode and, if so, whether the stage has a boss mission.
 */
#include "Dialog/Sugoroku/SugorokuStageInfoDialog.h"

#include "App/GameManager.h"
#include "Data/SugorokuInfo.h"

SugorokuStageInfoDialog* SugorokuStageInfoDialog::createWithStageId(int stageId)
{
    auto* dialog = new SugorokuStageInfoDialog();
    if (!dialog->initWithStageId(stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

namespace {

// A stop or bonus square's stage has a look of its own.
bool stopStage()
{
    return GameManager::getInstance()->getSugorokuInfo()->isStopStageMode();
}

} // namespace

std::string SugorokuStageInfoDialog::getSsaeName()
{
    return stopStage() ? "anm_dlg_prepare_sugoroku_bonus" : "anm_dlg_prepare_sugoroku";
}

// Must branch just as getLayoutName does, since motion and layout belong together: with a boss
// mission both end in "bonus_2", otherwise in "bonus_1". The id has to be set before this is
// asked, which the base's initWithStageId sees to.
std::string SugorokuStageInfoDialog::getMotionName()
{
    if (!stopStage())
        return "dlg_prepare_normal";
    return GameManager::getInstance()->hasBossMission(_stageId) ? "dlg_prepare_bonus_2" : "dlg_prepare_bonus_1";
}

std::string SugorokuStageInfoDialog::getLayoutName()
{
    if (!stopStage())
        return "dlg_prepare_sugoroku_normal";
    return GameManager::getInstance()->hasBossMission(_stageId) ? "dlg_prepare_sugoroku_bonus_2"
                                                                : "dlg_prepare_sugoroku_bonus_1";
}
