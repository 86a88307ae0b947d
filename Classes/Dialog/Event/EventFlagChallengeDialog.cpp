/*
 * Finds the reward row that gives a character, shows that character with the event's name and end
 * date, and decides whether the get button is on. The row is searched for first because both the
 * drawing and the button test depend on it. The dialog only reports the choice through its close
 * result; the code here neither requests the reward nor marks it as received.
 */
#include "Dialog/Event/EventFlagChallengeDialog.h"

#include "Core/CommonUtil.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/PomuInfo.h"
#include "Master/EventMast.h"
#include "Master/PomuMast.h"
#include "Master/EventRewardMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SSFontData.h"

namespace {

constexpr const char* LAYOUT = "dlg_flag_chg";
constexpr int FLAG_CHALLENGE = 32;
constexpr int COMMODITY_POMU = 801;

} // namespace

EventFlagChallengeDialog* EventFlagChallengeDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new EventFlagChallengeDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventFlagChallengeDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    if (!BaseDialog::init())
        return false;
    EventInfo* events = EventInfo::getInstance();
    const EventData* data = events->getEventData(eventId, FLAG_CHALLENGE);
    const EventRewardMast* reward = nullptr;
    if (data) {
        // The first row with reward box 0 and the character commodity wins, and later matches are
        // ignored. Null rows are skipped.
        for (const EventRewardMast* row : events->getEventRewardMastList(eventId, data->getEventSubId())) {
            if (row && row->rewardBoxId == 0 && row->commodityId == COMMODITY_POMU) {
                reward = row;
                break;
            }
        }
    }
    // Set before the layout is looked up, so getPomuId answers even when nothing can be drawn.
    _pomuId = reward ? reward->paramId : 0;

    AnimationPlayer* layout = _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT) ? settingPlayer(LAYOUT) : nullptr;
    if (!layout)
        return true;
    if (data) {
        CommonUtil::setEndDateToDialog(layout, data->getEndDate(), nullptr, 28);
        if (const EventMast* event = events->GetEventMast(eventId))
            if (AnimationPartSprite* part = layout->spriteOfPart("ui_systemfont_event_name"))
                part->addChild(CommonUtil::MakeLabel(event->eventName, engine::Vec2(0.5f, 0.5f),
                                                     CommonUtil::checkFontSize(event->eventName, 32, 570, 10),
                                                     engine::Color3B(245, 245, 235)));
    }
    CommonUtil::changePomuCell(layout, _pomuId);
    if (const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(_pomuId)) {
        SSFontData font;
        font.initPivotX(layout, "ui_dummy_systemfont_3");
        font.fontSize = 28;
        font.fontColor = engine::Color3B(118, 90, 67);
        font.outlineSize = 3;
        font.outlineColor = engine::Color3B(245, 245, 235);
        font.setTTFText(layout, "ui_systemfont_pomupomu_name", pomu->pomuName);
    }

    // The tap test keeps a press from closing the dialog while taps are blocked.
    makeButton(layout, GET_BUTTON, [this](AnimationPartSprite*) {
        if (isTapable())
            close(E_RESULT_OK);
    });
    int total = 0;
    const int flags = events->getFlagClearNum(total, eventId);
    // With 5 flags in total, 4 are too few and 5 are enough. The test total > 0 is needed because
    // 0 >= 0 would pass when there are no flags to win. The reward pointer is tested first, as the
    // last condition reads through it.
    const bool takeable = reward && _pomuId != 0 && total > 0 && flags >= total &&
                          !events->isAlreadyRewardItem(eventId, reward->eventSubId, reward->rewardBoxId, reward->index);
    layout->enabledButton(GET_BUTTON, takeable);
    return true;
}

void EventFlagChallengeDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_close2", E_RESULT_CANCEL});
}
