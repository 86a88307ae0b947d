/*
 * Fills a small explanation layout with the end date and the name of the running great-flag
 * challenge. init looks the event up by its type number, so create needs no event id from the
 * caller.
 */
#include "Dialog/Event/EventGreatFlagChallengeDialog.h"

#include "Core/CommonUtil.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Master/EventMast.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr const char* LAYOUT = "dlg_s_flag_chg";
constexpr int GREAT_FLAG_CHALLENGE = 33;

} // namespace

EventGreatFlagChallengeDialog* EventGreatFlagChallengeDialog::create()
{
    auto* dialog = new EventGreatFlagChallengeDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventGreatFlagChallengeDialog::init()
{
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* layout = _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT) ? settingPlayer(LAYOUT) : nullptr;
    // The day after the challenge's end still explains it.
    const EventData* data = EventInfo::getInstance()->getActiveEventData(GREAT_FLAG_CHALLENGE, true);
    // Without the layout or a matching event the dialog still opens, just with nothing filled in.
    if (!layout || !data)
        return true;
    CommonUtil::setEndDateToDialog(layout, data->getEndDate(), nullptr, 28);
    const EventMast* event = EventInfo::getInstance()->GetEventMast(data->getEventId());
    AnimationPartSprite* part = layout->spriteOfPart("ui_systemfont_event_name");
    // The date needs only the event data, but the name also needs the master row and the part to
    // hang it on. The label is made only when both exist, so it has a parent from the start.
    if (event && part)
        part->addChild(CommonUtil::MakeLabel(event->eventName, engine::Vec2(0.5f, 0.5f), 32,
                                             engine::Color3B(245, 245, 235)));
    return true;
}

void EventGreatFlagChallengeDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_close2", E_RESULT_OK});
}
