/*
 * Turns the shared static rows into list cells: the storage dialog fills s_rows, the table asks
 * for their number, and playerSetting dresses one cell's player from the row at its index. The
 * reward's commodity id decides both the mark shown and the wording from rewardText. Nothing is
 * cached per cell, so a changed row appears only when the table sets that cell again.
 */
#include "Dialog/Garden/GardeningPomuDataSource.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/CommodityInfo.h"
#include "Data/GameInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Garden/GardeningRule.h"
#include "Master/CommodityMast.h"
#include "Master/GardeningTreeMast.h"
#include "Master/PomuMast.h"
#include "Master/TitleMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/UIManager.h"

namespace {

constexpr int COMMODITY_MEDAL = 1501;
constexpr int COMMODITY_PICTURE = 1502;
const engine::Color3B TEXT_COLOR(124, 97, 74);
constexpr float TEXT_SIZE = 20.0f;

} // namespace

std::vector<GardeningPomuDataSource::Row> GardeningPomuDataSource::s_rows;

ssize_t GardeningPomuDataSource::numberOfCellsInTableView(engine::ui::TableView*)
{
    return static_cast<ssize_t>(s_rows.size());
}

// The commodity id decides where the name comes from, and the commodity's own name stands in when
// a character or title row is missing. By default the amount is added: a commodity named Coin with
// amount 30 reads "Coin +30".
std::string GardeningPomuDataSource::rewardText(const Row& row)
{
    if (!row.tree)
        return "";
    const CommodityInfo* commodities = GameManager::getInstance()->getCommodityInfo();
    const CommodityMast* commodity =
        commodities ? commodities->GetCommodityMast(row.tree->commodityId) : nullptr;
    if (!commodity)
        return "";
    switch (row.tree->commodityId) {
    // The background belongs to the character, so it is looked up by the row's pomuId and not by
    // the tree's paramId.
    case GardeningRule::COMMODITY_ROOM_BG: {
        const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(row.pomuId);
        return pomu ? pomu->backgroundName : commodity->name;
    }
    case COMMODITY_MEDAL: {
        const GameInfo* game = GameManager::getInstance()->getGameInfo();
        // For this commodity paramId holds a title id.
        const TitleMast* title = game ? game->getTitleMast(row.tree->paramId) : nullptr;
        return title ? title->titleName : commodity->name;
    }
    case COMMODITY_PICTURE:
        return commodity->name;
    default:
        return CommonUtil::formatText("%s +%d", {commodity->name, row.tree->amount});
    }
}

void GardeningPomuDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    if (!player || idx < 0 || static_cast<size_t>(idx) >= s_rows.size())
        return;
    const Row& row = s_rows[static_cast<size_t>(idx)];
    player->setCascadeOpacityEnabled(true);
    if (engine::Texture2D* figure = ResourcesManager::getInstance()->getPomuTexture(row.pomuId, false))
        player->changeCellMapTexture("ch_dummy", figure);
    const int commodity = row.tree ? row.tree->commodityId : 0;
    const bool limitBreak = commodity == GardeningRule::COMMODITY_LIMIT_BREAK;
    const bool scoreUp = commodity == GardeningRule::COMMODITY_SCORE_UP;
    const bool room = commodity == GardeningRule::COMMODITY_ROOM_BG;
    // Everything without a mark of its own is drawn as an item, so a new commodity id lands here
    // until it gets its own flag.
    const bool item = !limitBreak && !scoreUp && !room;
    if (room) {
        // The picture is swapped only when its texture loads; otherwise the part keeps the one it
        // had.
        if (engine::Texture2D* picture = ResourcesManager::getInstance()->loadRoomBgTexture(row.pomuId))
            player->changeCellMapTexture("ui_dummy_ro", picture);
    } else if (item && row.tree) {
        CommonUtil::changeItemIcon(player, "ui_gifticon_ruby", commodity, row.tree->paramId, true, false,
                                   false);
    }
    player->setPartVisible("ui_gifticon_ruby", item);
    player->setPartVisible("ui_ga_icon_limit-break", limitBreak);
    player->setPartVisible("ui_ga_icon_scoreup", scoreUp);
    // The room mark is made of four parts, which must be shown or hidden together.
    for (const char* part : {"reward_icon_room", "ui_ga_icon_room_base", "ro_0000_b", "ro_0000_f"})
        player->setPartVisible(part, room);
    player->setSystemText("systemfont_reward", rewardText(row), TEXT_SIZE, TEXT_COLOR);

    for (int slot = 1; slot <= 4; ++slot) {
        // Both values restart at 0 for each slot, so a row without a group hides all four. If
        // slotOf gives material 11 and amount 5 for slot 1, that slot shows the icon of 11 and the
        // number 5; an id of 0 or less hides the slot.
        int materialId = 0;
        int amount = 0;
        if (row.group)
            GardeningRule::slotOf(*row.group, slot, materialId, amount);
        const std::string part = "layout_set_ga_required_" + std::to_string(slot);
        if (materialId <= 0) {
            player->setPartVisible(part, false);
            continue;
        }
        AnimationPlayer* required = player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
        if (!required)
            continue;
        UIManager::changeGardeningMaterialIcon(required, "ui_gifticon_dummy", materialId);
        if (required->spriteOfPart("num_3digit"))
            CommonUtil::SetNumberCellRight(required->playerOfPart("num_3digit"), amount, 4);
    }
}
