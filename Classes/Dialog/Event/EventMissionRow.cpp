/*
 * Draws one mission row and the head of a mission list, and reloads such a list without moving its
 * top. A caller gets the state from stateOf and passes it to show, which fills the reward slot,
 * texts and progress and then sets the state's parts from a table. Nothing is stored here; each
 * call works on the player or table it is given.
 */
#include "Dialog/Event/EventMissionRow.h"

#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/EventData.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include "engine/ui/TableView.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int COMMODITY_POMU = 801;
constexpr float TEXT_SIZE = 20;
const engine::Color3B TEXT_COLOR(124, 97, 74);

// The parts a state sets; a state that leaves a part as the animation has it says so with -1.
struct StateParts
{
    EventMissionRow::State state;
    int button, badge, effect, subbase, none, done, failed;
};

// One line per state, with 1 to show a part, 0 to hide it and -1 to leave it alone. CLAIMABLE, for
// example, shows the receive button, hides the badge and does not touch "clear_eff".
constexpr StateParts STATE_PARTS[] = {
    {EventMissionRow::State::RECEIVED_NOW, 0, 1, 0, 0, 0, 1, 0},
    {EventMissionRow::State::RECEIVED_BEFORE, 0, 1, 0, -1, 0, 1, 0},
    {EventMissionRow::State::FAILED, 0, 0, 0, 0, 0, 0, 1},
    {EventMissionRow::State::RUNNING, 0, 0, 0, 0, -1, 0, 0},
    {EventMissionRow::State::CLAIMABLE, 1, 0, -1, 0, 0, 0, 0},
};

void setVisible(AnimationPlayer* row, const char* part, int shown)
{
    if (shown >= 0)
        row->setPartVisible(part, shown == 1);
}

void showIn(AnimationPlayer* row, const std::string& part, const std::string& text)
{
    row->setSystemText(part, text, TEXT_SIZE, TEXT_COLOR, 0, 1);
}

} // namespace

// The order of the tests decides: received beats achieved, and achieved beats the event's end. A
// mission reached but not received thus stays CLAIMABLE after the event, and FAILED is left for
// those not reached.
EventMissionRow::State EventMissionRow::stateOf(bool received, bool receivedNow, bool achieved, bool eventOver)
{
    if (received)
        return receivedNow ? State::RECEIVED_NOW : State::RECEIVED_BEFORE;
    if (achieved)
        return State::CLAIMABLE;
    return eventOver ? State::FAILED : State::RUNNING;
}

void EventMissionRow::show(AnimationPlayer* row, const std::string& text, int currentCount, int count,
                           int commodityId, int amount, int paramId, bool characterSlot, State state)
{
    if (!row)
        return;
    const bool pomuSlot = characterSlot && commodityId == COMMODITY_POMU;
    const char* used = pomuSlot ? "layout_set_gift_set_gift_pomu_1" : "layout_set_gift_set_gift_3";
    // Hides the slot that is not used, so that only one reward picture is seen.
    row->setPartVisible(pomuSlot ? "layout_set_gift_set_gift_3" : "layout_set_gift_set_gift_pomu_1", false);
    if (row->spriteOfPart(used)) {
        AnimationPlayer* slot = row->playerOfPart(used);
        CommonUtil::changeGiftIcon(slot, commodityId, amount, paramId);
        if (slot)
            slot->animeResume();
    }
    // Only the first two lines have a place; a third and later ones are not shown, and a missing
    // line is set to empty text.
    const std::vector<std::string> lines = CommonUtil::SplitText(text, TEXT_SIZE, row, "ui_dummy_systemfont_1", false);
    showIn(row, "ui_systemfont_1", lines.empty() ? std::string() : lines[0]);
    showIn(row, "ui_systemfont_2", lines.size() > 1 ? lines[1] : std::string());
    showIn(row, "ui_systemfont_3",
           CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_ACHIEVEMENT"),
                                  {std::min(currentCount, count), count}));
    for (const StateParts& parts : STATE_PARTS) {
        if (parts.state != state)
            continue;
        setVisible(row, "button_all_get_1", parts.button);
        setVisible(row, "ui_badge_clear", parts.badge);
        setVisible(row, "clear_eff", parts.effect);
        setVisible(row, "ui_dialog_subbase_black", parts.subbase);
        setVisible(row, "ui_mission_img_none", parts.none);
        setVisible(row, "ui_mission_img_done", parts.done);
        setVisible(row, "ui_mission_img_failed", parts.failed);
    }
}

// The offset is the content's bottom edge, so keeping the top in place means moving it by the
// height lost. From height 1200 and offset -600, a reload to 960 gives -600 + 240 = -360, and the
// top stays at 600. Both values must be read before the reload.
void EventMissionRow::reloadKeepingTop(engine::ui::TableView* table)
{
    if (!table)
        return;
    const engine::Vec2 offset = table->getContentOffset();
    const float height = table->getContentSize().height;
    table->reloadData();
    const float grown = height - table->getContentSize().height;
    table->setContentOffset(engine::Vec2(offset.x, offset.y + grown), false);
}

void EventMissionRow::showListHead(AnimationPlayer* layout, const std::string& eventId, const EventData* event)
{
    if (!layout)
        return;
    // Lets a picture added under this part fade together with it.
    if (AnimationPartSprite* base = layout->spriteOfPart("dlg_base"))
        base->setCascadeOpacityEnabled(true);
    // An id of "ev002" asks for "ui_ev002_dlg_base.png"; when that frame is not loaded, the layout
    // keeps the picture it has.
    const std::string frame = "ui_" + eventId + "_dlg_base.png";
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
        layout->changeNullPart("ui_ev001_dlg_base");
        if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame))
            layout->addChildNode("dlg_base", picture, 0);
    }
    if (event)
        CommonUtil::setEndDateToDialog(layout, event->getEndDate(), nullptr, 28);
}
