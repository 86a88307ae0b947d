/*
 * Lets the player pick one of four sort orders and switch a filter, holding both choices until the
 * dialog closes. A tap on a list button changes the stored value and redraws its group, so the
 * marks on screen follow the fields. The header button and a touch that ends on the dialog both
 * close it with OK. There is no cancel result, so a caller that must know whether something
 * changed has to compare the values itself.
 */
#include "Dialog/Collection/PomuListSortDialog.h"

#include "Core/LocalizedManager.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr float HEADER_SIZE = 18.0f;
constexpr float ITEM_SIZE = 23.0f;
const engine::Color3B NORMAL_COLOR(124, 97, 74);
const engine::Color3B SELECTED_COLOR(210, 120, 92);

// Null passes through, so calls can be chained and a missing part just draws nothing.
AnimationPlayer* nested(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

// The localised text of the key in the button's text part.
void putText(AnimationPlayer* owner, const std::string& button, const std::string& key, float size,
             const engine::Color3B& color)
{
    if (AnimationPlayer* inner = nested(owner, button))
        inner->setSystemText("ui_systemfont_sort", getLocalizedString(key.c_str()), size, color);
}

// Text keys use the sort id as it is, while button names count from 1: id 2 uses
// LS_TEXT_POMU_SORT_2 on button_sort_list_3.
std::string orderKey(int sortId)
{
    return "LS_TEXT_POMU_SORT_" + std::to_string(sortId);
}

std::string orderButton(int sortId)
{
    return "button_sort_list_" + std::to_string(sortId + 1);
}

} // namespace

PomuListSortDialog* PomuListSortDialog::createWithSortId(int sortId, bool filter)
{
    auto* dialog = new PomuListSortDialog();
    if (!dialog->initWithSortId(sortId, filter)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PomuListSortDialog::initWithSortId(int sortId, bool filter)
{
    _sortId = sortId;
    _filter = filter;
    // The main player is required here, because the header button is looked up on it directly.
    if (!BaseDialog::init() || !_mainPlayer)
        return false;
    if (_mainPlayer->spriteOfPart("button_sort")) {
        makeButtonWithResultCode(_mainPlayer, "button_sort", E_RESULT_OK);
        putText(_mainPlayer, "button_sort", orderKey(_sortId), HEADER_SIZE, NORMAL_COLOR);
    }
    // The list part bears the same name as the motion, so changing getMotionName also changes
    // where the buttons are searched for.
    AnimationPlayer* list = nested(_mainPlayer, getMotionName());
    if (!list)
        return true;
    for (int id = 0; id < SORT_NUM; ++id) {
        if (!list->spriteOfPart(orderButton(id)))
            continue;
        makeButton(list, orderButton(id), [this, id](AnimationPartSprite*) {
            if (!isTapable())
                return;
            // The tap changes the field first, as redrawSort works out the selected entry from it.
            _sortId = id;
            redrawSort();
        });
    }
    if (list->spriteOfPart("button_filter_list_1"))
        makeButton(list, "button_filter_list_1", [this](AnimationPartSprite*) {
            if (!isTapable())
                return;
            _filter = !_filter;
            redrawFilter();
        });
    // Both groups are drawn once at the start, so the marks match the values passed in before the
    // first tap.
    redrawSort();
    redrawFilter();
    return true;
}

void PomuListSortDialog::redrawSort()
{
    AnimationPlayer* list = nested(_mainPlayer, getMotionName());
    // All four entries are repainted, so the old choice needs no remembering: going from order 0
    // to 2, entry 0 loses its point and normal colour returns, while entry 2 gains both marks. A
    // missing list ends the loop at once.
    for (int id = 0; list && id < SORT_NUM; ++id) {
        const bool selected = id == _sortId;
        if (AnimationPlayer* button = nested(list, orderButton(id)))
            button->setPartVisible("ui_sortlist_point", selected);
        putText(list, orderButton(id), orderKey(id), ITEM_SIZE, selected ? SELECTED_COLOR : NORMAL_COLOR);
    }
}

void PomuListSortDialog::redrawFilter()
{
    // The list may be null here without a check, since both nested and putText do nothing with a
    // null player.
    AnimationPlayer* list = nested(_mainPlayer, getMotionName());
    if (AnimationPlayer* button = nested(list, "button_filter_list_1"))
        button->setPartVisible("ui_sortlist_point", _filter);
    putText(list, "button_filter_list_1", "LS_TEXT_POMU_SORT_FILTER", ITEM_SIZE,
            _filter ? SELECTED_COLOR : NORMAL_COLOR);
}

void PomuListSortDialog::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    // The base class handles the touch first, so if that leaves the dialog untappable, no close
    // follows.
    BaseDialog::onTouchEnded(touch, event);
    if (isTapable())
        close(E_RESULT_OK);
}
