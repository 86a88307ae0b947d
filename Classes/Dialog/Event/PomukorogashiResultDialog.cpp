#include "Dialog/Event/PomukorogashiResultDialog.h"

#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/ResourcesManager.h"
#include "Data/CommodityInfo.h"
#include "Data/GardeningInfo.h"
#include "Data/PlayerInfo.h"
#include "Data/PomuInfo.h"
#include "Data/RollingInfo.h"
#include "Data/RollingResult.h"
#include "Game/Pomu/Pomu.h"
#include "Master/CommodityMast.h"
#include "Master/GardeningMaterialMast.h"
#include "Master/PomuMast.h"
#include "Master/PomugamiLetterTextMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/UIManager.h"

namespace {

constexpr int COMMODITY_COIN = 511;
constexpr int COMMODITY_LETTER = 901;
constexpr int COMMODITY_EVENT = 911;
constexpr int COMMODITY_SCOREUP = 1001;
constexpr int COMMODITY_GARDEN = 1101;
constexpr int PRIZE_SE = 53;
constexpr int PRIZE_SE_DELAY_FRAMES = 32;
const engine::Color3B TEXT_COLOR(124, 97, 74);

const char* const MOTIONS[] = {"dlg_rolling_rare",  "dlg_rolling_letter", "dlg_rolling_normal",
                               "dlg_rolling_letter_2", "dlg_rolling_other", "dlg_rolling_event",
                               "dlg_rolling_garden", "dlg_rolling_letter_sugoroku"};
static_assert(sizeof(MOTIONS) / sizeof(MOTIONS[0]) == PomukorogashiResultDialog::KIND_SUGOROKU_LETTER + 1,
              "a motion per kind");

AnimationPlayer* nestedOf(AnimationPlayer* player, const char* part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

} // namespace

PomukorogashiResultDialog* PomukorogashiResultDialog::createWithIndex(int slot)
{
    auto* dialog = new PomukorogashiResultDialog();
    if (!dialog->initWithIndex(slot)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

PomukorogashiResultDialog* PomukorogashiResultDialog::createWithSugorokuText(const std::string& text)
{
    auto* dialog = new PomukorogashiResultDialog();
    if (!dialog->initWithSugorokuText(text)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

int PomukorogashiResultDialog::kindOf(int commodityId, bool skillLane, bool scoreupLetter)
{
    if (commodityId == COMMODITY_EVENT)
        return KIND_EVENT;
    if (skillLane)
        return KIND_RARE;
    if (commodityId == COMMODITY_GARDEN)
        return KIND_GARDEN;
    if (commodityId == COMMODITY_SCOREUP)
        return scoreupLetter ? KIND_SCOREUP_LETTER : KIND_ITEM;
    if (commodityId == COMMODITY_LETTER)
        return KIND_LETTER;
    return KIND_OTHER;
}

std::string PomukorogashiResultDialog::getMotionName()
{
    return MOTIONS[_kind >= 0 && _kind <= KIND_SUGOROKU_LETTER ? _kind : KIND_OTHER];
}

bool PomukorogashiResultDialog::initWithIndex(int slot)
{
    _slot = slot;
    const PlayerInfo* info = PlayerInfo::getInstance();
    const std::vector<RollingResult> results = info->getRollingResult();
    RollingResult result;
    if (slot >= 0 && static_cast<size_t>(slot) < results.size())
        result = results[static_cast<size_t>(slot)];
    _pomuId = result.pomuId;
    _commodityId = result.commodityId;
    _value = result.countOrId;
    _param = result.paramId;
    _skillLane = slot == info->getRollingSkillLane();
    _kind = kindOf(_commodityId, _skillLane, RollingInfo::getInstance()->isScoreupLetter(result));
    return initPomukorogashi("");
}

bool PomukorogashiResultDialog::initWithSugorokuText(const std::string& text)
{
    _sugorokuText = text;
    _kind = KIND_SUGOROKU_LETTER;
    _pomuId = _commodityId = _value = _param = 0;
    return initPomukorogashi(text);
}

bool PomukorogashiResultDialog::initPomukorogashi(const std::string& text)
{
    // Both forms always open, with what they can find.
    if (!NoTutorialBaseDialog::init() || !_mainPlayer)
        return true;
    std::string name;
    AnimationPlayer* content = nullptr;
    if (_kind == KIND_SUGOROKU_LETTER) {
        content = nestedOf(_mainPlayer, "dlg_rolling_sugoroku");
        setResultLabel(_mainPlayer, text);
        name = getLocalizedString("LS_TEXT_POMU_GOD_LETTER");
    } else {
        content = nestedOf(_mainPlayer, "dlg_rolling_rolling_result_1");
        if (content && content->spriteOfPart("ch_dummy_r_1"))
            CommonUtil::ReplaceRef(content, "ch_dummy_r_1", Pomu::makePomuSprite("ch_0000_r", _pomuId));
        setResultLabel(_mainPlayer, _commodityId, _value, _param);
        const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(_pomuId);
        name = CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_POMUKOROGASHI"),
                                      {pomu ? pomu->pomuName : std::string()});
    }
    if (AnimationPartSprite* part = content ? content->spriteOfPart("systemfont_name") : nullptr)
        part->addChild(CommonUtil::MakeLabel(name, engine::Vec2(0.5f, 0.5f),
                                             CommonUtil::checkFontSize(content, name, 24, "ui_dummy_systemfont_name", 10),
                                             TEXT_COLOR));

    switch (_kind) {
    case KIND_RARE:
        changeItemIconForRollingResult(nestedOf(_mainPlayer, "anm_rolling_open_open_rare_1"), "ui_item_dummy",
                                       _commodityId);
        changeItemIconForRollingResult(_mainPlayer, "ui_item_dummy", _commodityId);
        break;
    case KIND_ITEM:
        if (engine::Texture2D* item = ResourcesManager::getInstance()->getRollingItemTexture(_value)) {
            if (AnimationPlayer* open = nestedOf(_mainPlayer, "anm_rolling_open_open_normal_1"))
                open->changeCellMapTexture("ui_rolling_item_dummy", item);
            _mainPlayer->changeCellMapTexture("ui_rolling_item_dummy", item);
        }
        CommonUtil::changePomuCell(_mainPlayer, _value);
        break;
    case KIND_SCOREUP_LETTER:
        CommonUtil::changePomuCell(_mainPlayer, _value);
        break;
    case KIND_GARDEN:
        if (AnimationPlayer* open = nestedOf(_mainPlayer, "anm_rolling_open_open_normal_1"))
            UIManager::changeGardeningMaterialIcon(open, "ui_item_dummy", _param);
        UIManager::changeGardeningMaterialIcon(_mainPlayer, "ui_item_dummy", _param);
        CommonUtil::changePomuCell(_mainPlayer, _value);
        break;
    default:
        break;
    }
    if (_kind != KIND_OTHER)
        CommonUtil::DelayFrame(
            this, [] { AudioManager::getInstance()->playSE(static_cast<AudioManager::SE>(PRIZE_SE)); },
            PRIZE_SE_DELAY_FRAMES);
    return true;
}

std::string PomukorogashiResultDialog::getResultText(int commodityId, int value, int param)
{
    const CommodityMast* commodity = CommodityInfo::getInstance()->GetCommodityMast(commodityId);
    const std::string name = commodity ? commodity->name : std::string();
    switch (commodityId) {
    case COMMODITY_COIN:
        return CommonUtil::formatText(getLocalizedString("LS_MSG_FORMAT_POMU_GOD_LETTER_RESULT_COIN"), {name, value});
    case COMMODITY_LETTER: {
        const PomugamiLetterTextMast* letter = PomuInfo::getInstance()->GetPomugamiLetterTextMast(value);
        return CommonUtil::formatText(getLocalizedString("LS_MSG_FORMAT_POMU_GOD_LETTER_RESULT"),
                                      {name, letter ? letter->text : std::string()});
    }
    case COMMODITY_EVENT:
        return getLocalizedString("LS_MSG_FORMAT_POMU_GOD_LETTER_RESULT_EVENT");
    case COMMODITY_SCOREUP: {
        const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(value);
        return CommonUtil::formatText(getLocalizedString("LS_MSG_FORMAT_POMU_GOD_LETTER_RESULT"),
                                      {pomu ? pomu->scoreupItemName : std::string(),
                                       pomu ? pomu->scoreupText : std::string()});
    }
    case COMMODITY_GARDEN: {
        const GardeningMaterialMast* material = GardeningInfo::getInstance()->GetGardeningMaterialMast(param);
        return CommonUtil::formatText(getLocalizedString("LS_MSG_FORMAT_POMU_GOD_LETTER_RESULT_ITEM"),
                                      {material ? material->materialName : std::string(), value});
    }
    default:
        return CommonUtil::formatText(getLocalizedString("LS_MSG_FORMAT_POMU_GOD_LETTER_RESULT_ITEM"), {name, value});
    }
}

void PomukorogashiResultDialog::setResultLabel(AnimationPlayer* player, int commodityId, int value, int param)
{
    setResultLabel(player, getResultText(commodityId, value, param));
}

void PomukorogashiResultDialog::setResultLabel(AnimationPlayer* player, const std::string& text)
{
    if (!player)
        return;
    const std::vector<std::string> lines = CommonUtil::SplitText(text, true);
    for (size_t i = 0; i < lines.size() && i < MAX_LINES; ++i) {
        AnimationPartSprite* part = player->spriteOfPart("systemfont_" + std::to_string(i + 1));
        if (part)
            part->addChild(CommonUtil::MakeLabel(lines[i], engine::Vec2(0, 0.5f), 24, TEXT_COLOR));
    }
}

void PomukorogashiResultDialog::changeItemIconForRollingResult(AnimationPlayer* player, const std::string& part,
                                                               int commodityId)
{
    if (!player)
        return;
    if (commodityId == COMMODITY_EVENT)
        player->setPartCell(part, "ui_gifticon", "ui_gifticon_ruby");
    else if (commodityId == COMMODITY_LETTER)
        player->setPartCell(part, "ui_rolling", "ui_rolling_item_letter");
    else
        CommonUtil::changeItemIcon(player, part, commodityId, 0, false, false, true);
}

void PomukorogashiResultDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

void PomukorogashiResultDialog::closed()
{
    NoTutorialBaseDialog::closed();
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_POMU_ROLL);
}
