/*
 * Shows one rainbow-flag challenge stage with its event's remaining time. init finds the page,
 * reads the event and the challenge list from EventInfo, and then either hides the stage and time
 * parts or has buildStage put a numbered stage button on the go or clear button. The end date
 * stored in init feeds refreshTime, which runs once at the start and then on each five-second
 * event.
 */
#include "Dialog/Event/EventRainbowFlagDialog.h"

#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Dialog/Banner/EventDetailDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"

#include <algorithm>

namespace {

constexpr int TIME_CELL_STYLE = 6;
constexpr int MAX_DIGIT_PARTS = 4;
constexpr const char* TIME_PARTS[] = {"button_rainbow_go",   "button_rainbow_clear",  "num_time_num_time_daily_1",
                                      "ui_rainbow_time_base", "ui_rainbow_time_txt_1", "ui_rainbow_time_txt_2"};

} // namespace

EventRainbowFlagDialog* EventRainbowFlagDialog::create()
{
    auto* dialog = new EventRainbowFlagDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventRainbowFlagDialog::init()
{
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* page = commonutil::nestedPlayer(_mainPlayer, PAGE_PART);
    // Without the page the dialog still opens; only its content, and with it the play and help
    // buttons, is left out.
    if (!page)
        return true;
    EventInfo* events = EventInfo::getInstance();
    const EventRainbowFlagData* rainbow = events->getRainbowFlagEventData();
    _endDate = rainbow ? rainbow->getEndDate() : 0;
    if (_endDate > 0)
        CommonUtil::setEndDateToDialog(page, _endDate, nullptr, 28);

    const std::map<int, bool>& challenges = events->getRainbowFlagChallengeDataList();
    if (challenges.empty()) {
        for (const char* part : TIME_PARTS)
            page->setPartVisible(part, false);
    } else {
        // The map is ordered by stage id, so the lowest one is shown: of stages 12 and 40 it is
        // 12. Further entries are ignored.
        buildStage(page, challenges.begin()->first, challenges.begin()->second);
        _timeCell = CommonUtil::SetNumberSpriteCell(commonutil::nestedPlayer(page, "num_time_num_time_daily_1"),
                                                    TIME_CELL_STYLE, 0);
        refreshTime();
        _events.addListener(EventName::EVENT_UPDATE_TIME5_SEC, [this](engine::EventCustom*) { refreshTime(); });
        const bool hasNext = rainbow && events->getNextRainbowFlagEventData(rainbow);
        // The layout carries both time texts, and exactly one is hidden: the second when another
        // rainbow event follows, the first when none does.
        page->setPartVisible(hasNext ? "ui_rainbow_time_txt_2" : "ui_rainbow_time_txt_1", false);
    }
    makeButton(page, "button_all_event_tuto_1", [this](AnimationPartSprite*) {
        openDialogToFront(EventDetailDialog::createWithPage(getDataKey(), "set_rainbow_tuto/set_rainbow_tuto"),
                          nullptr);
    });
    return true;
}

void EventRainbowFlagDialog::buildStage(AnimationPlayer* page, int stageId, bool cleared)
{
    page->setPartVisible("ui_button_rainbowstage_none", false);
    const char* look = cleared ? "button_stage_r_4_rainbow" : "button_stage_r_4_high";
    const char* shownButton = cleared ? "button_rainbow_clear" : "button_rainbow_go";
    page->setPartVisible(cleared ? "button_rainbow_go" : "button_rainbow_clear", false);
    // Go and clear both close with the same result, so a cleared stage can be played again. This
    // is set up before the stage button is made, so the tap works even if that player can't be
    // created.
    makeButtonWithResultCode(page, shownButton, RESULT_PLAY_STAGE);

    _stageButton = AnimationPlayer::create("ma_common");
    if (!_stageButton)
        return;
    _stageButton->play(std::string("button_stage_2/") + look, 1, 0);
    if (AnimationPlayer* button = commonutil::nestedPlayer(_stageButton, look)) {
        button->animePause(std::string("normal"));
        // Digit parts come in one set per number length, such as num_2digit_1 and num_2digit_2.
        // All sets are hidden first, so only the one matching the length appears. The doubled
        // percent sign survives partName as the %d that HideParts fills in.
        for (int count = 1; count <= MAX_DIGIT_PARTS; ++count)
            CommonUtil::HideParts(button, commonutil::partName("num_%ddigit_%%d", count).c_str(), 1, count);
        // Digits from the ones up; 0 is one digit, and only the four digit parts there are get one.
        int rest = std::max(stageId, 0);
        int count = 1;
        for (int value = rest / 10; value > 0 && count < MAX_DIGIT_PARTS; value /= 10)
            ++count;
        // Part 1 is the ones digit. For stage 347 count is 3, and num_3digit_1, _2 and _3 get 7, 4
        // and 3.
        for (int i = 1; i <= count; ++i, rest /= 10) {
            const std::string part = commonutil::partName("num_%ddigit_%d", count, i);
            button->setPartVisible(part, true);
            button->setPartCell(part, "ma_num_map", commonutil::partName("ma_button_num_on_%d", rest % 10));
        }
    }
    // The button goes into the shown button's own player if it has one, otherwise onto its part.
    // If neither exists the pointer is dropped, so getStageButton doesn't return a player that was
    // never attached.
    if (AnimationPlayer* holder = commonutil::nestedPlayer(page, shownButton))
        holder->addChild(_stageButton, 0, "stagebutton");
    else if (page->spriteOfPart(shownButton))
        page->addChildNodeByName(shownButton, _stageButton, 0, "stagebutton");
    else
        _stageButton = nullptr;
}

void EventRainbowFlagDialog::refreshTime()
{
    if (_timeCell)
        _timeCell->setNumber(std::max(0, CommonUtil::getTimeLeft(_endDate)));
}

void EventRainbowFlagDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
