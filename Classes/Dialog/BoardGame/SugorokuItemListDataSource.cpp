/*
 * Feeds the special dice list with one row per entry of SugorokuItemListDialog's static item list.
 * Each row shows its die's face and the amount held, and offers either buying or choosing,
 * depending on that amount.
 */
#include "Dialog/BoardGame/SugorokuItemListDataSource.h"

#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Dialog/BoardGame/SugorokuItemListDialog.h"
#include "UI/Player/AnimationPlayer.h"

using commonutil::partName;

ssize_t SugorokuItemListDataSource::numberOfCellsInTableView(engine::ui::TableView* /*table*/)
{
    return static_cast<ssize_t>(SugorokuItemListDialog::getItemList().size());
}

void SugorokuItemListDataSource::getBtnVec(std::vector<std::string>& parts)
{
    // Both buttons are named for every row; playerSetting then decides which one is visible.
    parts.emplace_back(SugorokuItemListDialog::BUY_BUTTON);
    parts.emplace_back(SugorokuItemListDialog::CHOICE_BUTTON);
}

void SugorokuItemListDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const auto& items = SugorokuItemListDialog::getItemList();
    // The negative test comes before the cast, since a negative index would turn into a huge
    // unsigned number.
    if (!player || idx < 0 || static_cast<size_t>(idx) >= items.size())
        return;
    const SugorokuItemData& item = *items[static_cast<size_t>(idx)];
    // Faces count from 1, so the first special die gives 1 and the sixth gives 6.
    const int face = item.getCommodityId() - SugorokuItemListDialog::FIRST_SPECIAL_DICE + 1;
    player->setPartVisible("ui_dialog_subbase_black", false);
    // All six parts are set each time, so a player filled earlier for another die does not keep
    // its old face.
    for (int i = 1; i <= 6; ++i)
        player->setPartVisible(partName("ui_sugoroku_shoptxt_dice_sp_%d", i), i == face);
    // The layout part is spelled so in the file.
    if (player->spriteOfPart("layout_set_sugorioku_item")) {
        AnimationPlayer* icon = player->playerOfPart("layout_set_sugorioku_item");
        icon->setPartVisible("ui_gifticon_dummy", false);
        for (int i = 1; i <= 6; ++i)
            icon->setPartVisible(partName("ui_sugoroku_dice_sp_%d_s", i), i == face);
        CommonUtil::SetNumberCellRight(icon->playerOfPart("num_gift"), item.getAmount(), 4);
    }
    // The two conditions exclude each other: an amount of 0 shows the buy button, 1 or more the
    // choice button.
    player->setPartVisible(SugorokuItemListDialog::BUY_BUTTON, item.getAmount() < 1);
    player->setPartVisible(SugorokuItemListDialog::CHOICE_BUTTON, item.getAmount() > 0);
}
