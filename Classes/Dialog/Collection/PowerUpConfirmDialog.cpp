/*
 * Builds the confirmation around checks made first: without my record or the master row the
 * factory deletes the object and returns null. After the base init, the panels are drawn by the
 * static routine of PowerUpListSource, so the list and this dialog compute levels and gauges
 * alike. No player data is changed here; the buttons only carry a result code to the opener.
 */
#include "Dialog/Collection/PowerUpConfirmDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/ResourcesManager.h"
#include "Data/PomuInfo.h"
#include "Dialog/Collection/PowerUpListSource.h"
#include "UI/Player/AnimationPlayer.h"

PowerUpConfirmDialog* PowerUpConfirmDialog::createWithPomuId(int pomuId)
{
    auto* dialog = new PowerUpConfirmDialog();
    if (!dialog->initWithPomuId(pomuId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PowerUpConfirmDialog::initWithPomuId(int pomuId)
{
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    const PlayerPomuData* record = mine ? mine->getPlayerPomuData(pomuId) : nullptr;
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    if (!record || !row)
        return false;
    _pomuId = pomuId;
    if (!init())
        return false;
    const std::string part = getMotionName();
    AnimationPlayer* layout =
        _mainPlayer && _mainPlayer->spriteOfPart(part) ? _mainPlayer->playerOfPart(part) : nullptr;
    // Without the layout part the init still succeeds, but the panels and the two buttons made
    // below are left out.
    if (!layout)
        return true;
    if (layout->spriteOfPart("ch_anm_pmlist_wait_gacha_1")) {
        if (engine::Texture2D* texture = ResourcesManager::getInstance()->getPomuTexture(pomuId, false))
            layout->playerOfPart("ch_anm_pmlist_wait_gacha_1")->changeCellMapTexture("ch_dummy", texture);
    }
    // The suffixes pair up: _1 and _2 are the active and the map skill now, _3 and _4 the same two
    // with one more point.
    PowerUpListSource::setSkillPanel(layout, *row, *record, true, false, "_1");
    PowerUpListSource::setSkillPanel(layout, *row, *record, false, false, "_2");
    PowerUpListSource::setSkillPanel(layout, *row, *record, true, true, "_3");
    PowerUpListSource::setSkillPanel(layout, *row, *record, false, true, "_4");
    makeButtonWithResultCode(layout, "button_common_ok_1", E_RESULT_OK);
    makeButtonWithResultCode(layout, "button_common_cancel_1", E_RESULT_CANCEL);
    return true;
}
