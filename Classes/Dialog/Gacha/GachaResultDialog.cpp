/*
 * Shows what happened to one character, either as a dialog that derived classes build on or as a
 * one-shot presentation played over a window or the dialog layer. The presentation path runs from
 * the public play methods through present, which builds the player and decides when the completion
 * fires, and then to playGauges for the two skill bars. The dialog path stores its values, lets
 * the base build the animation, and then adds the figure, name and detail button; initSkill can
 * fill a skill panel after that. Both paths read master and growth rows from PomuInfo and skip
 * layout parts that a lookup does not find.
 */
#include "Dialog/Gacha/GachaResultDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Data/PomuInfo.h"
#include "Dialog/Collection/PmlistGachaAfterDetailDialog.h"
#include "Game/Pomu/Pomu.h"
#include "Master/PomuMast.h"
#include "Master/PomuSkillGrowthMast.h"
#include "Master/PomuSkillMast.h"
#include "UI/BaseWnd.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "UI/Player/GaugeSprite.h"
#include "engine/Label.h"
#include "engine/RefPtr.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int DISPLAY_ANIME = 54;

// The character's looping figure on the part (its own picture hidden) and its name.
void putPomu(AnimationPlayer* player, int pomuId)
{
    if (!player)
        return;
    if (player->spriteOfPart("ch_gacha_2_ch_gacha_wait_1")) {
        if (Pomu* figure = Pomu::createWithPomuIdForImageOnly(pomuId)) {
            figure->playPmlistAnime(static_cast<PomuBase::EAnimeType>(DISPLAY_ANIME), true, nullptr);
            player->addChildNode("ch_gacha_2_ch_gacha_wait_1", figure, 0);
        }
        if (AnimationPlayer* own = player->playerOfPart("ch_gacha_2_ch_gacha_wait_1"))
            own->setVisible(false);
    }
    if (player->spriteOfPart("gacha_name"))
        CommonUtil::setPomuName(player->playerOfPart("gacha_name"),
                                PomuInfo::getInstance()->GetPomuMast(pomuId), "ui_dummy_systemfont_name1");
}

// Shared by the gauge fill and the loop sound, so both start on the same frame. Giving either its
// own delay would pull sound and movement apart.
constexpr int GAUGE_DELAY_FRAMES = 60;
constexpr float GAUGE_SPEED = 0.033333335f;
// Used both as the sound to play and as the tag it is stopped by, so playSE and stopSEByTag must
// keep using the same constant.
constexpr AudioManager::SE SE_LEVELUP_LOOP = 145;
constexpr AudioManager::SE SE_LEVELUP = 146;

// A player of the level-up text on the presentation's part.
void playLevelUpText(AnimationPlayer* presentation, const char* part)
{
    if (AnimationPlayer* text = AnimationPlayer::create(GachaResultDialog::DATA_KEY)) {
        text->ss::Player::play("eff_txt_levelup/eff_txt_levelup", 1, 0);
        presentation->addChildNode(part, text, 0);
    }
}

// The two skill gauges of a level-up presentation, with their level-up texts and sounds.
void playGauges(AnimationPlayer* player, int pomuId, int skillLevel)
{
    // The growth ids come from this row, so without it neither the gauges nor the loop sound
    // start.
    const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(pomuId);
    if (!pomu)
        return;
    // The rise callbacks run long after this function has returned, so each one copies a counted
    // reference instead of relying on the raw pointer.
    engine::RefPtr<AnimationPlayer> held(player);
    if (player->spriteOfPart("gacha_guage_skill"))
        GachaResultDialog::playSkillLevelUpGauge(player->playerOfPart("gacha_guage_skill"), pomuId,
                                                 skillLevel, pomu->activeSkillGrowthId, [held] {
                                                     playLevelUpText(held.get(), "eff_txt_levelup_skill");
                                                     AudioManager::getInstance()->playSE(SE_LEVELUP);
                                                 });
    // This callback also stops the loop, which the active-skill one leaves running. When the
    // rolling skill does not reach a higher row, the loop goes on until the presentation's
    // completion stops it.
    if (player->spriteOfPart("gacha_guage_rolling"))
        GachaResultDialog::playSkillLevelUpGauge(
            player->playerOfPart("gacha_guage_rolling"), pomuId, skillLevel, pomu->mapSkillGrowthId, [held] {
                AudioManager::getInstance()->stopSEByTag(SE_LEVELUP_LOOP);
                playLevelUpText(held.get(), "eff_txt_levelup_rolling");
                AudioManager::getInstance()->playSE(SE_LEVELUP);
            });
    CommonUtil::DelayFrame(
        player, [] { AudioManager::getInstance()->playSE(SE_LEVELUP_LOOP, SE_LEVELUP_LOOP, true, true); },
        GAUGE_DELAY_FRAMES);
}

