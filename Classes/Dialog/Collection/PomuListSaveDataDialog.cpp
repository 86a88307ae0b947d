/*
 * Draws the three deck slots and reports which one was picked, leaving the saving or loading to
 * the caller. The mode is fixed at creation and selects the motion, the part that holds the slots
 * and what a tap does. Each slot is drawn from the player's deck data, and the same lookup decides
 * whether it counts as empty. The caller should read the chosen slot after an OK close.
 */
#include "Dialog/Collection/PomuListSaveDataDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PomuDeckData.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Dialog/Collection/SaveConfirmAsktDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr int SCORE_STYLE = 6;

AnimationPlayer* nested(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

// Slots count from 1 and decks from 0, so slot 3 reads deck 2. Null means an empty slot, or no
// player data yet.
const PomuDeckData* deckOfSlot(int slot)
{
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    return mine ? mine->getPomuDeckData(slot - 1) : nullptr;
}

} // namespace

PomuListSaveDataDialog* PomuListSaveDataDialog::createWithSave(bool save)
{
    auto* dialog = new PomuListSaveDataDialog();
    if (!dialog->initWithSave(save)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void PomuListSaveDataDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

bool PomuListSaveDataDialog::initWithSave(bool save)
{
    // Must come before the base init, since getMotionName picks the save or load motion from it.
    _save = save;
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* slots = nested(_mainPlayer, getSlotPartName());
    if (!slots)
        return true;
    for (int slot = 1; slot <= SLOT_NUM; ++slot) {
        const std::string part = "button_save_list_" + std::to_string(slot);
        if (!slots->spriteOfPart(part))
            continue;
        // The slot number is captured by value, so each button keeps its own number after the loop
        // has moved on.
        AnimationPartSprite* button =
            makeButton(slots, part, [this, slot](AnimationPartSprite*) { onSelected(slot); });
        setSlot(slots->playerOfPart(part), slot);
        // Nothing to load from an empty slot.
        if (button && !_save && !deckOfSlot(slot))
            button->setEnabledButton(false);
    }
    return true;
}

void PomuListSaveDataDialog::setSlot(AnimationPlayer* slot, int slotNo)
{
    if (!slot)
        return;
    const PomuDeckData* deck = deckOfSlot(slotNo);
    // An empty slot hides the figures and the room parts and leaves the ui_txt_save_nothing part
    // as it is; a filled slot hides that part instead.
    if (!deck) {
        for (int k = 1; k <= SLOT_NUM; ++k)
            slot->setPartVisible("set_pomu_save_" + std::to_string(k), false);
        for (const char* part : {"reward_icon_room", "ro_0000_b", "ro_0000_f"})
            slot->setPartVisible(part, false);
        return;
    }
    slot->setPartVisible("ui_txt_save_nothing", false);
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    // SLOT_NUM serves here as the number of figures within one slot, which is also three.
    for (int k = 1; k <= SLOT_NUM; ++k) {
        const std::string part = "set_pomu_save_" + std::to_string(k);
        // A deck shorter than three shows only its own characters.
        const int pomuId = static_cast<size_t>(k) <= deck->pomuIdList.size() ? deck->pomuIdList[k - 1] : 0;
        if (pomuId == 0) {
            slot->setPartVisible(part, false);
            continue;
        }
        AnimationPlayer* figure = nested(slot, part);
        if (!figure)
            continue;
        // Without a texture the figure keeps its dummy picture, and its score is still written.
        if (engine::Texture2D* texture = ResourcesManager::getInstance()->getPomuTexture(pomuId, false))
            figure->changeCellMapTexture("ch_dummy", texture);
        if (AnimationPlayer* score = nested(figure, "num_pomu_score"))
            CommonUtil::SetNumberCellLeft(score, mine ? mine->getPomuScoreWithoutScoreUp(pomuId) : 0,
                                          SCORE_STYLE);
    }
    if (engine::Texture2D* room = ResourcesManager::getInstance()->loadRoomBgTexture(deck->backgroundId))
        slot->changeCellMapTexture("ui_dummy_ro", room);
}

void PomuListSaveDataDialog::onSelected(int slot)
{
    if (!isTapable() || slot < 1 || slot > SLOT_NUM)
        return;
    // Stored before the question is asked, and it stays set if the player cancels. The slot
    // therefore has meaning only together with an OK close.
    _selectedSlot = slot;
    // Loading needs no question, and saving into an empty slot overwrites nothing, so both close
    // at once.
    if (!_save || !deckOfSlot(slot)) {
        close(E_RESULT_OK);
        return;
    }
    // Overwriting a saved slot is asked first; a cancel leaves the slots open for another choice.
    openDialogToFront(SaveConfirmAsktDialog::create(), [this](EResultCode code) {
        if (code == E_RESULT_OK)
            close(E_RESULT_OK);
    });
}
