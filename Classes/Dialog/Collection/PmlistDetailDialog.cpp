/*
 * Adds priced level-ups to the shared character detail. Init reads the sale state once into
 * _halfPrice, lets the base build and draw the dialog, then makes the price cells that
 * updateLevelUpButton fills. A tap on the level-up button starts a chain: confirmation, onLevelUp,
 * result dialog, and back to the confirmation while another level is possible and no tutorial is
 * playing. Only the character id travels through the callbacks; the player data is fetched again
 * where it is needed.
 */
#include "Dialog/Collection/PmlistDetailDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/TutorialManager.h"
#include "Dialog/Collection/PmlistLevelUpConfirmDialog.h"
#include "Dialog/Collection/PmlistLevelUpDialog.h"
#include "Master/TutorialMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"

#include "engine/Event.h"
#include "engine/Value.h"

namespace {

constexpr int PRICE_STYLE = 4;

} // namespace

// A failed init deletes the dialog here, since it has not been handed out yet; a successful one is
// autoreleased, so the caller must not delete it.
PmlistDetailDialog* PmlistDetailDialog::createWithPomuId(int pomuId)
{
    auto* dialog = new PmlistDetailDialog();
    if (!dialog->initWithPomuId(pomuId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

PmlistDetailDialog* PmlistDetailDialog::createWithPomuId(int pomuId, int pageMode)
{
    auto* dialog = new PmlistDetailDialog();
    if (!dialog->initWithPomuId(pomuId, pageMode)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PmlistDetailDialog::initWithPomuId(int pomuId)
{
    if (!initWithPomuId(pomuId, PAGE_MODE_NONE))
        return false;
    // Comes after the full init because hidePageButtons does nothing while _mainPlayer is null.
    hidePageButtons();
    return true;
}

bool PmlistDetailDialog::initWithPomuId(int pomuId, int pageMode)
{
    _pageMode = pageMode;
    _halfPrice = PmlistLevelUpConfirmDialog::isHalfPriceSale();
    // The class name in this call matters: an unqualified one-argument call would reach the
    // override above, which calls this method again without end.
    if (!PmlistDetailDialogBase::initWithPomuId(pomuId))
        return false;
    if (AnimationPlayer* layout = getLayoutPlayer()) {
        // The cells start at 0 and stay null when their part is missing; updateLevelUpButton sets
        // the real prices and skips null cells.
        if (layout->spriteOfPart("num_set_right_num_6digit_1"))
            _priceCell = CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_6digit_1"), 0,
                                                        PRICE_STYLE);
        if (layout->spriteOfPart("num_shop_sale"))
            _halfPriceCell =
                CommonUtil::SetNumberCellRight(layout->playerOfPart("num_shop_sale"), 0, PRICE_STYLE);
        layout->setPartVisible("num_set_right_num_6digit_1", !_halfPrice);
        layout->setPartVisible("num_shop_sale", _halfPrice);
        layout->setPartVisible("badge_icon_coin_half_3", _halfPrice);
        makeButton(layout, "button_pmlist_levelup_1", [this](AnimationPartSprite*) {
            if (isTapable())
                openLevelUpConfirmDialog(_pomuId);
        });
    }
    updateLevelUpButton();
    _eventManager.addListener(EventName::EVENT_GARDENING_RESULT, [this](engine::EventCustom*) {
        updateScoreLevel(false);
        updateLevelUpButton();
        updateScore(false);
        updateGardenBtn();
    });
    _eventManager.addOneTimeListener(EventName::EVENT_TUTORIAL_START, [this](engine::EventCustom* event) {
        const auto* id = event ? static_cast<const engine::Value*>(event->getUserData()) : nullptr;
        if (id && id->asInt() == TUTORIAL_CLOSES_DETAIL)
            close(E_RESULT_OK);
    });
    return true;
}

void PmlistDetailDialog::updateLevelUpButton()
{
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return;
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    const bool able = mine && mine->isPomuLevelupAble(_pomuId);
    layout->enabledButton("button_pmlist_levelup_1", able);
    // Stops with both prices hidden, so the cells keep their old numbers unseen until a later call
    // finds the character able again.
    if (!able) {
        layout->setPartVisible("num_set_right_num_6digit_1", false);
        layout->setPartVisible("num_shop_sale", false);
        return;
    }
    if (_priceCell)
        _priceCell->setNumber(PmlistLevelUpConfirmDialog::levelUpPrice(_pomuId, false));
    if (_halfPriceCell)
        _halfPriceCell->setNumber(PmlistLevelUpConfirmDialog::levelUpPrice(_pomuId, _halfPrice));
    // Shown again here because an earlier call may have hidden both; _halfPrice lets exactly one
    // of the two appear.
    layout->setPartVisible("num_set_right_num_6digit_1", !_halfPrice);
    layout->setPartVisible("num_shop_sale", _halfPrice);
}

void PmlistDetailDialog::openLevelUpConfirmDialog(int pomuId)
{
    PmlistLevelUpConfirmDialog* confirm = PmlistLevelUpConfirmDialog::createWithPomuId(pomuId);
    if (!confirm)
        return;
    openDialogToFront(confirm, [this, pomuId](EResultCode code) {
        // The price parts follow the sale state read at init, so the detail closes instead of
        // going on with an outdated price; a new dialog reads the state again.
        if (code == PmlistLevelUpConfirmDialog::RESULT_PRICE_CHANGED) {
            close(E_RESULT_OK);
            return;
        }
        if (code == E_RESULT_OK)
            onLevelUp(pomuId);
    });
}

void PmlistDetailDialog::onLevelUp(int pomuId)
{
    // The detail is refreshed before the result dialog is created, so level, score and button are
    // current even when that creation fails.
    updateScoreLevel(false);
    updateScore(false);
    updateLevelUpButton();
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    if (AnimationPlayer* layout = getLayoutPlayer(); layout && !(mine && mine->isPomuLevelupAble(pomuId)))
        layout->setPartVisible("num_coin", false);
    PmlistLevelUpDialog* dialog = PmlistLevelUpDialog::createWithPomuId(pomuId);
    if (!dialog)
        return;
    // The close code is ignored; what counts is whether another level is possible now. A playing
    // tutorial ends the chain here.
    openDialogToFront(dialog, [this, pomuId](EResultCode) {
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        if (me && me->isPomuLevelupAble(pomuId) && !TutorialManager::getInstance()->isPlaying())
            openLevelUpConfirmDialog(pomuId);
    });
}

void PmlistDetailDialog::closed()
{
    PmlistDetailDialogBase::closed();
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_POMU_DETAIL);
}

// Not a pure lookup: asking for the level-up button also registers a one-time listener. An
// unlisted kind or a missing player gives null, and focusAnime is left unchanged.
engine::Node* PmlistDetailDialog::getTutorialFocusPart(int kind, EFocusAnime& /*focusAnime*/)
{
    AnimationPlayer* layout = getLayoutPlayer();
    switch (kind) {
    case TUTORIAL_FOCUS_CLOSE:
        return _mainPlayer ? _mainPlayer->spriteOfPart("button_common_close2_1_1") : nullptr;
    case TUTORIAL_FOCUS_LEVEL_UP:
        // The tutorial goes on once the dialog after the level-up has closed.
        _eventManager.addOneTimeListener(
            EventName::EVENT_CLOSE_DIALOG_POMU_LEVEL_UP, [this](engine::EventCustom*) {
                // Looked up when the event arrives, so it is the step current at that moment;
                // without one nothing plays.
                if (const TutorialMast* step = TutorialManager::getInstance()->getCurrentTutorial())
                    playTutorial(step->tutorialId);
            });
        return layout ? layout->spriteOfPart("button_pmlist_levelup_1") : nullptr;
    case TUTORIAL_FOCUS_FRAME:
        return _mainPlayer ? _mainPlayer->spriteOfPart("dlg_base_dlg_base_xl_1") : nullptr;
    default:
        return nullptr;
    }
}