// A presentation player of the results' file playing the animation once; null when it cannot play.
AnimationPlayer* makePresentation(const std::string& animation, int pomuId)
{
    // The pack has to be loaded before a player can be created from it by key.
    AnimationResourceManager::getInstance()->addData(GachaResultDialog::SSBP_PATH);
    AnimationPlayer* player = AnimationPlayer::create(GachaResultDialog::DATA_KEY);
    // Covers three failures in order: no player, a player without data, and an animation name that
    // does not play. The caller treats them alike.
    if (!player || !player->hasData() || !player->ss::Player::play(animation, 1))
        return nullptr;
    player->setName(GachaResultDialog::PRESENTATION_NAME);
    putPomu(player, pomuId);
    // These two parts stay hidden. The texts that do appear are separate players, which playGauges
    // puts on "eff_txt_levelup_skill" and "eff_txt_levelup_rolling".
    for (const char* part : {"eff_txt_levelup_1", "eff_txt_levelup_2"}) {
        player->setPartVisible(part, false);
        if (player->spriteOfPart(part))
            player->pauseInstanceAnime(part, 0);
    }
    // Outside a ten-draw there is nothing to skip.
    player->setPartVisible("button_skip_all_skip_all_1", false);
    return player;
}

// Plays the presentation on the node; its end (or, in a ten-draw, its skip-all button with 114) removes it
// and calls the completion once.
AnimationPlayer* present(engine::Node* parent, int z, const std::string& animation, int pomuId,
                         bool skippable, const GachaResultDialog::Completion& completion)
{
    // A null parent counts as a failed presentation. The completion then runs before this function
    // returns, so callers must be ready for it during the call and must not treat a null result as
    // still pending.
    AnimationPlayer* player = parent ? makePresentation(animation, pomuId) : nullptr;
    if (!player) {
        if (completion)
            completion(E_RESULT_OK);
        return nullptr;
    }
    // The flag is shared through a pointer because finish is copied into both the end callback and
    // the skip button. A plain bool captured by value would give each copy its own flag, and the
    // completion could run twice.
    auto done = std::make_shared<bool>(false);
    auto finish = [done, completion](ss::Player* ended, EResultCode code) {
        if (*done)
            return;
        *done = true;
        // The player goes after its own callback has returned.
        ended->setPlayEndCallback(nullptr);
        // The extra reference is handed to the autorelease pool, so removing the player from its
        // parent cannot destroy it while its callback is still on the stack.
        ended->retain();
        ended->autorelease();
        ended->removeFromParentAndCleanup(true);
        if (completion)
            completion(code);
    };
    player->setPlayEndCallback([finish](ss::Player* ended) { finish(ended, E_RESULT_OK); });
    if (skippable) {
        player->setPartVisible("button_skip_all_skip_all_1", true);
        player->makeButton("button_skip_all_skip_all_1", [player, finish](AnimationPartSprite*) {
            finish(player, GachaResultDialog::E_RESULT_SKIP_ALL);
        });
    }
    // The player joins the scene last, when its end callback and skip button are already in place.
    parent->addChild(player, z);
    return player;
}

} // namespace

int GachaResultDialog::kindOfPomu(int pomuId)
{
    // The condition groups as (pomu && deliverFlag == 2), so a character without a master row
    // falls to KIND_TAPI. KIND_BOX is not a possible result.
    const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(pomuId);
    return pomu && pomu->deliverFlag == 2 ? KIND_POMU : KIND_TAPI;
}

int GachaResultDialog::mySkillLevel(int pomuId)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // Missing player data and a missing record both end as 0, so the caller cannot tell them
    // apart.
    const PlayerPomuData* record = me ? me->getPlayerPomuData(pomuId) : nullptr;
    return record ? record->skillLevel : 0;
}

