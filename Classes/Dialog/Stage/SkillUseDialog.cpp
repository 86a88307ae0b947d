/*
 * Builds the skill dialog in one pass: the base animation, then the character picture, the skill's
 * name and its description lines. Master data that is not found leaves its text out and the dialog
 * still opens. Closing goes through closeIfTapable or the button, both with the cancel code.
 */
#include "Dialog/Stage/SkillUseDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"
#include "Core/CommonUtil.h"
#include "Core/TutorialManager.h"
#include "Data/PomuInfo.h"
#include "Game/Pomu/Pomu.h"
#include "Master/PomuMast.h"
#include "Master/PomuSkillMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "engine/Label.h"

namespace {
const engine::Color3B WHITE(255, 255, 255);
constexpr float TITLE_SIZE = 28.0f;
constexpr float TITLE_WIDTH = 500.0f;
constexpr float NOTE_SIZE = 24.0f;
constexpr float MIN_SIZE = 10.0f;
} // namespace

SkillUseDialog* SkillUseDialog::createWithPomuId(int pomuId, bool usable)
{
    auto* dialog = new SkillUseDialog();
    if (!dialog->initWithPomuId(pomuId, usable)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SkillUseDialog::initWithPomuId(int pomuId, bool usable)
{
    // Set before the base init because getMotionName picks the motion from it.
    _usable = usable;
    if (!BaseDialog::init())
        return false;
    // During a tutorial the dialog's own buttons are switched off, and onTouchBegan ignores
    // touches for the same reason.
    if (TutorialManager::getInstance()->isPlaying())
        setEnabledAllButtonAction(false);
    if (_mainPlayer) {
        // The piece is created only once its holder is found, so no piece is left without a
        // parent.
        if (AnimationPartSprite* holder = _mainPlayer->getNullPartSprite("ch_skill_select_skill_select_1"))
            if (Pomu* piece = Pomu::createWithPomuIdForImageOnly(pomuId))
                holder->addChild(piece);
        PomuInfo* pomus = GameManager::getInstance()->getPomuInfo();
        const PomuMast* row = pomus->GetPomuMast(pomuId);
        const PomuSkillMast* skill = row ? pomus->GetPomuSkillMast(row->activeSkillId) : nullptr;
        if (skill) {
            const float size = CommonUtil::checkFontSize(skill->name, TITLE_SIZE, TITLE_WIDTH, MIN_SIZE);
            if (AnimationPartSprite* title = _mainPlayer->spriteOfPart("systemfont_title"))
                if (engine::Label* label = CommonUtil::MakeLabel(skill->name, engine::Vec2(0.5f, 0.5f), size, WHITE))
                    title->addChild(label);
        }
        if (row) {
            const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
            const PlayerPomuData* mine = me ? me->getPlayerPomuData(pomuId) : nullptr;
            // A character the player has no data for is described at skill level 1.
            const std::string note =
                pomus->convertSkillNote(row->activeSkillId, row->activeSkillGrowthId, mine ? mine->skillLevel : 1);
            const std::vector<std::string> lines = CommonUtil::SplitText(note, false);
            // Two lines at most: the rest does not fit.
            for (size_t i = 0; i < lines.size() && i < 2; ++i) {
                // Part numbers start at 1: the first line is measured against systemfont_explain_1
                // and its label hangs in systemfont_1.
                const std::string n = std::to_string(i + 1);
                const float size =
                    CommonUtil::checkFontSize(_mainPlayer, lines[i], NOTE_SIZE, "systemfont_explain_" + n, MIN_SIZE);
                if (AnimationPartSprite* holder = _mainPlayer->spriteOfPart("systemfont_" + n))
                    if (engine::Label* label = CommonUtil::MakeLabel(lines[i], engine::Vec2(0, 0.5f), size, WHITE))
                        holder->addChild(label);
            }
        }
    }
    setTapable(true);
    return true;
}

void SkillUseDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_close_3_close_3_1", E_RESULT_CANCEL});
}

bool SkillUseDialog::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // A touch closes the dialog only outside a tutorial, but it is claimed in both cases.
    if (!TutorialManager::getInstance()->isPlaying())
        closeIfTapable(E_RESULT_CANCEL);
    return true;
}
