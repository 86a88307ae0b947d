/*
 * Lays out the confirmation inside a nested animation whose name depends on how many material
 * slots the cell uses. The rule values (tree row, material group, slot count, qualification) are
 * therefore read before the base init, and the content player is looked up after it. The content
 * is then filled in one pass: colour marks, reward, materials against stock, buttons and one
 * message. The two flags _qualified and _materialEnough link these steps, as they decide both the
 * buttons and the message.
 */
#include "Dialog/Garden/GardenConfirmDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/GardeningInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Garden/GardeningRule.h"
#include "Master/GardeningMaterialGroupMast.h"
#include "Master/GardeningTreeMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/UIManager.h"

namespace {

// Each letter is compared with the group's colour on its own, so their order has no effect.
const char* const COLOUR_LETTERS[] = {"a", "c", "b"};
const char* const MESSAGE_PARTS[] = {"ui_garden_txt_confirm_ch", "ui_garden_txt_confirm_gift",
                                     "ui_garden_txt_shortage", "ui_garden_txt_unqualified",
                                     "ui_garden_txt_ungained"};

// Null in gives null out, which lets the gift icon below be reached by two nested calls in a row.
AnimationPlayer* nested(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

// A material's icon and a count in the slot player's number part.
void showMaterial(AnimationPlayer* slot, int materialId, const std::string& numberPart, int count)
{
    if (!slot)
        return;
    UIManager::changeGardeningMaterialIcon(slot, "ui_gifticon_dummy", materialId);
    if (AnimationPlayer* number = nested(slot, numberPart))
        CommonUtil::SetNumberCellRight(number, count, 4);
}

} // namespace

GardenConfirmDialog* GardenConfirmDialog::createWithPomuData(int pomuId, int lineNo, int stepNo)
{
    auto* dialog = new GardenConfirmDialog();
    if (!dialog->initWithPomuData(pomuId, lineNo, stepNo)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// Four or more slots use the layout for 4 and exactly three the one for 3. Any lower count, 0
// included, falls back to the layout for 2.
std::string GardenConfirmDialog::getMotionName()
{
    if (_usedSlots >= 4)
        return "confirm_resource_4";
    return _usedSlots == 3 ? "confirm_resource_3" : "confirm_resource_2";
}

AnimationPlayer* GardenConfirmDialog::getContentPlayer()
{
    // The motion name also names the part holding the content, so a new motion needs a part of the
    // same name.
    return nested(_mainPlayer, getMotionName());
}

bool GardenConfirmDialog::initWithPomuData(int pomuId, int lineNo, int stepNo)
{
    _pomuId = pomuId;
    _lineNo = lineNo;
    _stepNo = stepNo;
    // An unknown character or cell ends the init before the base init, and the factory then
    // returns null.
    if (!PomuInfo::getInstance()->GetPomuMast(pomuId))
        return false;
    const GardeningTreeMast* row = GardeningRule::treeRow(pomuId, lineNo, stepNo);
    if (!row)
        return false;
    const GardeningMaterialGroupMast* group = GardeningRule::groupOf(row);
    // Must be set before the base init and getContentPlayer, because getMotionName reads it.
    _usedSlots = GardeningRule::usedSlotCount(group);
    _qualified = GardeningRule::isQualified(pomuId, lineNo, stepNo);
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* content = getContentPlayer();
    if (!content)
        return false;

    // For colour "c" and a qualified cell, the act and clear marks of c show, its off mark is
    // hidden, and so are all marks of a and b.
    const std::string colour = GardeningInfo::getInstance()->getMaterialColorChar(group);
    for (const char* letter : COLOUR_LETTERS) {
        const std::string own = letter;
        content->setPartVisible("ui_ga_mission_act_" + own, own == colour && _qualified);
        content->setPartVisible("ui_ga_mission_off_" + own, own == colour && !_qualified);
        content->setPartVisible("ui_ga_mission_clear_" + own, own == colour);
    }

    // All four reward parts are hidden first, so only the one chosen by the branches below is
    // seen.
    for (const char* part : {"set_ga_confirm_gift_item", "set_ga_confirm_gift_room",
                             "set_ga_confirm_limit-break", "set_ga_confirm_scoreup"})
        content->setPartVisible(part, false);
    engine::Texture2D* figure = ResourcesManager::getInstance()->getPomuTexture(pomuId, false);
    if (row->commodityId == GardeningRule::COMMODITY_ROOM_BG) {
        content->setPartVisible("set_ga_confirm_gift_room", true);
        if (AnimationPlayer* room = nested(content, "set_ga_confirm_gift_room")) {
            // If the picture cannot be loaded, the layout keeps its own placeholder.
            if (engine::Texture2D* picture = ResourcesManager::getInstance()->loadRoomBgTexture(pomuId))
                room->changeCellMapTexture("ui_dummy_ro", picture);
        }
    } else if (row->commodityId == GardeningRule::COMMODITY_SCORE_UP) {
        content->setPartVisible("set_ga_confirm_scoreup", true);
        if (AnimationPlayer* score = nested(content, "set_ga_confirm_scoreup")) {
            if (figure)
                score->changeCellMapTexture("ch_dummy", figure);
            // Only amounts of 10 and 20 have a picture; with another amount both stay hidden.
            score->setPartVisible("ui_ga_reward_score_10", row->amount == 10);
            score->setPartVisible("ui_ga_reward_score_20", row->amount == 20);
        }
    } else if (row->commodityId == GardeningRule::COMMODITY_LIMIT_BREAK) {
        content->setPartVisible("set_ga_confirm_limit-break", true);
        if (AnimationPlayer* limit = nested(content, "set_ga_confirm_limit-break"); limit && figure)
            limit->changeCellMapTexture("ch_dummy", figure);
    } else {
        // Every other commodity is shown as a plain gift icon with its amount.
        content->setPartVisible("set_ga_confirm_gift_item", true);
        if (AnimationPlayer* gift =
                nested(nested(content, "set_ga_confirm_gift_item"), "layout_set_gift_set_gift_3"))
            CommonUtil::changeGiftIcon(gift, row->commodityId, row->amount, 0);
    }

    // Starts true and can only be turned off by a slot that falls short, so a cell without a
    // material group counts as having enough.
    _materialEnough = true;
    for (int slot = 1; group && slot <= _usedSlots; ++slot) {
        int materialId = 0;
        int amount = 0;
        GardeningRule::slotOf(*group, slot, materialId, amount);
        const std::string n = std::to_string(slot);
        // A slot without a material hides both of its parts and has no say in whether the
        // materials are enough.
        if (materialId <= 0) {
            content->setPartVisible("set_ga_item_required_" + n, false);
            content->setPartVisible("set_ga_item_starage_" + n, false);
            continue;
        }
        const int stock = GardeningRule::stockWithTutorial(materialId);
        showMaterial(nested(content, "set_ga_item_required_" + n), materialId, "num_3digit", amount);
        showMaterial(nested(content, "set_ga_item_starage_" + n), materialId, "num_4digit", stock);
        // A stock equal to the need is enough. Needs of 5 and 3 with stocks of 5 and 2 mark the
        // first slot as met, leave the second unmarked and turn _materialEnough off.
        content->setPartVisible("ui_ga_badge_ok_s_" + n, stock >= amount);
        _materialEnough = _materialEnough && stock >= amount;
    }

    // The layout holds all three buttons, so each branch must also hide the ones it does not use.
    if (_qualified && _materialEnough) {
        makeButtonWithResultCode(content, "button_common_ok_1", E_RESULT_OK);
        makeButtonWithResultCode(content, "button_common_cancel_1", E_RESULT_CANCEL);
        content->setPartVisible("button_common_close2_2", false);
    } else {
        content->setPartVisible("button_common_ok_1", false);
        content->setPartVisible("button_common_cancel_1", false);
        makeButtonWithResultCode(content, "button_common_close2_2", E_RESULT_CANCEL);
    }

    // Hiding every message first leaves exactly one visible at the end.
    for (const char* part : MESSAGE_PARTS)
        content->setPartVisible(part, false);
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    const char* message = nullptr;
    if (!(mine && mine->getPlayerPomuData(pomuId)))
        message = "ui_garden_txt_ungained";
    else if (!_qualified)
        message = "ui_garden_txt_unqualified";
    else if (!_materialEnough)
        message = "ui_garden_txt_shortage";
    else if (row->commodityId == GardeningRule::COMMODITY_SCORE_UP ||
             row->commodityId == GardeningRule::COMMODITY_LIMIT_BREAK)
        message = "ui_garden_txt_confirm_ch";
    else
        message = "ui_garden_txt_confirm_gift";
    content->setPartVisible(message, true);
    return true;
}

engine::Node* GardenConfirmDialog::getTutorialFocusPart(int kind, EFocusAnime& focusAnime)
{
    AnimationPlayer* content = getContentPlayer();
    // For any other step, or without content, focusAnime is left as the caller set it.
    if (kind != TUTORIAL_FOCUS_OK || !content)
        return nullptr;
    focusAnime = FOCUS_ANIME_SMALL;
    return content->spriteOfPart("button_common_ok_1");
}
