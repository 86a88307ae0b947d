/*
 * Shows an event's boost characters in fixed slots and turns a tap on one into a result code. The
 * event's rows and the stage state set two flags before the base init, and these pick both the
 * motion and the layout part. Rows are then matched to slots by display order, and setPomu fills
 * each slot and wires its button. A tap stores the character in PomuInfo and closes the dialog, so
 * the caller needs both the code and that stored id.
 */
#include "Dialog/Event/EventBoostDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GachaLineupData.h"
#include "Data/PomuInfo.h"
#include "Dialog/Event/EventBoostTutorialDialog.h"
#include "Master/EventAreaBoostPomuMast.h"
#include "Master/EventMast.h"
#include "Master/GachaLineupMast.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

// The tenth order also selects the layout: a row with dispOrder 10 clears _firstTime, and without
// one only orders 1 to 9 are walked.
constexpr int SLOT_COUNT = 10;

// One display position as two alternative layout parts, chosen by whether the player has the
// character.
struct Slot
{
    const char* owned;
    const char* unowned;
    // Orders 2, 7, 8 and 9 carry this flag: their part stays off until the latter half is open.
    bool latterOnly;
};

// By display order 1 to 10.
constexpr Slot SLOTS[SLOT_COUNT] = {
    {"pomu_main_gained_1", "pomu_main_ungained_1", false},
    {"pomu_main_gained_2", "pomu_main_ungained_2", true},
    {"pomu_main_gained_3", "pomu_main_ungained_3", false},
    {"pomu_limited_gained_1", "pomu_limited_ungained_1", false},
    {"pomu_limited_gained_2", "pomu_limited_ungained_2", false},
    {"pomu_limited_gained_3", "pomu_limited_ungained_3", false},
    {"pomu_limited_gained_4", "pomu_limited_ungained_4", true},
    {"pomu_limited_gained_5", "pomu_limited_ungained_5", true},
    {"pomu_limited_gained_6", "pomu_limited_ungained_6", true},
    {"pomu_limited_gained_7", "pomu_limited_ungained_7", false},
};

// A running gacha of the line-up draws the character.
bool isDrawableNow(int pomuId)
{
    // Null line-ups and those outside their period are skipped, so a character listed only in an
    // ended gacha counts as not drawable.
    for (const auto& lineup : GachaInfo::getInstance()->getGachaLineupDataList()) {
        if (!lineup || !CommonUtil::isValidPeriod(lineup->getBeginDate(), lineup->getEndDate()))
            continue;
        for (const auto& row : lineup->getLineupList())
            if (row && row->pomuId == pomuId)
                return true;
    }
    return false;
}

// The number part of the score: by the rate, and by four digits from 1000; null for none.
const char* scorePart(int rate, int score)
{
    // The digits need a wider part from 1000 on: rate 150 with score 980 gives
    // "num_pomu_score_150", with score 1000 "num_pomu_score_150_4digit". A rate such as 130 has no
    // part of its own and gives null.
    if (score < 1000) {
        if (rate < 120)
            return "num_pomu_score";
        switch (rate) {
        case 120: return "num_pomu_score_120";
        case 150: return "num_pomu_score_150";
        case 160: return "num_pomu_score_160";
        case 200: return "num_pomu_score_double";
        default: return nullptr;
        }
    }
    switch (rate) {
    case 120: return "num_pomu_score_120_4digit";
    case 150: return "num_pomu_score_150_4digit";
    case 160: return "num_pomu_score_160_4digit";
    case 200: return "num_pomu_score_double_4digit";
    default: return nullptr;
    }
}

} // namespace

EventBoostDialog* EventBoostDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new EventBoostDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

std::string EventBoostDialog::getMotionName()
{
    if (_firstTime)
        return _latterHalf ? "dlg_latter_first_time" : "dlg_first_first_time";
    return _latterHalf ? "dlg_latter" : "dlg_first";
}

// Makes the same four-way choice as getMotionName. The two must change together, since the part is
// looked up in the player after the base init.
std::string EventBoostDialog::getLayoutName() const
{
    if (_firstTime)
        return _latterHalf ? "dlg_e_boost_latter_first_time" : "dlg_e_boost_first_first_time";
    return _latterHalf ? "dlg_e_boost_latter" : "dlg_e_boost_first";
}

