/*
 * Builds the ruby-for-moves offers from one shared base and two variants.
 * ContinueDialog::initWithDiscountFlg settles the flags _discount, _clearCp and _continuePeriod,
 * and the name getters turn them into the animation, layout and button parts that it then fills.
 * The variants call it first and then add their own parts: one a count of clears still needed, the
 * other a cancel button that leads to the stage skip question. The plain buy button is wired in
 * the base but the sale button in the variants' getButtonSettings, so a change of part names has
 * to reach both places.
 */
#include "Dialog/Stage/ContinueDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Data/CommodityInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/Stage/RemindDialog.h"
#include "Dialog/Stage/RubyLackDialog.h"
#include "Dialog/Stage/StageRecordHolder.h"
#include "Dialog/Sugoroku/SugorokuSkipDialog.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>

namespace {

constexpr const char* RUBY_HEADER = "menu_header_menu_header_ruby_1";
constexpr int BONUS_TIERS = 5;
constexpr int CONTINUE_COUNT_PARTS = 4;
constexpr int CONTINUE_SECOND = 202;
constexpr int SUGOROKU_CLEARS = 5;

GameManager* manager()
{
    return GameManager::getInstance();
}

} // namespace

// --- ContinueDialog ---

std::string ContinueDialog::getSsaeName()
{
    if (_clearCp)
        return _continuePeriod ? "anm_dlg_clearcp_move_continue_cp" : "anm_dlg_clearcp_move";
    return _continuePeriod ? "anm_dlg_move_continue_cp" : "anm_dlg_move";
}

// The clear campaign wins over the continue period, and both win over the second-continue look.
// getLayoutName uses the same order, so the two have to change together.
std::string ContinueDialog::getMotionName()
{
    if (_clearCp)
        return "dlg_move_ask";
    if (_continuePeriod)
        return "dlg_move_continue_cp_ask";
    return manager()->getGameData()->getContinueCommodityId() == CONTINUE_SECOND ? "dlg_move_ask_2nd" : "dlg_move_ask";
}

std::string ContinueDialog::getLayoutName()
{
    if (_clearCp)
        return _continuePeriod ? "dlg_clearcp_continue_cp_move_d_1" : "dlg_clearcp_move_ask_1";
    if (_continuePeriod)
        return "dlg_move_continue_cp_dlg_ask";
    return manager()->getGameData()->getContinueCommodityId() == CONTINUE_SECOND ? "dlg_move_dlg_move_ask_2nd_1"
                                                                                 : "dlg_move_dlg_move_ask_1";
}

// The first pair of names serves the board-game map outside the stop stage, and any map while the
// clear campaign runs; the second pair serves the rest.
// SugorokuStopStageContinueDialog::getButtonSettings repeats this choice for the sale button.
void ContinueDialog::getChangePartName(std::string& buy, std::string& sale)
{
    if ((manager()->getGameData()->isSugorokuMap() && !manager()->getSugorokuInfo()->isStopStageMode()) || _clearCp) {
        buy = "button_num_ruby_change_2_1";
        sale = "button_num_ruby_change_sale_1";
        return;
    }
    buy = "button_num_ruby_change_2_2";
    sale = "button_num_ruby_change_sale_2";
}

AnimationPlayer* ContinueDialog::offer()
{
    return _mainPlayer ? _mainPlayer->playerOfPart(getLayoutName()) : nullptr;
}

bool ContinueDialog::initWithDiscountFlg(bool discount)
{
    _discount = discount;
    const EventData* campaign = RemindDialog::getContinueClearCpEventData();
    // A campaign without points counts as no campaign, so the code below may use the campaign
    // pointer wherever _clearCp is true.
    _clearCp = campaign && campaign->getPoint() > 0;
    _continuePeriod = manager()->getEventInfo()->isEventContinuePeriod();
    // The three flags are set before this call, since the name getters and getButtonSettings
    // depend on them.
    if (!BaseDialog::init())
        return false;
    initSaleEventData();

    GameData* game = manager()->getGameData();
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(game->getContinueCommodityId());
    const int price = row ? row->price : 0;
    const int salePrice = row ? row->discountPrice : 0;
    AnimationPlayer* layout = offer();

    const bool cleared = stagerecords::clearedStageId() >= game->getLastStageId();
    const int moves = game->getContinueAddMoves(manager()->getPlayerLastStageContinueCount(), cleared);
    if (layout) {
        for (int i = 1; i <= 3; ++i)
            CommonUtil::SetNumberCellCenter(layout->playerOfPart("num_set_center_num_move_" + std::to_string(i)),
                                            moves, 5);
        std::string buy;
        std::string sale;
        getChangePartName(buy, sale);
        // With the discount only the prices are filled here, as the sale button gets its OK result
        // from getButtonSettings. The plain button goes through wndCloseWithEventCheck instead,
        // because a sale may have begun since the dialog opened.
        if (_discount) {
            CommonUtil::SetNumberCellSalePriceButton(layout->playerOfPart(sale), price, salePrice);
            layout->setPartVisible(buy, false);
        } else if (layout->spriteOfPart(buy)) {
            CommonUtil::SetPriceCell(layout->playerOfPart(buy), price, "num_set_right_num_%ddigit_1", 4);
            layout->setPartVisible(sale, false);
            makeButton(layout, buy, [this](AnimationPartSprite*) {
                if (isTapable())
                    wndCloseWithEventCheck(this);
            });
        }
    }
    setEnabledAllButtonAction(false);
    CommonUtil::setSaleShopBanner(layout, SALE_TARGET_CONTINUE, false, nullptr);
    if (_mainPlayer)
        _mainPlayer->setPartVisible(RUBY_HEADER, false);
    if (!layout)
        return true;
    if (_clearCp) {
        const int count = campaign->getPoint();
        // Tiers 1 to 4 need an exact match and tier 5 takes the rest: 3 points show tier 3, while
        // 5 or 8 points show tier 5.
        for (int tier = 1; tier <= BONUS_TIERS; ++tier) {
            const bool shown = tier == BONUS_TIERS ? count > BONUS_TIERS - 1 : count == tier;
            layout->setPartVisible("ui_clear_bonus_badge_" + std::to_string(tier), shown);
            layout->setPartVisible("layout_clearcp_bonus_" + std::to_string(tier), shown);
        }
    }
    if (_continuePeriod) {
        // Part 1 stands for no continue used and part 4 for three; from four on, all are hidden.
        const int used = game->getContinueCount();
        for (int i = 1; i <= CONTINUE_COUNT_PARTS; ++i)
            layout->setPartVisible("ui_dialog_continue_cp_continue_" + std::to_string(i), used == i - 1);
    }
    return true;
}

