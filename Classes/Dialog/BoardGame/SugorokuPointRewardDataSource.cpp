/*
 * Draws the lap-reward table from the static rows of SugorokuPointRewardDialog. A null row stands
 * for the complete header, and it picks the cell's height and animation as well as stopping
 * playerSetting from filling it. The other cells show a gift, the laps needed and one of three
 * states, worked out from the row's counts and the dialog's ended flag.
 */
#include "Dialog/BoardGame/SugorokuPointRewardDataSource.h"

#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Dialog/BoardGame/SugorokuPointRewardDialog.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr int COMMODITY_POMU = 801;

// Null both for the header row and for an index out of range; isHeader tells the two apart.
const EventRewardData* rowAt(ssize_t idx)
{
    const auto& rows = SugorokuPointRewardDialog::getRows();
    return idx >= 0 && static_cast<size_t>(idx) < rows.size() ? rows[static_cast<size_t>(idx)].get()
                                                              : nullptr;
}

bool isHeader(ssize_t idx)
{
    const auto& rows = SugorokuPointRewardDialog::getRows();
    return idx >= 0 && static_cast<size_t>(idx) < rows.size() && !rows[static_cast<size_t>(idx)];
}

} // namespace

ssize_t SugorokuPointRewardDataSource::numberOfCellsInTableView(engine::ui::TableView* /*table*/)
{
    return static_cast<ssize_t>(SugorokuPointRewardDialog::getRows().size());
}

// The header is 128 high against 118 for a reward, so the table's height changes when the header
// comes or goes.
engine::Size SugorokuPointRewardDataSource::tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx)
{
    return isHeader(idx) ? engine::Size(580, 128) : cellSizeForTable(table);
}

std::string SugorokuPointRewardDataSource::getAnmName(ssize_t idx)
{
    return isHeader(idx) ? "set_sugoroku_mission_complete/set_fes_mission_complete"
                         : "set_sugoroku_mission/set_sugoroku_mission";
}

void SugorokuPointRewardDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const EventRewardData* row = rowAt(idx);
    if (!player || !row)
        return;
    const bool pomu = row->getRewardCommodityId() == COMMODITY_POMU;
    const char* shown = pomu ? "layout_set_gift_set_gift_pomu_1" : "layout_set_gift_set_gift_3";
    // The animation carries both gift layouts, so the one not used is hidden before the other gets
    // its icon.
    player->setPartVisible(pomu ? "layout_set_gift_set_gift_3" : "layout_set_gift_set_gift_pomu_1", false);
    if (AnimationPlayer* gift = player->spriteOfPart(shown) ? player->playerOfPart(shown) : nullptr) {
        CommonUtil::changeGiftIcon(gift, row->getRewardCommodityId(), row->getRewardAmount(),
                                   row->getRewardParamId());
        gift->animeResume();
    }
    // With 20 laps needed and 15 done, 5 are to go and the text is set; at 0 or below the reward
    // is reached and the text is not set.
    const int toGo = row->getCount() - row->getCurrentCount();
    if (toGo > 0)
        player->setSystemText(
            "ui_systemfont_1",
            CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_FEST_RANKING_ACHIEVEMENT"), {toGo}), 22,
            engine::Color3B(124, 97, 74));
    CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_4digit_1"), row->getCount(), 4);

    player->setPartVisible("button_all_get_1", false);
    // Each state names both the parts it shows and those it hides, so that none is left visible
    // from another state.
    const auto show = [player](std::initializer_list<const char*> on,
                               std::initializer_list<const char*> off) {
        for (const char* part : on)
            player->setPartVisible(part, true);
        for (const char* part : off)
            player->setPartVisible(part, false);
    };
    // Tested before the end of the event: a reward reached in time stays done after the end, even
    // if it has not been received. Past the end, the rows still short of their laps turn to
    // failed.
    if (row->getReceivedReward() || toGo <= 0)
        show({"ui_badge_clear", "ui_mission_img_done"},
             {"clear_eff", "ui_mission_img_none", "ui_mission_img_failed"});
    else if (SugorokuPointRewardDialog::isEventEnded())
        show({"ui_mission_img_failed"}, {"ui_badge_clear", "clear_eff", "ui_dialog_subbase_black",
                                         "ui_mission_img_none", "ui_mission_img_done"});
    else
        show({}, {"ui_badge_clear", "clear_eff", "ui_dialog_subbase_black", "ui_mission_img_done",
                  "ui_mission_img_failed"});
}