void GachaResultDialog::playSkillLevelUp(BaseWnd* wnd, int kind, int pomuId, int skillLevel, bool serial,
                                         const Completion& completion)
{
    const bool tapi = kind == KIND_TAPI;
    // The loop of the gauges stops with the presentation.
    auto done = [completion](EResultCode code) {
        // Reached on the natural end, on skip-all and on immediate failure alike, so a loop that
        // no gauge callback stopped ends here.
        AudioManager::getInstance()->stopSEByTag(SE_LEVELUP_LOOP);
        if (completion)
            completion(code);
    };
    AnimationPlayer* player =
        present(wnd, 3, std::string(SSAE_NAME) + (tapi ? "/gacha_get_tapi" : "/gacha_get_pomu"), pomuId,
                serial, done);
    // Null means that present has already run the completion, so there is nothing left to animate.
    if (player)
        playGauges(player, pomuId, skillLevel);
}

void GachaResultDialog::playSkillLevelUpGauge(AnimationPlayer* gauge, int pomuId, int skillLevel,
                                              int growthId, const std::function<void()>& onRise)
{
    const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(pomuId);
    if (!gauge || !pomu)
        return;
    PomuInfo* pomus = PomuInfo::getInstance();
    // The bar is measured on the row in force before the level-up, and the row after it only
    // decides whether the skill rose. A missing row shows as level 0, and without a "before" row
    // there is no next row either, which makes the gauge full.
    const PomuSkillGrowthMast* before = pomus->getPomuSkillGrowthMast(growthId, skillLevel - 1);
    const PomuSkillGrowthMast* after = pomus->getPomuSkillGrowthMast(growthId, skillLevel);
    const PomuSkillGrowthMast* maxRow = pomus->getPomuSkillGrowthMast(growthId, pomu->maxSkillLv);
    const PomuSkillGrowthMast* next = before ? pomus->getNextLevelSkillGrowthMast(before) : nullptr;
    if (gauge->spriteOfPart("num_pomu_level_now"))
        CommonUtil::SetNumberCellRight(gauge->playerOfPart("num_pomu_level_now"), before ? before->level : 0,
                                       6);
    if (gauge->spriteOfPart("num_pomu_level_max"))
        CommonUtil::SetNumberCellRight(gauge->playerOfPart("num_pomu_level_max"), maxRow ? maxRow->level : 0,
                                       6);
    // Stays hidden until the fill has ended on a higher row. Without a rise, the old number
    // remains on show.
    gauge->setPartVisible("num_pomu_level_after", false);
    const int beforeRequired = before ? before->requiredLevel : 0;
    const int nextRequired = next ? next->requiredLevel : 0;
    GaugeSprite* bar =
        GaugeSprite::createWithCell(DATA_KEY, "ui_pmlist", "ui_gacha_guage", "ui_gacha_guage_mask");
    if (bar) {
        // The starting fill is set without a speed or callback, before the bar is attached, so the
        // bar appears at the old level.
        bar->setGauge(gaugeFill(skillLevel - 1, beforeRequired, nextRequired, next != nullptr));
        // Any bar left from an earlier call is removed by name first, so repeated calls replace it
        // instead of stacking.
        gauge->removeChildNodeByName("ui_gacha_guage", "GaugeSprite");
        gauge->addChildNodeByName("ui_gacha_guage", bar, 0, "GaugeSprite");
    }
    // Growth levels are compared, not skill levels: a skill level can go up while the growth row
    // stays the same, and then the bar moves but no level-up text or sound follows.
    const bool rises = before && after && before->level < after->level;
    if (rises && gauge->spriteOfPart("num_pomu_level_after"))
        CommonUtil::SetNumberCellRight(gauge->playerOfPart("num_pomu_level_after"), after->level, 4);
    // Start and target use the same span, so reaching the next row fills the bar instead of
    // restarting it. With rows requiring levels 3 and 6, skill level 5 moves the bar from (4-3)/3
    // = 0.33 to (5-3)/3 = 0.67, and skill level 6 moves it from 0.67 to 1.0.
    const float target = gaugeFill(skillLevel, beforeRequired, nextRequired, next != nullptr);
    // Both references are copied into the delayed lambda to keep the gauge and bar valid until the
    // fill ends. The bar may be null here.
    engine::RefPtr<AnimationPlayer> held(gauge);
    engine::RefPtr<GaugeSprite> heldBar(bar);
    CommonUtil::DelayFrame(
        gauge,
        [held, heldBar, target, rises, onRise] {
            auto ended = [held, rises, onRise](float) {
                if (!rises)
                    return;
                held->setPartVisible("num_pomu_level_after", true);
                held->setPartVisible("num_pomu_level_now", false);
                if (onRise)
                    onRise();
            };
            // Without a bar, the end step is called directly, so the number still switches and
            // onRise still runs after the same delay.
            if (heldBar)
                heldBar->setGauge(target, GAUGE_SPEED, ended);
            else
                ended(target);
        },
        GAUGE_DELAY_FRAMES);
}

