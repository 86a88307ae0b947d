/*
 * Drives the gacha point counter shared by the gacha dialogs. initGachaPoint draws the total as it
 * stood before the draw, and opened later gives the same cell the present total. A subclass has to
 * call initGachaPoint once its main player exists; if it doesn't, or the draw earned nothing, the
 * cell stays null and opened leaves it alone.
 */
#include "Dialog/Gacha/GachaBaseDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Data/CommodityInfo.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"

#include <algorithm>

namespace {

constexpr int GACHA_POINT_COMMODITY_ID = 11;
constexpr int COUNTER_STYLE = 3;
constexpr int PRICE_STYLE = 4;

// Gives null for a null player or a part that doesn't exist, so calls can be nested without checks
// in between.
AnimationPlayer* nested(AnimationPlayer* player, const char* part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

} // namespace

void GachaBaseDialog::initGachaPoint()
{
    if (!_mainPlayer)
        return;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const int added = me ? me->getAddGachaPoint() : 0;
    if (added == 0) {
        _mainPlayer->setPartVisible("layout_gachapoint", false);
        _mainPlayer->setPartVisible("eff_txt_gachapo-get", false);
        return;
    }
    AnimationPlayer* panel = nested(_mainPlayer, "layout_gachapoint");
    if (!panel)
        return;
    // With 1005 points, 10 of them just added, the counter starts at 995 and ends at 999. The max
    // below keeps a negative start at 0.
    const int before = std::min(me->getGachaPoint() - added, GACHA_POINT_SHOWN_MAX);
    // A repeated call replaces the old counter instead of stacking a second one on it.
    panel->removeChildNodeByName("num_gachapo", "NumberSprite");
    _gachaPointCell = CommonUtil::MakeNumberSpriteCell(COUNTER_STYLE, std::max(before, 0));
    if (_gachaPointCell)
        panel->addChildNodeByName("num_gachapo", _gachaPointCell, 0, "NumberSprite");
    panel->setPartVisible("num_set_right_num_3digit_1", false);
    const CommodityMast* price = CommodityInfo::getInstance()->GetCommodityMast(GACHA_POINT_COMMODITY_ID);
    CommonUtil::SetNumberCellRight(nested(panel, "num_set_right_num_2digit_1"), price ? price->price : 0,
                                   PRICE_STYLE);
}

void GachaBaseDialog::opened()
{
    BaseDialog::opened();
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (_gachaPointCell && me)
        _gachaPointCell->setCountNumber(std::min(me->getGachaPoint(), GACHA_POINT_SHOWN_MAX));
}
