/*
 * Draws a character's level, score and skills into the named parts of the layout player and wires
 * the page, origin and garden buttons. Init builds the buttons first and then draws through
 * redrawValues(false), which shows the player's own state; redrawValues(true) draws the same parts
 * again with the character's maximum values. The update methods can therefore run repeatedly on
 * one dialog, and each sets visibility anew or clears old children before adding. _pageMode links
 * paging to animation: the page buttons set it before closing, the label methods read it, and
 * opened() resets it.
 */
#include "Dialog/Collection/PmlistDetailDialogBase.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Data/EventInfo.h"
#include "Data/GardeningInfo.h"
#include "Data/PomuInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Collection/PmlistOriginDetailDialog.h"
#include "Master/PomuMast.h"
#include "Master/PomuSkillGrowthMast.h"
#include "Master/PomuSkillMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/GaugeSprite.h"

#include "engine/Label.h"

namespace {

// Number styles of the detail: values left-aligned.
constexpr int NUMBER_STYLE = 6;
const engine::Color3B TEXT_COLOR(124, 97, 74);
// The skill name fits a line of this width (points); the note lines fit their parts.
constexpr float SKILL_NAME_WIDTH = 320.0f;
constexpr float SKILL_NAME_SIZE = 24.0f;
constexpr float SKILL_NOTE_SIZE = 22.0f;
constexpr float MIN_TEXT_SIZE = 10.0f;
// The largest score drawn in the narrower part. The test is "greater than", so 999 still uses
// num_score and 1000 moves to num_pomu_score_4digit.
constexpr int FOUR_DIGITS = 999;

// The alternative score displays, hidden together before updateScore shows its choice. The 150
// parts are listed so that they are hidden too; updateScore picks only plain or double parts.
const char* const SCORE_PARTS[] = {"num_pomu_score_4digit",        "num_score",
                                   "num_pomu_score_double_4digit", "num_pomu_score_double",
                                   "badge_score_double",           "num_pomu_score_150_4digit",
                                   "num_pomu_score_150",           "badge_score_150"};

// The callers check the result for null and then treat the character as unowned.
PlayerData* me()
{
    return GameManager::getInstance()->getMyPlayerData();
}

// A left-aligned middle label in the part, replacing what the part held.
void putLabel(AnimationPlayer* player, const std::string& part, const std::string& text, float size)
{
    if (!player || !player->spriteOfPart(part))
        return;
    // Without this, each redraw would stack a new label on the previous one.
    player->removeAllChildNode(part);
    if (engine::Label* label = CommonUtil::MakeLabel(text, engine::Vec2(0, 0.5f), size, TEXT_COLOR))
        player->addChildNode(part, label, 0);
}

} // namespace

bool PmlistDetailDialogBase::initWithPomuId(int pomuId)
{
    if (!PmlistBaseDialogWithPomuName::initWithPomuId(pomuId))
        return false;
    // Has to come before redrawValues below, because updateScore asks isFestScoreUpPomuId when it
    // chooses between the plain and the double part.
    if (PlayerData* mine = me())
        mine->updateFestScoreUpPomuIdList();
    AnimationPlayer* layout = getLayoutPlayer();
    if (layout)
        layout->setPartVisible("badge_event_boost_txt",
                               PomuInfo::getInstance()->getEventBoostMode() &&
                                   EventInfo::getInstance()->getEventAreaBoostPomuMast(pomuId) != nullptr);
    if (_mainPlayer) {
        makeButton(_mainPlayer, "button_common_return", [this](AnimationPartSprite*) {
            if (!isTapable())
                return;
            // Set before close() so that the closing labels are the paging ones: this button
            // leaves through return_out, the other through forward_out.
            _pageMode = PAGE_MODE_RETURN;
            close(RESULT_PREVIOUS_POMU);
        });
        makeButton(_mainPlayer, "button_common_forward", [this](AnimationPartSprite*) {
            if (!isTapable())
                return;
            _pageMode = PAGE_MODE_FORWARD;
            close(RESULT_NEXT_POMU);
        });
    }
    if (layout) {
        makeButton(layout, "button_common_info_1", [this](AnimationPartSprite*) {
            openDialogToFrontIfTapable(
                [this]() -> BaseDialog* { return PmlistOriginDetailDialog::createWithPomuId(_pomuId); },
                nullptr);
        });
        // Both looks of the garden button get the same action, since updateGardenBtn shows at most
        // one of them.
        for (const char* part : {"button_garden_l", "button_garden_l_check"})
            makeButton(layout, part, [this](AnimationPartSprite*) {
                if (isTapable())
                    EventManager::dispatchOpenGardenMainEvent(_pomuId, 0, 0);
            });
    }
    updateGardenBtn();
    redrawValues(false);
    return true;
}