void GachaResultDialog::playSkillLevelUp(BaseWnd* wnd, int pomuId, int skillLevel, bool serial,
                                         const Completion& completion)
{
    playSkillLevelUp(wnd, kindOfPomu(pomuId), pomuId, skillLevel, serial, completion);
}

void GachaResultDialog::playPowerUp(int pomuId, int skillLevel, const Completion& completion)
{
    const bool pomu = kindOfPomu(pomuId) == KIND_POMU;
    auto done = [completion](EResultCode code) {
        AudioManager::getInstance()->stopSEByTag(SE_LEVELUP_LOOP);
        if (completion)
            completion(code);
    };
    // Passing false for skippable keeps the skip-all button hidden, so the completion receives
    // E_RESULT_OK here. A missing dialog layer completes at once.
    AnimationPlayer* player = present(
        BaseDialog::getDialogLayer(), 0,
        std::string(SSAE_NAME) + (pomu ? "/gacha_powerup_pomu" : "/gacha_powerup_tapi"), pomuId, false, done);
    if (player)
        playGauges(player, pomuId, skillLevel);
}

bool GachaResultDialog::initWithVariables(int kind, int pomuId, int skillLevel, bool serial)
{
    // The motion depends on these: they are set before the base builds the dialog.
    _kind = kind;
    _pomuId = pomuId;
    _skillLevel = skillLevel;
    _serial = serial;
    // A result without its animation cannot show: the caller passes on instead of waiting for it.
    if (!BaseDialog::init() || !_mainPlayer || !_mainPlayer->getAnimation())
        return false;
    // Must follow the check above, because showPomu uses _mainPlayer without testing it for null.
    showPomu();
    return true;
}

void GachaResultDialog::showPomu()
{
    putPomu(_mainPlayer, _pomuId);
    const int pomuId = _pomuId;
    if (_mainPlayer->spriteOfPart("button_pmlist_detail_1"))
        makeButton(_mainPlayer, "button_pmlist_detail_1", [this, pomuId](AnimationPartSprite*) {
            // Checked at the moment of the tap, so the button can be wired before the dialog
            // accepts input.
            if (isTapable())
                openDialogToFront(PmlistGachaAfterDetailDialog::createWithPomuId(pomuId), nullptr);
        });
}

void GachaResultDialog::hideParts(std::initializer_list<const char*> parts)
{
    if (!_mainPlayer)
        return;
    for (const char* part : parts)
        _mainPlayer->setPartVisible(part, false);
}

float GachaResultDialog::gaugeFill(int level, int beforeRequired, int nextRequired, bool hasNext)
{
    // A caller without a next row passes 0 as nextRequired, so the span means nothing there and
    // hasNext has to be tested as well.
    const int span = nextRequired - beforeRequired;
    // Two rows at one required level, or no next row, leave nothing to divide by: the gauge is full.
    if (!hasNext || span <= 0)
        return 1.0f;
    // For example, level 4 between rows requiring 3 and 6 gives 1/3. Level 2 gives -1/3, clamped
    // to 0, and level 8 gives 5/3, clamped to 1. The casts keep the division from being done in
    // integers.
    const float fill = static_cast<float>(level - beforeRequired) / static_cast<float>(span);
    return std::clamp(fill, 0.0f, 1.0f);
}

