/*
 * Offers the background sort orders as buttons and keeps the chosen id in _sortId. The order in
 * use is written on the sort button, which cancels, and its own list button is disabled; tapping
 * another stores that id and closes with OK.
 */
#include "Dialog/Collection/BgListSortDialog.h"

#include "Core/LocalizedManager.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr float TEXT_SIZE = 23.0f;
const engine::Color3B NORMAL_COLOR(124, 97, 74);
const engine::Color3B SELECTED_COLOR(210, 120, 92);

// Gives null for a null player or a missing part, so callers need only test the result.
AnimationPlayer* nested(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

// The localised text of the key in the button's text part.
void putText(AnimationPlayer* owner, const std::string& button, const std::string& key,
             const engine::Color3B& color)
{
    if (AnimationPlayer* inner = nested(owner, button))
        inner->setSystemText("ui_systemfont_sort", getLocalizedString(key.c_str()), TEXT_SIZE, color);
}

std::string orderKey(int sortId)
{
    return "LS_TEXT_BG_SORT_" + std::to_string(sortId);
}

} // namespace

BgListSortDialog* BgListSortDialog::createWithSortId(int sortId)
{
    auto* dialog = new BgListSortDialog();
    if (!dialog->initWithSortId(sortId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool BgListSortDialog::initWithSortId(int sortId)
{
    _sortId = sortId;
    if (!BaseDialog::init() || !_mainPlayer)
        return false;
    if (_mainPlayer->spriteOfPart("button_sort")) {
        makeButtonWithResultCode(_mainPlayer, "button_sort", E_RESULT_CANCEL);
        putText(_mainPlayer, "button_sort", orderKey(_sortId), NORMAL_COLOR);
    }
    AnimationPlayer* list = nested(_mainPlayer, getMotionName());
    for (int id = 0; list && id < SORT_NUM; ++id) {
        // Parts count from 1 but ids from 0: id 2 is button_sort_list_3 with the text of
        // LS_TEXT_BG_SORT_2.
        const std::string part = "button_sort_list_" + std::to_string(id + 1);
        if (!list->spriteOfPart(part))
            continue;
        const bool selected = id == _sortId;
        AnimationPartSprite* button = makeButton(list, part, [this, id](AnimationPartSprite*) {
            // Checked before the id changes, so an ignored tap leaves the choice as it was.
            if (!isTapable())
                return;
            _sortId = id;
            close(E_RESULT_OK);
        });
        putText(list, part, orderKey(id), selected ? SELECTED_COLOR : NORMAL_COLOR);
        // An id outside the range matches no button, and then none is disabled.
        if (button && selected)
            button->setEnabledButton(false);
    }
    return true;
}