void PmlistDetailDialogBase::redrawValues(bool max)
{
    updateScoreLevel(max);
    updateScore(max);
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(_pomuId);
    const PlayerData* mine = me();
    const PlayerPomuData* owned = mine ? mine->getPlayerPomuData(_pomuId) : nullptr;
    initSkillPart(row, owned, true, max);
    initSkillPart(row, owned, false, max);
}

void PmlistDetailDialogBase::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1_1", E_RESULT_OK});
}

void PmlistDetailDialogBase::hidePageButtons()
{
    if (!_mainPlayer)
        return;
    _mainPlayer->setPartVisible("button_common_return", false);
    _mainPlayer->setPartVisible("button_common_forward", false);
}

NumberSpriteCell* PmlistDetailDialogBase::setNumberLeft(const std::string& part, int value, int style)
{
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout || !layout->spriteOfPart(part))
        return nullptr;
    return CommonUtil::SetNumberCellLeft(layout->playerOfPart(part), value, style);
}

// Before the garden tutorial is completed both buttons are hidden. Afterwards an owned character
// gets the check version if it can be gardened now and the plain one if not; an unowned character
// gets the plain one without canGardening being asked.
void PmlistDetailDialogBase::updateGardenBtn()
{
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return;
    if (!TutorialInfo::getInstance()->isCompletedTutorial(TUTORIAL_GARDEN)) {
        layout->setPartVisible("button_garden_l", false);
        layout->setPartVisible("button_garden_l_check", false);
        return;
    }
    const PlayerData* mine = me();
    if (mine && mine->getPlayerPomuData(_pomuId)) {
        const bool canGrow = GardeningInfo::getInstance()->canGardening(_pomuId);
        layout->setPartVisible("button_garden_l", !canGrow);
        layout->setPartVisible("button_garden_l_check", canGrow);
        return;
    }
    layout->setPartVisible("button_garden_l", true);
    layout->setPartVisible("button_garden_l_check", false);
}

void PmlistDetailDialogBase::updateScoreLevel(bool max)
{
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return;
    // The maximum view ignores the player's data: getPomuMaxScore fills maxLevel through its
    // reference parameter, its returned score is dropped, and the same level goes into both the
    // current and the cap part.
    if (max) {
        int bonus = 0;
        int maxLevel = 0;
        (void)PomuInfo::getInstance()->getPomuMaxScore(bonus, maxLevel, _pomuId);
        _levelCell = setNumberLeft("num_pomu_level_now", maxLevel, NUMBER_STYLE);
        _levelLimitCell = setNumberLeft("num_pomu_level_limit-break", maxLevel, NUMBER_STYLE);
        layout->setPartVisible("num_pomu_level_limit-break", true);
        layout->setPartVisible("num_pomu_level_max", false);
        return;
    }
    const PlayerData* mine = me();
    const PlayerPomuData* owned = mine ? mine->getPlayerPomuData(_pomuId) : nullptr;
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(_pomuId);
    const int maxLv = row ? row->maxLv : 0;
    _levelCell = setNumberLeft("num_pomu_level_now", owned ? owned->level : 0, NUMBER_STYLE);
    // A raised cap has its own part. With maxLv 50 and addLimitLevel 5, the limit-break part shows
    // 55 and the normal part is hidden; with addLimitLevel 0, the normal part shows 50.
    const bool limitBroken = owned && owned->addLimitLevel > 0;
    if (limitBroken)
        _levelLimitCell =
            setNumberLeft("num_pomu_level_limit-break", maxLv + owned->addLimitLevel, NUMBER_STYLE);
    else
        setNumberLeft("num_pomu_level_max", maxLv, NUMBER_STYLE);
    layout->setPartVisible("num_pomu_level_limit-break", limitBroken);
    layout->setPartVisible("num_pomu_level_max", !limitBroken);
}

