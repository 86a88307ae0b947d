/*
 * Prepares what the gardening result dialogs share: initWithPomuId looks up the character's record
 * and master row, builds the dialog, then places the figure, the name and the current numbers.
 * Subclasses choose the nested layout through getLayoutName; with its default empty name
 * getLayoutPlayer returns null, and setNumber and hide quietly do nothing.
 */
#include "Dialog/Garden/GardeningResultBaseDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Data/PomuInfo.h"
#include "Game/Pomu/Pomu.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr AudioManager::SE SE_RESULT_OPEN = 100;
constexpr int POMU_CHEER_ANIME = 51;

} // namespace

// With baseScore 100, growthScore 10, level 5 and bonusScore 25, the base is 100 + 4 x 10 = 140
// and the total 165.
int GardeningResultBaseDialog::scoreOf(const PomuMast& row, const PlayerPomuData& record)
{
    return baseScoreOf(row, record) + record.bonusScore;
}

// Growth counts the levels gained after the first, so level 1 gives exactly baseScore.
int GardeningResultBaseDialog::baseScoreOf(const PomuMast& row, const PlayerPomuData& record)
{
    return row.baseScore + (record.level - 1) * row.growthScore;
}

int GardeningResultBaseDialog::levelCapOf(const PomuMast& row, const PlayerPomuData& record)
{
    return row.maxLv + record.addLimitLevel;
}

AnimationPlayer* GardeningResultBaseDialog::getLayoutPlayer()
{
    const std::string part = getLayoutName();
    return _mainPlayer && !part.empty() && _mainPlayer->spriteOfPart(part) ? _mainPlayer->playerOfPart(part)
                                                                           : nullptr;
}

void GardeningResultBaseDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_", E_RESULT_OK});
}

// Only the opening sound is replaced; closing keeps the one from BaseDialog.
void GardeningResultBaseDialog::playDialogSE(bool opening)
{
    if (opening)
        AudioManager::getInstance()->playSE(SE_RESULT_OPEN);
    else
        BaseDialog::playDialogSE(false);
}

void GardeningResultBaseDialog::setNumber(const std::string& part, int value, int type)
{
    AnimationPlayer* layout = getLayoutPlayer();
    if (layout && layout->spriteOfPart(part))
        CommonUtil::SetNumberCellLeft(layout->playerOfPart(part), value, type);
}

void GardeningResultBaseDialog::hide(const std::vector<const char*>& parts)
{
    if (AnimationPlayer* layout = getLayoutPlayer())
        for (const char* part : parts)
            layout->setPartVisible(part, false);
}

bool GardeningResultBaseDialog::initWithPomuId(int pomuId)
{
    _pomuId = pomuId;
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    _record = mine ? mine->getPlayerPomuData(pomuId) : nullptr;
    _row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    // Both lookups are tested before BaseDialog::init, so an unknown or unowned character fails
    // before any dialog is built. The code below dereferences both pointers without further
    // checks.
    if (!_record || !_row || !BaseDialog::init())
        return false;
    if (Pomu* pomu = Pomu::createWithPomuIdForImageOnly(pomuId)) {
        pomu->playPomuAnime(static_cast<PomuBase::EAnimeType>(POMU_CHEER_ANIME), 1, 0, -1);
        CommonUtil::ReplaceRef(_mainPlayer, "ch_dummy", pomu);
    }
    // The name part may sit in the layout or directly in the main player. The layout is tried
    // first, may be null, and the first holder that has the part wins.
    for (AnimationPlayer* holder : {getLayoutPlayer(), _mainPlayer}) {
        if (holder && holder->spriteOfPart("gacha_name_gacha_name_1")) {
            CommonUtil::setPomuName(holder->playerOfPart("gacha_name_gacha_name_1"), _row,
                                    "ui_dummy_systemfont_name1");
            break;
        }
    }
    const int score = scoreOf(*_row, *_record);
    setNumber("num_pomu_level_1", _record->level);
    setNumber("num_pomu_level_max_1", levelCapOf(*_row, *_record));
    // The old-score part gets the current total, the same value as the sum part below. A subclass
    // that shows the score before the gain has to write this part again after this method returns.
    setNumber("num_pomu_score_old_4digit_1", score);
    setNumber("num_pomu_score_org_1", baseScoreOf(*_row, *_record));
    setNumber("num_pomu_score_plus_1", _record->bonusScore);
    setNumber("num_pomu_score_sum_1", score);
    // These start hidden, the sum with its number already set, so a subclass only has to make them
    // visible.
    hide({"num_pomu_score_sum_1", "num_pomu_level_limit-break"});
    return true;
}
