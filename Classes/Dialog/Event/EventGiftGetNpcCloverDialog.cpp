/*
 * Builds the dialog that announces one clover gift from an event character. create runs init,
 * which takes the gift's record from EventInfo, composes the two message lines from it and then
 * fills the page with picture, texts, amount and end date. The lines are stored in the dialog
 * before the page is looked up, so the getters can answer even when the layout has no such page.
 */
#include "Dialog/Event/EventGiftGetNpcCloverDialog.h"

#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Master/EventNpcMast.h"
#include "UI/PictureIconSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Label.h"

#include <utility>

namespace {

constexpr int NPC_PICTURE_KIND = 3;
constexpr int LANG_ENGLISH = 2;
constexpr float LINE_FONT_SIZE = 22;
const engine::Color3B LINE_COLOR(124, 97, 74);
constexpr int LINE_OUTLINE = 3;
constexpr int AMOUNT_NUMBER_TYPE = 4;

// Writes the text into the part, then reaches for the child named "label" to give it an outline.
// With no sprite or no such child the text simply goes without one.
void setLine(AnimationPlayer* page, const char* part, const std::string& text)
{
    page->setSystemText(part, text, LINE_FONT_SIZE, LINE_COLOR, 0, 1);
    AnimationPartSprite* sprite = page->spriteOfPart(part);
    if (auto* label = sprite ? sprite->getChildByName<engine::Label*>("label") : nullptr)
        label->enableOutline(engine::Color4B(255, 255, 255, 255), LINE_OUTLINE);
}

} // namespace

EventGiftGetNpcCloverDialog* EventGiftGetNpcCloverDialog::create()
{
    auto* dialog = new EventGiftGetNpcCloverDialog();
    // autorelease is called only after init succeeds, so a failed dialog is still owned here and
    // has to be deleted by hand.
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventGiftGetNpcCloverDialog::init()
{
    // The gift leaves the holder first: a dialog that cannot be made must not leave the map's series of
    // dialogs waiting on it (the server has granted it already).
    EventInfo* events = EventInfo::getInstance();
    _info = events->getGiftCloverNpcExtInfo();
    if (!BaseDialog::init())
        return false;
    const EventData* event = events->getEventData(_info.getEventId(), EventData::EVENT_TYPE_GIFT_CLOVER_NPC);
    // These blanks fill the name's place in the message when the event has no master row for the
    // character.
    std::string name = "     ";
    if (const EventNpcMast* npc = events->getEventNpcMast(_info.getEventId(), _info.getNecId()))
        name = npc->npcName;
    _lines[0] = CommonUtil::formatText(getLocalizedString("LS_MSG_FORMAT_GIFT_NPC_PRESENT_0"), {name});
    _lines[1] = getLocalizedString("LS_MSG_FORMAT_GIFT_NPC_PRESENT_1");
    // English reads in the opposite order, so the line holding the name moves to second place. The
    // getters follow the swap, since they return the lines as placed.
    if (LocalizedManager::getInstance()->getLangId() == LANG_ENGLISH)
        std::swap(_lines[0], _lines[1]);

    AnimationPlayer* page =
        _mainPlayer && _mainPlayer->spriteOfPart(PAGE_PART) ? _mainPlayer->playerOfPart(PAGE_PART) : nullptr;
    // A missing page still counts as success; only the page's contents are left out.
    if (!page)
        return true;
    page->setPartVisible("ch_dummy_r", false);
    // The picture is created only once there is a player to hold it, and is attached only when its
    // creation succeeded.
    if (AnimationPlayer* icon = page->playerOfPart("set_usericon_usericon_2"))
        if (engine::Sprite* picture = PictureIconSprite::createProfilePictureSprite(_info.getNecId(), NPC_PICTURE_KIND))
            icon->addChildNode("user_icon", picture, 0);
    setLine(page, "systemfont_1", _lines[0]);
    setLine(page, "systemfont_2", _lines[1]);
    CommonUtil::SetNumberCellRight(page->playerOfPart("num_set_right_num_2digit_1"), 1, AMOUNT_NUMBER_TYPE);
    if (event)
        CommonUtil::setEndDateToDialog(page, event->getEndDate(), "ui_systemfont_date", 28);
    return true;
}

void EventGiftGetNpcCloverDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