void PmlistDetailDialogBase::updateScore(bool max)
{
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return;
    // An earlier call may have shown another part, for instance when the score grew from 990 to
    // 1005, so all are cleared first.
    for (const char* part : SCORE_PARTS)
        layout->setPartVisible(part, false);
    const PlayerData* mine = me();
    int score = mine ? mine->getPomuScore(_pomuId, true) : PlayerData::UNOWNED_POMU_SCORE;
    if (max) {
        int bonus = 0;
        int maxLevel = 0;
        score = PomuInfo::getInstance()->getPomuMaxScore(bonus, maxLevel, _pomuId);
    }
    const bool scoreUp = mine && (mine->isScoreUpPomuId(_pomuId) || mine->isSugorokuScoreUpPomuId(_pomuId) ||
                                  mine->isFestScoreUpPomuId(_pomuId));
    std::string part;
    if (scoreUp) {
        part = score > FOUR_DIGITS ? "num_pomu_score_double_4digit" : "num_pomu_score_double";
        layout->setPartVisible("badge_score_double", true);
    } else {
        part = score > FOUR_DIGITS ? "num_pomu_score_4digit" : "num_score";
    }
    layout->setPartVisible(part, true);
    _scoreCell = setNumberLeft(part, score, NUMBER_STYLE);
    updateAddScore(max);
}

void PmlistDetailDialogBase::updateAddScore(bool max)
{
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return;
    const PlayerData* mine = me();
    const PlayerPomuData* owned = mine ? mine->getPlayerPomuData(_pomuId) : nullptr;
    int base = mine ? mine->getPomuScoreWithoutScoreUp(_pomuId) : PlayerData::UNOWNED_POMU_SCORE;
    int bonus = owned ? owned->bonusScore : 0;
    if (max) {
        int maxLevel = 0;
        base = PomuInfo::getInstance()->getPomuMaxScore(bonus, maxLevel, _pomuId);
    }
    // The base value already contains the bonus, so it is taken out for display: a base of 120
    // with a bonus of 20 reads 100 and 20. With max, getPomuMaxScore has replaced both numbers.
    _baseScoreCell = setNumberLeft("num_pomu_score_org_1", base - bonus, NUMBER_STYLE);
    _bonusCell = setNumberLeft("num_pomu_score_plus_1", bonus, NUMBER_STYLE);
    const bool shown = bonus > 0;
    for (const char* part :
         {"num_pomu_score_org_1", "num_pomu_score_plus_1", "ui_pmlist_score_parentheses_1"})
        layout->setPartVisible(part, shown);
}

