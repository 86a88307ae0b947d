/*
 * Gives the base list the streak from before the failure and, 1.5 s after entering, dispatches the
 * fail event, on which my row resumes the badge that setMemberRow had paused.
 */
#include "Dialog/Event/GogoPomuMemberFailDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/GogoPomuInfo.h"

GogoPomuMemberFailDialog* GogoPomuMemberFailDialog::create()
{
    auto* dialog = new GogoPomuMemberFailDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

int GogoPomuMemberFailDialog::getMySerialClearCoun() const
{
    return GogoPomuInfo::getInstance()->getBeforeSerialClearCount();
}

void GogoPomuMemberFailDialog::onEnter()
{
    GogoPomuMemberDialog::onEnter();
    callFuncAfterDelay(1.5f, [] { EventManager::dispatch(EventName::EVENT_GOGO_POMU_FAIL_ANIMATION); });
}