void ContinueDialog::opened()
{
    BaseDialog::opened();
    // Lifts the lock set in initWithDiscountFlg, so the buttons start to act 0.3 seconds after
    // opening.
    CommonUtil::Delay(this, [this] { setEnabledAllButtonAction(true); }, BUTTON_DELAY_SECONDS);
}

// --- SugorokuContinueDialog ---

SugorokuContinueDialog* SugorokuContinueDialog::createWithDiscountFlg(bool discount)
{
    auto* dialog = new SugorokuContinueDialog();
    if (!dialog->initWithDiscountFlg(discount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void SugorokuContinueDialog::getChangePartName(std::string& buy, std::string& sale)
{
    buy = "button_num_ruby_change_2_1";
    sale = "button_num_ruby_change_sale_1";
}

void SugorokuContinueDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // Held in a member because the settings get a pointer into it: getLayoutName returns a
    // temporary string, whose c_str() would dangle after the statement.
    _layoutName = getLayoutName();
    settings.push_back({_layoutName.c_str(), "button_num_ruby_change_sale_1", E_RESULT_OK});
    settings.push_back({_layoutName.c_str(), "button_common_cancel_1", E_RESULT_CANCEL});
}

bool SugorokuContinueDialog::initWithDiscountFlg(bool discount)
{
    if (!ContinueDialog::initWithDiscountFlg(discount))
        return false;
    // The streak is kept within 0 to 5 before it is subtracted: a streak of 3 leaves 2 clears to
    // go, and one of 7 is cut to 5 and leaves 0.
    const int streak =
        std::clamp(manager()->getSugorokuInfo()->getSugorokuData().getStageClearStreak(), 0, SUGOROKU_CLEARS);
    AnimationPlayer* layout = offer();
    CommonUtil::SetNumberCellRight(layout ? layout->playerOfPart("num_set_right_sugoroku_clear") : nullptr,
                                   SUGOROKU_CLEARS - streak, 5);
    return true;
}

// --- SugorokuStopStageContinueDialog ---

SugorokuStopStageContinueDialog* SugorokuStopStageContinueDialog::createWithDiscountFlg(bool discount)
{
    auto* dialog = new SugorokuStopStageContinueDialog();
    if (!dialog->initWithDiscountFlg(discount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void SugorokuStopStageContinueDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    _layoutName = getLayoutName();
    settings.push_back(
        {_layoutName.c_str(), _clearCp ? "button_num_ruby_change_sale_1" : "button_num_ruby_change_sale_2", E_RESULT_OK});
}

bool SugorokuStopStageContinueDialog::initWithDiscountFlg(bool discount)
{
    if (!ContinueDialog::initWithDiscountFlg(discount))
        return false;
    // Cancel is wired here rather than in getButtonSettings because it opens a question first.
    // Only OK there tries the skip; any other answer gives up the continue.
    makeButton(offer(), _clearCp ? "button_common_cancel_1" : "button_common_cancel_2", [this](AnimationPartSprite*) {
        if (!isTapable())
            return;
        openDialogToFront(SugorokuSkipDialog::create(), [this](EResultCode code) {
            if (code == E_RESULT_OK)
                setUseSugorokuStageSkip();
            else
                close(E_RESULT_CANCEL);
        });
    });
    return true;
}

bool SugorokuStopStageContinueDialog::setUseSugorokuStageSkip()
{
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(SugorokuSkipDialog::COMMODITY_STAGE_SKIP);
    const PlayerData* me = manager()->getMyPlayerData();
    // The balance must cover the full price: at a price of 30, 30 rubies pass, while 29 go to the
    // ruby-lack flow and leave this offer open.
    if (row && me && row->price > me->getRuby()) {
        RubyLackDialog::doRubyLack(this, [] {}, [] {});
        return false;
    }
    // A skip and a plain refusal both close with cancel, so this request is what tells them apart,
    // and it is set before the close.
    manager()->getSugorokuInfo()->setStageSkipRequest(true);
    close(E_RESULT_CANCEL);
    return true;
}
