/*
 * Shows the item about to be used and lets the player back out. initWithItem() fills in the button
 * picture, title, description and badge, then wires the close button. The close button and a touch
 * reaching onTouchBegan() both go through cancel(), which is the one place that decides whether
 * backing out is allowed.
 */
#include "Dialog/Stage/PuzzleItemUseDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/TutorialManager.h"
#include "Data/CommodityInfo.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "engine/Label.h"

namespace {
const engine::Color3B WHITE(255, 255, 255);
constexpr float TITLE_SIZE = 28.0f;
constexpr float NOTE_SIZE = 24.0f;
constexpr const char* ITEM_BUTTON = "button_puzzle_item_puzzle_i_1";
constexpr const char* COUNT_BADGE = "badge_item_badge_item_1";
} // namespace

PuzzleItemUseDialog* PuzzleItemUseDialog::createWithItem(const CommodityMast* item, bool free)
{
    auto* dialog = new PuzzleItemUseDialog();
    if (!dialog->initWithItem(item, free)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// A null item is not a failure: the dialog opens bare, and touches can still cancel it.
bool PuzzleItemUseDialog::initWithItem(const CommodityMast* item, bool free)
{
    _touchCancelDisable = false;
    if (!BaseDialog::init())
        return false;
    if (!_mainPlayer || !item)
        return true;
    // The index counts from 0 and the picture names from 1, so index 0 gives "ui_button_item_b-1".
    const int index = CommodityInfo::getInstance()->getCommodityIndexInType(item);
    // The item's own button takes touches and does nothing.
    if (makeButton(_mainPlayer, ITEM_BUTTON, [](AnimationPartSprite*) {}))
        if (AnimationPlayer* button = _mainPlayer->playerOfPart(ITEM_BUTTON))
            button->setButtonCell("ui_puzzle", "ui_button_item_b-" + std::to_string(index + 1));

    std::string title = item->name;
    if (free)
        title += std::string(" ") + getLocalizedString("LS_TEXT_ONE_TIME_FREE");
    if (AnimationPartSprite* holder = _mainPlayer->spriteOfPart("systemfont_title"))
        if (engine::Label* label = CommonUtil::MakeLabel(title, engine::Vec2(0.5f, 0.5f), TITLE_SIZE, WHITE))
            holder->addChild(label);
    const std::vector<std::string> lines =
        CommonUtil::SplitText(item->note, TITLE_SIZE, _mainPlayer, "systemfont_explain_1", false);
    // There are two description parts, systemfont_1 and systemfont_2, so text from a third line on
    // is dropped.
    for (size_t i = 0; i < lines.size() && i < 2; ++i) {
        if (AnimationPartSprite* holder = _mainPlayer->spriteOfPart("systemfont_" + std::to_string(i + 1)))
            if (engine::Label* label = CommonUtil::MakeLabel(lines[i], engine::Vec2(0, 0.5f), NOTE_SIZE, WHITE))
                holder->addChild(label);
    }

    _mainPlayer->setPartVisible("badge_item_free", free);
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const int held = me ? me->getItemNum(item->commodityId) : 0;
    // The count badge appears only when the use costs a held item. With 3 held it shows 3, but a
    // free use hides it and shows the free badge instead.
    if (held <= 0 || free) {
        _mainPlayer->setPartVisible(COUNT_BADGE, false);
    } else {
        _mainPlayer->setPartVisible(COUNT_BADGE, true);
        AnimationPlayer* badge = _mainPlayer->playerOfPart(COUNT_BADGE);
        CommonUtil::SetNumberCellCenter(badge ? badge->playerOfPart("num_badge_item") : nullptr, held, 6);
    }
    // During this tutorial step the button actions are switched off. The close button is made
    // afterwards, but its handler is still held back by the tutorial check in cancel().
    if (TutorialManager::getInstance()->isPlayingStageInfoAfterItem())
        setEnabledAllButtonAction(false);
    makeButton(_mainPlayer, "button_close_3_close_3_1", [this](AnimationPartSprite*) { cancel(); });
    return true;
}

// Does nothing during the tutorial step or while setTouchCancelDisable(true) is in force;
// otherwise it closes only if the dialog is tapable.
void PuzzleItemUseDialog::cancel()
{
    if (TutorialManager::getInstance()->isPlayingStageInfoAfterItem() || _touchCancelDisable)
        return;
    closeIfTapable(E_RESULT_CANCEL);
}

// Returns true even when cancel() refused, so the touch is reported as taken either way.
bool PuzzleItemUseDialog::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    cancel();
    return true;
}