void GachaResultDialog::initSkill(const std::string& part, int skillId, int growthId, int skillLevel,
                                  int maxSkillLevel, bool /*mapSkill*/)
{
    // A layout without this part, or without a nested player on it, leaves the panel as it is; the
    // dialog remains usable.
    AnimationPlayer* panel =
        _mainPlayer && _mainPlayer->spriteOfPart(part) ? _mainPlayer->playerOfPart(part) : nullptr;
    if (!panel)
        return;
    PomuInfo* pomus = PomuInfo::getInstance();
    const PomuSkillMast* skill = pomus->GetPomuSkillMast(skillId);
    const PomuSkillGrowthMast* row = pomus->getPomuSkillGrowthMast(growthId, skillLevel);
    const PomuSkillGrowthMast* maxRow = pomus->getPomuSkillGrowthMast(growthId, maxSkillLevel);
    const engine::Color3B color(124, 97, 74);
    if (skill)
        panel->setSystemText("systemfont_title", skill->name, 24.0f, color, 0, 1);
    // Shows the level of the growth row, which can be lower than the skill level passed in because
    // several skill levels can share one row.
    if (panel->spriteOfPart("num_pomu_level_after"))
        CommonUtil::SetNumberCellRight(panel->playerOfPart("num_pomu_level_after"), row ? row->level : 0, 4);
    if (panel->spriteOfPart("num_pomu_level_max"))
        CommonUtil::SetNumberCellRight(panel->playerOfPart("num_pomu_level_max"), maxRow ? maxRow->level : 0,
                                       6);
    // Without a growth row, the previous row is null too, and no number is marked as changed.
    const std::vector<NoteLine> lines =
        makeSkillNoteLines(skill, row, row ? pomus->getPrevLevelSkillGrowthMast(row) : nullptr);
    const char* const targets[] = {"systemfont_1_1", "systemfont_1_2"};
    const engine::Color3B changedColor(255, 94, 161);
    // The panel has two text parts, so a third or later line of the note is not shown. The font
    // size is worked out per line, so the two lines may differ in size.
    for (size_t i = 0; i < lines.size() && i < 2; ++i) {
        const float size =
            CommonUtil::checkFontSize(panel, lines[i].text, 22.0f, "ui_dummy_systemfont_1_1", 10.0f);
        panel->setSystemText(targets[i], lines[i].text, size, color, 0, 1);
        // The label is looked up after the text is set, so the colours land on the letters of the
        // new text.
        AnimationPartSprite* holder = panel->spriteOfPart(targets[i]);
        auto* label = holder ? dynamic_cast<engine::Label*>(holder->getChildByName("label")) : nullptr;
        if (!label)
            continue;
        // The ranges count code points, not bytes, to match the label's letter index. A range of
        // (1, 2) colours letters 1 and 2.
        for (const auto& [first, count] : lines[i].changed)
            for (int letter = first; letter < first + count; ++letter)
                label->setLetterColor(letter, changedColor);
    }
}

namespace {

// Code points in the bytes of UTF-8 text (continuation bytes are not counted).
int codePoints(const std::string& text, size_t from, size_t to)
{
    int count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx. For the bytes C3 A9 35, the masked values
    // are C0, 80 and 00, so two code points are counted. The check against the text's size lets a
    // range run past the end.
    for (size_t i = from; i < to && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

std::vector<GachaResultDialog::NoteLine>
GachaResultDialog::makeSkillNoteLines(const PomuSkillMast* skill, const PomuSkillGrowthMast* row,
                                      const PomuSkillGrowthMast* previous)
{
    PomuInfo::NotePositionMap positions;
    const std::string note = PomuInfo::convertSkillNote(skill, row, &positions);
    // The byte ranges of the numbers that changed from the previous level.
    std::vector<std::pair<int, int>> changed;
    // At the first growth level there is no previous row to compare with, so nothing is marked.
    if (row && previous) {
        const std::pair<const char*, bool> fields[] = {
            {PomuInfo::FIELD_EFFECT_VAL, row->effectVal != previous->effectVal},
            {PomuInfo::FIELD_EFFECT_VAL2, row->effectVal2 != previous->effectVal2},
            {PomuInfo::FIELD_PROBABILITY, row->probability != previous->probability}};
        for (const auto& [field, differs] : fields) {
            // A field that changed but does not appear in the note has no position and is skipped.
            const auto at = positions.find(field);
            if (differs && at != positions.end())
                changed.push_back(at->second);
        }
    }
    std::vector<NoteLine> lines;
    size_t start = 0;
    // The comparison includes the size itself, so an empty note gives one empty line. For "ab\n",
    // start reaches 3, equal to the size, and an empty second line is added.
    while (start <= note.size()) {
        const size_t end = std::min(note.find('\n', start), note.size());
        NoteLine line;
        line.text = note.substr(start, end - start);
        for (const auto& [position, length] : changed) {
            const auto from = static_cast<size_t>(position);
            // A range belongs to the line in which it starts. Line start is inclusive and the
            // newline position exclusive.
            if (from < start || from >= end)
                continue;
            // Byte positions in the whole note become letter positions in this line. In a first
            // line "é15", the number starts at byte 2 with length 2; one code point precedes it,
            // so the entry is (1, 2).
            line.changed.emplace_back(codePoints(note, start, from),
                                      codePoints(note, from, from + static_cast<size_t>(length)));
        }
        lines.push_back(std::move(line));
        if (end == note.size())
            break;
        start = end + 1;
    }
    return lines;
}
