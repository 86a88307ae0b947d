/*
 * Offers the sort orders as buttons and sorts line-up rows by the chosen one. The dialog only
 * records the pick in its sort id and closes; the caller reads it back and passes it to the static
 * sortLineup, which needs no dialog.
 */
#include "Dialog/Gacha/GachaPomuSortDialog.h"

#include "Core/LocalizedManager.h"
#include "Data/PomuInfo.h"
#include "Master/GachaLineupMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr float SORT_TEXT_SIZE = 23.0f;
const engine::Color3B TEXT_COLOR(124, 97, 74);
const engine::Color3B CURRENT_TEXT_COLOR(210, 120, 92);

// -1, 0 or 1 as a comes before, ties with or comes after b when greater values go first.
template <typename T> int greaterFirst(const T& a, const T& b)
{
    if (a == b)
        return 0;
    return a > b ? -1 : 1;
}

// Greater order first, then greater badge flag, then the smaller id, as the last result is
// negated. With order and badge equal, ids 12 and 30 give 1 from greaterFirst, so -1 here, and 12
// comes first.
int byOrderBadgeAndId(const GachaLineupMast& a, const GachaLineupMast& b)
{
    if (int c = greaterFirst(a.order, b.order))
        return c;
    if (int c = greaterFirst(a.badgeFlg, b.badgeFlg))
        return c;
    return -greaterFirst(a.pomuId, b.pomuId);
}

// The call needs variables for the bonus and the level; only the returned score is used here.
int maxScore(int pomuId)
{
    int bonus = 0;
    int maxLevel = 0;
    return PomuInfo::getInstance()->getPomuMaxScore(bonus, maxLevel, pomuId);
}

} // namespace

GachaPomuSortDialog* GachaPomuSortDialog::createWithSortId(int sortId)
{
    auto* dialog = new GachaPomuSortDialog();
    if (!dialog->initWithSortId(sortId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GachaPomuSortDialog::initWithSortId(int sortId)
{
    _sortId = sortId;
    if (!init())
        return false;
    // Without a player, or below without the list part, the dialog still counts as built but has
    // no sort buttons.
    if (!_mainPlayer)
        return true;
    makeButtonWithResultCode(_mainPlayer, "button_sort_l", E_RESULT_CANCEL);
    if (AnimationPlayer* current = _mainPlayer->playerOfPart("button_sort_l"))
        current->setSystemText("ui_systemfont_sort", getSortText(_sortId), SORT_TEXT_SIZE, TEXT_COLOR, 1, 1);

    AnimationPlayer* list = _mainPlayer->playerOfPart(getMotionName());
    if (!list)
        return true;
    for (int id = 0; id < SORT_COUNT; ++id) {
        char part[32];
        // Sort ids start at 0 but the part names at 1: id 2 uses "button_sort_list_3".
        std::snprintf(part, sizeof part, "button_sort_list_%d", id + 1);
        AnimationPartSprite* button = makeButton(list, part, [this, id](AnimationPartSprite*) {
            if (!isTapable())
                return;
            // Stored before closing, so getSortId already gives the new id when the result is
            // reported.
            _sortId = id;
            close(E_RESULT_OK);
        });
        if (AnimationPlayer* face = list->playerOfPart(part))
            face->setSystemText("ui_systemfont_sort", getSortText(id), SORT_TEXT_SIZE,
                                id == _sortId ? CURRENT_TEXT_COLOR : TEXT_COLOR, 0, 1);
        // The current order is drawn in its own colour and its button disabled, so it cannot be
        // picked again.
        if (button && id == _sortId)
            list->enabledButton(part, false);
    }
    return true;
}

std::string GachaPomuSortDialog::getSortText(int sortId)
{
    char key[48];
    std::snprintf(key, sizeof key, "LS_TEXT_GACHA_POMU_SORT_%d", sortId);
    return getLocalizedString(key);
}

void GachaPomuSortDialog::sortLineup(std::vector<const GachaLineupMast*>& rows, int sortId)
{
    // Equal scores or rates fall through to order, badge and id. Rows equal in those too compare
    // as false both ways, as a strict ordering needs, and keep their places in the stable sort.
    auto before = [sortId](const GachaLineupMast* a, const GachaLineupMast* b) {
        if (sortId == SORT_MAX_SCORE) {
            if (int c = greaterFirst(maxScore(a->pomuId), maxScore(b->pomuId)))
                return c < 0;
        } else if (sortId == SORT_RATE) {
            // The rate is compared as the text it is: "9.5" comes before "10.0".
            if (int c = greaterFirst(a->rate, b->rate))
                return c < 0;
        }
        return byOrderBadgeAndId(*a, *b) < 0;
    };
    std::stable_sort(rows.begin(), rows.end(), before);
}