bool EventBoostDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    EventInfo* events = EventInfo::getInstance();
    // The list may be null. _firstTime then stays true and the slot loop below does not run.
    const EventInfo::EventAreaBoostPomuList* rows = events->GetEventAreaBoostPomuMast(eventId);
    _firstTime = true;
    if (rows)
        for (const auto& row : *rows)
            if (row && row->dispOrder == SLOT_COUNT)
                _firstTime = false;
    _latterHalf = GameManager::getInstance()->getEventStageInfo()->isOpenLatterHalfStage(eventId);
    if (!BaseDialog::init())
        return false;

    const std::string layoutName = getLayoutName();
    AnimationPlayer* layout = _mainPlayer && _mainPlayer->spriteOfPart(layoutName) ? settingPlayer(layoutName.c_str()) : nullptr;
    // A missing layout part still counts as success: the dialog opens, but with no slots filled
    // and no explanation button.
    if (!layout)
        return true;
    if (const EventMast* event = events->GetEventMast(eventId)) {
        if (AnimationPartSprite* part = layout->spriteOfPart("ui_systemfont_event_name"))
            part->addChild(CommonUtil::MakeLabel(
                event->eventName, engine::Vec2(0.5f, 0.5f),
                CommonUtil::checkFontSize(layout, event->eventName, 32, "ui_dummy_systemfont_1", 10),
                engine::Color3B(255, 255, 255)));
    }
    // Owned parts start hidden, so an order without a row does not show a character as owned.
    for (const Slot& slot : SLOTS)
        layout->setPartVisible(slot.owned, false);

    // Ids of the main characters (orders 1 to 3) whose slot is shown, in display order, for the
    // explanation dialog.
    std::vector<int> explained;
    int next = 0;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const int slots = _firstTime ? SLOT_COUNT - 1 : SLOT_COUNT;
    for (int order = 1; rows && order <= slots; ++order) {
        const EventAreaBoostPomuMast* row = nullptr;
        // The rows need not be sorted. If two share a display order, the first one found wins.
        for (const auto& candidate : *rows)
            if (candidate && candidate->dispOrder == order) {
                row = candidate.get();
                break;
            }
        if (!row)
            continue;
        const Slot& slot = SLOTS[order - 1];
        const bool owned = me && me->getPlayerPomuData(row->pomuId);
        const char* part = owned ? slot.owned : slot.unowned;
        const bool shown = !slot.latterOnly || _latterHalf;
        layout->setPartVisible(part, shown);
        // A hidden main slot is left out here, yet order 2 is still kept as the next character. In
        // the first half, with rows for orders 1 to 3, the explanation gets the characters of 1
        // and 3, and that of 2 as next.
        if (order <= 3 && shown)
            explained.push_back(row->pomuId);
        if (order == 2)
            next = row->pomuId;
        // The nested player is asked for only when the part exists. Otherwise null goes to
        // setPomu, which does nothing.
        AnimationPlayer* player = layout->spriteOfPart(part) ? layout->playerOfPart(part) : nullptr;
        setPomu(player, row, order <= 3 ? "button_pmlist_main" : "button_pmlist_limited");
    }
    // The list and the id are captured by value because the tap comes after these locals are gone.
    makeButton(layout, "button_event_boost", [this, explained, next](AnimationPartSprite*) {
        openDialogToFrontIfTapable([explained, next] { return EventBoostTutorialDialog::createWithPomuId(explained, next); },
                                   nullptr);
    });
    return true;
}

void EventBoostDialog::setPomu(AnimationPlayer* player, const EventAreaBoostPomuMast* row,
                               const std::string& buttonPart)
{
    if (!player || !row)
        return;
    const int pomuId = row->pomuId;
    makeButton(player, buttonPart, [this, pomuId](AnimationPartSprite*) {
        if (!isTapable())
            return;
        // Stored before closing, since the result code does not tell which character was picked.
        PomuInfo::getInstance()->setEventBoostPomuId(pomuId);
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        // Ownership is looked up again at the tap rather than kept from when the slot was filled.
        // The gacha list is searched only for a character that is not owned.
        const bool owned = me && me->getPlayerPomuData(pomuId);
        close(!owned && isDrawableNow(pomuId) ? RESULT_GACHA : RESULT_BOOK);
    });
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const int score = me ? me->getPomuScore(pomuId, true) : 0;
    CommonUtil::changePomuCell(player, pomuId);

    const int rate = row->boostRate;
    // Badges need an exact rate, so a rate of 130 shows none of the four.
    player->setPartVisible("badge_score_120", rate == 120);
    player->setPartVisible("badge_score_150", rate == 150);
    player->setPartVisible("badge_score_160", rate == 160);
    player->setPartVisible("badge_score_double", rate == 200);
    const char* chosen = scorePart(rate, score);
    // Each number part is set on or off, so at most one stays visible even when the same player is
    // filled again. The names are compared as strings because equal literals need not share an
    // address.
    for (const char* part : {"num_pomu_score", "num_pomu_score_120", "num_pomu_score_150", "num_pomu_score_160",
                             "num_pomu_score_double", "num_pomu_score_120_4digit", "num_pomu_score_150_4digit",
                             "num_pomu_score_160_4digit", "num_pomu_score_double_4digit"})
        player->setPartVisible(part, chosen && std::string(part) == chosen);
    if (chosen && player->spriteOfPart(chosen))
        CommonUtil::SetNumberCellLeft(player->playerOfPart(chosen), score, 6);
}

void EventBoostDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2", E_RESULT_OK});
}
