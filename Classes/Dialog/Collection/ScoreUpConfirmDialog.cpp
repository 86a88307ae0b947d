/*
 * Shows what one more level does to a character's score before the item is used. The init refuses
 * a character without a record or master row, lets the base class build the dialog, then writes
 * name, production, scores and levels into the layout's parts. The new score is derived from the
 * current one by exchanging its level share. Nothing is applied here: the opener receives the
 * result code and acts on it.
 */
#include "Dialog/Collection/ScoreUpConfirmDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Data/PomuInfo.h"
#include "Dialog/Collection/ScoreUpListDialog.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Label.h"

namespace {

const engine::Color3B TEXT_COLOR(124, 97, 74);
constexpr float NAME_SIZE = 28.0f;
constexpr float PRODUCTION_SIZE = 18.0f;
constexpr float MIN_SIZE = 10.0f;
constexpr int FOUR_DIGITS = 999;

void numberIn(AnimationPlayer* layout, const std::string& part, int value, int style)
{
    if (layout->spriteOfPart(part))
        CommonUtil::SetNumberCellLeft(layout->playerOfPart(part), value, style);
}

// Shows the value in the short part or, above 999, in the four-digit one; the other is hidden.
void scorePair(AnimationPlayer* layout, const std::string& part, const std::string& fourDigitPart, int value)
{
    // 999 still goes to the short part, 1000 to the four-digit one. Both visibilities are set on
    // every call, so the two parts never show together.
    const bool four = value > FOUR_DIGITS;
    layout->setPartVisible(part, !four);
    layout->setPartVisible(fourDigitPart, four);
    numberIn(layout, four ? fourDigitPart : part, value, 6);
}

} // namespace

ScoreUpConfirmDialog* ScoreUpConfirmDialog::createWithPomuId(int pomuId, int commodityId)
{
    auto* dialog = new ScoreUpConfirmDialog();
    if (!dialog->initWithPomuId(pomuId, commodityId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ScoreUpConfirmDialog::initWithPomuId(int pomuId, int commodityId)
{
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    const PlayerPomuData* owned = mine ? mine->getPlayerPomuData(pomuId) : nullptr;
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    if (!owned || !row)
        return false;
    _commodityId = commodityId;
    // The qualified name selects the base's init that takes only the id; the commodity is kept by
    // this class.
    if (!PmlistBaseDialogWithPomuName::initWithPomuId(pomuId))
        return false;
    AnimationPlayer* layout = getLayoutPlayer();
    // A dialog without its layout still counts as built, but has no texts, numbers or buttons from
    // the steps below.
    if (!layout)
        return true;
    const auto putText = [layout](const std::string& part, const std::string& text, float size) {
        if (!layout->spriteOfPart(part))
            return;
        if (engine::Label* label = CommonUtil::MakeLabel(text, engine::Vec2(0.5f, 0.5f), size, TEXT_COLOR))
            layout->addChildNode(part, label, 0);
    };
    const std::string namePart = getSystemFontPartNameForName();
    // Only the name goes through the size check, as its length varies by character; the production
    // name is drawn at a fixed 18.
    putText(namePart, row->pomuName,
            CommonUtil::checkFontSize(layout, row->pomuName, NAME_SIZE, namePart, MIN_SIZE));
    putText(getSystemFontPartNameForProduction(), row->productionName, PRODUCTION_SIZE);

    // Only the level part of the score moves; the boosts carried by the score stay as they are.
    const int level = owned->level;
    // mine cannot be null here, because owned was read through it and has been checked.
    const int score = mine->getPomuScore(pomuId, true);
    // With base 100, growth 10, level 5 and bonus 7 the level share is 100 + 40 + 7 = 147. A score
    // of 200 thus carries 53 in boosts, and the score after is 53 + 100 + 50 + 7 = 210, exactly
    // one growthScore more.
    const int levelPart = row->baseScore + row->growthScore * (level - 1) + owned->bonusScore;
    const int after = score - levelPart + row->baseScore + row->growthScore * level + owned->bonusScore;
    scorePair(layout, "num_score", "num_score_4digits", score);
    scorePair(layout, "num_pomu_score_after", "num_pomu_score_after_4digits", after);
    numberIn(layout, "num_pomu_level_now", level, 6);
    // The next level is not limited to the maximum here; this relies on the list offering only
    // characters below theirs.
    numberIn(layout, "num_pomu_level_after", level + 1, 4);
    numberIn(layout, "num_pomu_level_max", ScoreUpListDialog::maxLevel(*owned), 6);
    numberIn(layout, "num_pomu_level_max_1", ScoreUpListDialog::maxLevel(*owned), 6);
    layout->setPartVisible("num_pomu_level_new", false);
    // At most one of the three texts is visible; any other commodity hides them all.
    layout->setPartVisible("ui_txt_scoreup_1_2", commodityId == ScoreUpListDialog::COMMODITY_SCORE_UP_1);
    layout->setPartVisible("ui_txt_scoreup_2_2", commodityId == ScoreUpListDialog::COMMODITY_SCORE_UP_2);
    layout->setPartVisible("ui_txt_scoreup_3_2", commodityId == ScoreUpListDialog::COMMODITY_SCORE_UP_3);
    makeButtonWithResultCode(layout, "button_common_cancel_1", E_RESULT_CANCEL);
    makeButtonWithResultCode(layout, "button_common_ok_1", E_RESULT_OK);
    return true;
}
