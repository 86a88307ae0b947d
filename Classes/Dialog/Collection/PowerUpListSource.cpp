/*
 * Draws the list rows and the skill panels from the shared id list, my records and the master
 * tables. Each row gets its picture and name first, then one setSkillPanel call per skill. That
 * routine is static and keeps no state of its own, which lets the confirmation use it on another
 * player with other suffixes. The row count and the indexes both refer to the current content of
 * PowerUpDialog's list.
 */
#include "Dialog/Collection/PowerUpListSource.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/PomuInfo.h"
#include "Dialog/Collection/PowerUpDialog.h"
#include "Master/PomuMast.h"
#include "Master/PomuSkillGrowthMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/GaugeSprite.h"

#include "engine/Label.h"

namespace {

const engine::Color3B NAME_COLOR(124, 97, 74);
constexpr float NAME_SIZE = 20.0f;
constexpr float NAME_MIN_SIZE = 10.0f;

void numberIn(AnimationPlayer* player, const std::string& part, int value, int style)
{
    if (player->spriteOfPart(part))
        CommonUtil::SetNumberCellLeft(player->playerOfPart(part), value, style);
}

} // namespace

ssize_t PowerUpListSource::numberOfCellsInTableView(engine::ui::TableView*)
{
    return static_cast<ssize_t>(PowerUpDialog::getListData().size());
}

void PowerUpListSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const auto& list = PowerUpDialog::getListData();
    if (!player || idx < 0 || static_cast<size_t>(idx) >= list.size())
        return;
    const int pomuId = list[static_cast<size_t>(idx)];
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    const PlayerPomuData* record = mine ? mine->getPlayerPomuData(pomuId) : nullptr;
    if (engine::Texture2D* texture = ResourcesManager::getInstance()->getPomuTexture(pomuId, false))
        player->changeCellMapTexture("ch_dummy", texture);
    const std::string name = row ? row->pomuName : "";
    if (player->spriteOfPart("systemfont_name_1")) {
        const float size =
            CommonUtil::checkFontSize(player, name, NAME_SIZE, "ui_dummy_systemfont_name1", NAME_MIN_SIZE);
        if (engine::Label* label = CommonUtil::MakeLabel(name, engine::Vec2(0, 0.5f), size, NAME_COLOR))
            player->addChildNode("systemfont_name_1", label, 0);
    }
    // Picture and name are already set at this point; the panels need both objects, so without
    // either one they stay untouched.
    if (!row || !record)
        return;
    setSkillPanel(player, *row, *record, true, false, "_1");
    setSkillPanel(player, *row, *record, false, false, "_2");
}

void PowerUpListSource::setSkillPanel(AnimationPlayer* player, const PomuMast& row,
                                      const PlayerPomuData& record, bool active, bool after,
                                      const std::string& suffix)
{
    if (!player)
        return;
    const PomuInfo* pomus = PomuInfo::getInstance();
    const int growthId = active ? row.activeSkillGrowthId : row.mapSkillGrowthId;
    // The record's skillLevel is used as a count of growth points, not as the level shown; the
    // level comes from the growth row found for that count. The extra point affects the points and
    // the reached row, while current and next still start from the record.
    const int points = record.skillLevel + (after ? 1 : 0);
    // maxSkillLv goes in where the points go, so it too is turned into a level by a growth row.
    const PomuSkillGrowthMast* top = pomus->getPomuSkillGrowthMast(growthId, row.maxSkillLv);
    const PomuSkillGrowthMast* current = pomus->getPomuSkillGrowthMast(growthId, record.skillLevel);
    // A missing growth row counts as level 0.
    const int topLevel = top ? top->level : 0;
    const int level = current ? current->level : 0;
    const PomuSkillGrowthMast* next = nullptr;
    if (level < topLevel)
        next = pomus->getNextLevelSkillGrowthMast(current);
    else
        player->setPartVisible(USE_BUTTON, false);

    const PomuSkillGrowthMast* reached = after ? pomus->getPomuSkillGrowthMast(growthId, points) : nullptr;
    // The after number replaces the now number only if the extra point really lifts the level; a
    // point that merely fills the gauge keeps the now number.
    const bool rises = reached && reached->level != 0 && reached->level > level;
    player->setPartVisible("num_pomu_level_after" + suffix, rises);
    player->setPartVisible("num_pomu_level_now" + suffix, !rises);
    if (rises)
        numberIn(player, "num_pomu_level_after" + suffix, reached->level, 4);
    else
        numberIn(player, "num_pomu_level_now" + suffix, level, 6);
    numberIn(player, "num_pomu_level_max" + suffix, topLevel, 6);

    const std::string markPart = "ui_txt_guage_num_dummy" + suffix;
    const std::string gaugePart = "ui_pmlist_guage" + suffix;
    // Removed before the early return below, so that a panel drawn again neither stacks gauges nor
    // keeps an old one at the maximum.
    player->removeAllChildNode(gaugePart);
    // Null both at the top level and when no following row is found; either way the mark shows the
    // maximum.
    if (!next) {
        player->setPartCell(markPart, "ui_pmlist_txt", "ui_txt_guage_max");
        return;
    }
    // The mark's cell is chosen by the points still missing: with 6 required and 4 held it ends in
    // 2.
    player->setPartCell(markPart, "ui_pmlist_txt",
                        "ui_txt_guage_num_" + std::to_string(next->requiredLevel - points));
    const int base = current ? current->requiredLevel : 0;
    // Rows that share their required points leave nothing to fill: the gauge is full.
    const int span = next->requiredLevel - base;
    // If the current row requires 3 and the next 6, then 4 points fill (4 - 3) / (6 - 3), a third,
    // and the extra point makes it two thirds.
    const float fill = span > 0 ? static_cast<float>(points - base) / static_cast<float>(span) : 1.0f;
    if (player->getNullPartSprite(gaugePart)) {
        if (GaugeSprite* gauge = GaugeSprite::createWithCell("ui_pmlist", "ui_pmlist", "ui_pmlist_guage",
                                                             "ui_pmlist_guage_mask")) {
            gauge->setGauge(fill);
            player->addChildNode(gaugePart, gauge, 0);
        }
    }
    // A full gauge has no points left to count, so the mark is hidden.
    player->setPartVisible(markPart, fill < 1.0f);
}
