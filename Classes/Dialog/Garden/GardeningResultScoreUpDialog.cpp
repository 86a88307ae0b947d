/*
 * Shows a bonus score rise with numbers read from the current record, so the bonus must already be
 * in it; the old values are worked back by subtracting the amount. It also gives the tutorial its
 * close button to point at.
 */
#include "Dialog/Garden/GardeningResultScoreUpDialog.h"

#include "App/PlayerPomuData.h"
#include "UI/Player/AnimationPlayer.h"

GardeningResultScoreUpDialog* GardeningResultScoreUpDialog::createWithPomuId(int pomuId, int amount)
{
    auto* dialog = new GardeningResultScoreUpDialog();
    if (!dialog->initWithPomuId(pomuId, amount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GardeningResultScoreUpDialog::initWithPomuId(int pomuId, int amount)
{
    if (!GardeningResultBaseDialog::initWithPomuId(pomuId))
        return false;
    const int score = scoreOf(*_row, *_record);
    const int base = baseScoreOf(*_row, *_record);
    // With a score of 120 now and an amount of 20, the left side shows 100. The same 20 comes off
    // the bonus below, while the base score is equal on both sides because only the bonus grew.
    setNumber("num_pomu_score_sum_1", score - amount);
    setNumber("num_pomu_score_old_4digit_1", score - amount);
    setNumber("num_pomu_score_org_1", base);
    setNumber("num_pomu_score_plus_1", _record->bonusScore - amount);

    setNumber("num_pomu_level_2", _record->level);
    setNumber("num_pomu_level_max_2", levelCapOf(*_row, *_record));
    setNumber("num_pomu_score_after_4digit", score);
    setNumber("num_pomu_score_org_2", base);
    setNumber("num_pomu_score_plus_new", _record->bonusScore);
    setNumber("num_pomu_score_plus_2", _record->bonusScore);
    hide({"num_pomu_score_plus_2", "num_pomu_level_new", "num_pomu_level_max_new",
          "num_pomu_level_limit-break_new", "num_pomu_score_after", "num_pomu_score_sum_2_4digit",
          "num_pomu_score_sum_2"});
    return true;
}

engine::Node* GardeningResultScoreUpDialog::getTutorialFocusPart(int kind, EFocusAnime& focusAnime)
{
    // Any other step gets null, and focusAnime then keeps the value the caller gave it.
    if (kind != TUTORIAL_FOCUS_CLOSE || !_mainPlayer)
        return nullptr;
    focusAnime = FOCUS_ANIME_SMALL;
    return _mainPlayer->spriteOfPart("button_common_close2_");
}
