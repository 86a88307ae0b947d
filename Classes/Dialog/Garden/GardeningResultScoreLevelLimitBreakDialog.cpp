/*
 * Shows a level cap rise with numbers read from the current record, so the rise must already be in
 * the record when the dialog is made. The base init supplies the master row and the record, and
 * the old cap is worked back from the new one.
 */
#include "Dialog/Garden/GardeningResultScoreLevelLimitBreakDialog.h"

#include "App/PlayerPomuData.h"

GardeningResultScoreLevelLimitBreakDialog*
GardeningResultScoreLevelLimitBreakDialog::createWithPomuId(int pomuId, int amount)
{
    auto* dialog = new GardeningResultScoreLevelLimitBreakDialog();
    if (!dialog->initWithPomuId(pomuId, amount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GardeningResultScoreLevelLimitBreakDialog::initWithPomuId(int pomuId, int amount)
{
    // Must come first: _row and _record are dereferenced below without a check of their own.
    if (!GardeningResultBaseDialog::initWithPomuId(pomuId))
        return false;
    const int cap = levelCapOf(*_row, *_record);
    // With a cap of 60 now and an amount of 5, the left side shows 55 and the right 60.
    setNumber("num_pomu_level_max_1", cap - amount);

    setNumber("num_pomu_level_2", _record->level);
    setNumber("num_pomu_level_after", cap, 4);
    setNumber("num_pomu_score_sum_2_4digit", scoreOf(*_row, *_record));
    setNumber("num_pomu_score_org_2", baseScoreOf(*_row, *_record));
    setNumber("num_pomu_score_plus_2", _record->bonusScore);
    setNumber("num_pomu_score_sum_2", scoreOf(*_row, *_record));
    setNumber("num_pomu_score_plus_new", _record->bonusScore);
    hide({"num_pomu_score_sum_2", "num_pomu_score_plus_new", "num_pomu_level_new", "num_pomu_level_max_2",
          "num_pomu_level_limit-break_new", "num_pomu_score_after", "num_pomu_score_after_4digit"});
    return true;
}
