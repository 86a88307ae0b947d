/*
 * Fills the rows of the score-up table from the record pointers collected by ScoreUpListDialog.
 * The row count and the indexes both refer to that static list, so they follow its current
 * content. Level and score are read when the row is drawn, not when the list was filled, and a
 * missing texture or part leaves out only its own piece.
 */
#include "Dialog/Collection/ScoreUpListDataSource.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/PomuInfo.h"
#include "Dialog/Collection/ScoreUpListDialog.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Label.h"

namespace {

const engine::Color3B NAME_COLOR(118, 90, 67);
constexpr float NAME_SIZE = 20.0f;
constexpr int NUMBER_STYLE = 6;
constexpr int FOUR_DIGITS = 999;

void numberIn(AnimationPlayer* player, const std::string& part, int value)
{
    if (player->spriteOfPart(part))
        CommonUtil::SetNumberCellLeft(player->playerOfPart(part), value, NUMBER_STYLE);
}

} // namespace

ssize_t ScoreUpListDataSource::numberOfCellsInTableView(engine::ui::TableView*)
{
    return static_cast<ssize_t>(ScoreUpListDialog::getListData().size());
}

void ScoreUpListDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const auto& list = ScoreUpListDialog::getListData();
    if (!player || idx < 0 || static_cast<size_t>(idx) >= list.size())
        return;
    // The list stores pointers, so the record must still exist in my player data whenever a row is
    // drawn.
    const PlayerPomuData& record = *list[static_cast<size_t>(idx)];
    if (engine::Texture2D* texture = ResourcesManager::getInstance()->getPomuTexture(record.pomuId, false))
        player->changeCellMapTexture("ch_dummy", texture);
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(record.pomuId);
    // Without a master row the name is empty, and the maximum below shrinks to the record's own
    // extra levels, or 0.
    if (player->spriteOfPart("systemfont_name_1")) {
        if (engine::Label* name =
                CommonUtil::MakeLabel(row ? row->pomuName : "", engine::Vec2(0, 0.5f), NAME_SIZE, NAME_COLOR))
            player->addChildNode("systemfont_name_1", name, 0);
    }
    numberIn(player, "num_pomu_level_now", record.level);
    numberIn(player, "num_pomu_level_max", ScoreUpListDialog::maxLevel(record));
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    const int score = mine ? mine->getPomuScore(record.pomuId, true) : 0;
    const bool fourDigits = score > FOUR_DIGITS;
    // Setting both parts matters when a player is filled again: after 950 in the short part, 1200
    // must hide it and show the other.
    player->setPartVisible("num_score_4digits", fourDigits);
    player->setPartVisible("num_score", !fourDigits);
    numberIn(player, fourDigits ? "num_score_4digits" : "num_score", score);
}