// Works from three growth rows: top is the last one reachable, current is where the points stand,
// and next is the gauge's target. The points come from skillLevel, which is not the level shown;
// that is the level field of the row found for those points. A null row leaves the panel
// untouched, while a null owned draws it as not yet counted.
void PmlistDetailDialogBase::initSkillPart(const PomuMast* row, const PlayerPomuData* owned, bool active,
                                           bool max)
{
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout || !row)
        return;
    const PomuInfo* pomus = PomuInfo::getInstance();
    const std::string suffix = active ? "_1" : "_2";
    const int skillId = active ? row->activeSkillId : row->mapSkillId;
    const int growthId = active ? row->activeSkillGrowthId : row->mapSkillGrowthId;
    const PomuSkillGrowthMast* top = pomus->getPomuSkillGrowthMast(growthId, row->maxSkillLv);
    const int topLevel = top ? top->level : 0;

    // The growth points counted, the row they reach and the row the gauge runs towards.
    const bool counted = owned || max;
    const int points = max ? row->maxSkillLv : (owned ? owned->skillLevel : 0);
    const PomuSkillGrowthMast* current = counted ? pomus->getPomuSkillGrowthMast(growthId, points) : nullptr;
    const int level = current ? current->level : 0;
    const PomuSkillGrowthMast* next = nullptr;
    if (!counted)
        next = pomus->getPomuSkillGrowthMast(growthId, 1);
    else if (level < topLevel)
        next = pomus->getNextLevelSkillGrowthMast(current);

    setNumberLeft("num_pomu_level_now" + suffix, level, NUMBER_STYLE);
    setNumberLeft("num_pomu_level_max" + suffix, topLevel, NUMBER_STYLE);

    const std::string gaugePart = "ui_pmlist_guage" + suffix;
    const std::string markPart = "ui_txt_guage_num_dummy" + suffix;
    layout->removeAllChildNode(gaugePart);
    if (next && level < topLevel) {
        // Example: with 5 points, a current row requiring 3 and a next row requiring 8, needed is
        // 3 and selects the cell ui_txt_guage_num_3, while the gauge fills to (5 - 3) / (8 - 3) =
        // 0.4.
        const int needed = next->requiredLevel - points;
        layout->setPartCell(markPart, "ui_pmlist_txt", "ui_txt_guage_num_" + std::to_string(needed));
        float fill = 0;
        if (counted) {
            // Two rows of one level share their required points: nothing is left to fill.
            const int span = next->requiredLevel - (current ? current->requiredLevel : 0);
            // The span check prevents a division by zero, and the cast comes before the division
            // so that 2 / 5 does not become 0.
            fill =
                span > 0 ? static_cast<float>(points - (current ? current->requiredLevel : 0)) / span : 1.0f;
        }
        if (layout->getNullPartSprite(gaugePart)) {
            if (GaugeSprite* gauge = GaugeSprite::createWithCell("ui_pmlist", "ui_pmlist", "ui_pmlist_guage",
                                                                 "ui_pmlist_guage_mask")) {
                gauge->setGauge(fill);
                layout->addChildNode(gaugePart, gauge, 0);
            }
        }
    } else {
        // Reached at the top level or when no next row exists; the old gauge was already removed
        // above, so only the maximum mark remains.
        layout->setPartCell(markPart, "ui_pmlist_txt", "ui_txt_guage_max");
    }

    const PomuSkillMast* skill = pomus->GetPomuSkillMast(skillId);
    const std::string name = skill ? skill->name : "";
    putLabel(layout, "systemfont_title" + suffix, name,
             CommonUtil::checkFontSize(name, SKILL_NAME_SIZE, SKILL_NAME_WIDTH, MIN_TEXT_SIZE));
    const std::string note = PomuInfo::convertSkillNote(skill, current ? current : next, nullptr);
    const std::vector<std::string> lines = CommonUtil::SplitText(note, false);
    // The first line and the remainder have separate parts: lines A, B and C give "A" in the first
    // and "B" and "C", joined by a line break, in the second. An empty note clears both.
    std::string rest;
    for (size_t i = 1; i < lines.size(); ++i)
        rest += (i > 1 ? "\n" : "") + lines[i];
    const std::string first = lines.empty() ? "" : lines.front();
    const std::string firstPart = "systemfont" + suffix + "_1";
    const std::string restPart = "systemfont" + suffix + "_2";
    putLabel(
        layout, firstPart, first,
        CommonUtil::checkFontSize(layout, first, SKILL_NOTE_SIZE, "ui_dummy_" + firstPart, MIN_TEXT_SIZE));
    putLabel(layout, restPart, rest,
             CommonUtil::checkFontSize(layout, rest, SKILL_NOTE_SIZE, "ui_dummy_" + restPart, MIN_TEXT_SIZE));
}

// The four label methods follow one pattern. Mode 1 opens from return_in to return_in_end and
// closes from return_out to return_out_end; mode 2 uses the forward names, and any other value the
// plain ones.
std::string PmlistDetailDialogBase::getOpenStartLabelName()
{
    return _pageMode == PAGE_MODE_RETURN    ? "return_in"
           : _pageMode == PAGE_MODE_FORWARD ? "forward_in"
                                            : "open";
}

std::string PmlistDetailDialogBase::getOpenEndLabelName()
{
    return _pageMode == PAGE_MODE_RETURN    ? "return_in_end"
           : _pageMode == PAGE_MODE_FORWARD ? "forward_in_end"
                                            : "opened";
}

std::string PmlistDetailDialogBase::getCloseStartLabelName()
{
    return _pageMode == PAGE_MODE_RETURN    ? "return_out"
           : _pageMode == PAGE_MODE_FORWARD ? "forward_out"
                                            : "close";
}

std::string PmlistDetailDialogBase::getCloseEndLabelName()
{
    return _pageMode == PAGE_MODE_RETURN    ? "return_out_end"
           : _pageMode == PAGE_MODE_FORWARD ? "forward_out_end"
                                            : "closed";
}

void PmlistDetailDialogBase::opened()
{
    BaseDialog::opened();
    // Without the reset, a dialog that slid in by paging would also leave with the paging
    // animation when its close button is pressed.
    _pageMode = PAGE_MODE_NONE;
}
