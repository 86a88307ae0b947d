/*
 * Adds two timed steps and a result panel to the member list. init runs the base init first, then
 * turns on end mode, pauses the panel and schedules its resume and the end event. The panel is
 * filled when the base reports its rows as updated.
 */
#include "Dialog/Event/GogoPomuMemberEndDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/GogoPomuInfo.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* OWN_RESULT = "set_user_gogo_pomupomu_own";
}

GogoPomuMemberEndDialog* GogoPomuMemberEndDialog::create()
{
    auto* dialog = new GogoPomuMemberEndDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

int GogoPomuMemberEndDialog::getMySerialClearCoun() const
{
    return GogoPomuInfo::getInstance()->getBeforeSerialClearCount();
}

bool GogoPomuMemberEndDialog::init()
{
    if (!GogoPomuMemberDialog::init())
        return false;
    setEndMode(true);
    // Scheduled before the panel is looked up, so the event goes out even when the layout lacks
    // it.
    callFuncAfterDelay(2.0f, [] { EventManager::dispatch(EventName::EVENT_GOGO_POMU_END_ANIMATION); });
    AnimationPlayer* layout = getLayout();
    AnimationPlayer* own = layout && layout->spriteOfPart(OWN_RESULT) ? layout->playerOfPart(OWN_RESULT) : nullptr;
    if (!own)
        return true;
    own->animePause();
    callFuncAfterDelay(1.5f, [own] { own->animeResume(); });
    getEventManager().addListener(EventName::EVENT_GOGO_POMU_UPDATE_LIST, [this, own](engine::EventCustom*) {
        const auto& rows = getRows();
        // With no rows there is no front to draw, and the panel stays as it was.
        if (rows.empty() || !own->spriteOfPart("set_user_gogo_pomupomu_set_use_1"))
            return;
        setMemberRow(own->playerOfPart("set_user_gogo_pomupomu_set_use_1"), rows.front(), true,
                     getMySerialClearCoun());
    });
    return true;
}
