#include "Wnd/Collection/PomuStatusBox.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Data/GardeningInfo.h"
#include "Data/PomuInfo.h"
#include "Game/Pomu/Pomu.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Label.h"

namespace {

constexpr int SCORE_STYLE = 6;
constexpr float NAME_SIZE = 18.0f;
constexpr float NAME_MIN_SIZE = 10.0f;
// The garden buttons show once the garden tutorial is done.
constexpr int GARDEN_TUTORIAL_ID = 401;
const engine::Color3B NAME_COLOR(124, 97, 74);

const char* const SCORE_PARTS[] = {"num_pomu_score",  "num_pomu_score_double", "num_pomu_score_double_4digit",
                                   "badge_score_double", "num_pomu_score_150", "num_pomu_score_150_4digit",
                                   "badge_score_150"};
const char* const BUTTON_PARTS[] = {"button_score_up", "button_garden_s", "button_garden_s_check"};

AnimationPlayer* nestedOf(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

void showScore(AnimationPlayer* box, const std::string& part, int score)
{
    box->setPartVisible(part, true);
    if (AnimationPlayer* cell = nestedOf(box, part))
        CommonUtil::SetNumberCellLeft(cell, score, SCORE_STYLE);
}

} // namespace

PomuStatusBox::StatusLvScore* PomuStatusBox::StatusLvScore::createWithPlayer(AnimationPlayer* box)
{
    auto* status = new StatusLvScore();
    if (!status->initWithPlayer(box)) {
        delete status;
        return nullptr;
    }
    status->autorelease();
    return status;
}

bool PomuStatusBox::StatusLvScore::initWithPlayer(AnimationPlayer* box)
{
    if (!engine::Node::init() || !box)
        return false;
    _box = box;
    _name = box->setTTFText("systemfont", "", AnimationPlayer::getLanguageFont(), NAME_SIZE, NAME_COLOR, 1, 1);
    if (_name)
        _name->setAnchorPoint({0.5f, 0.5f});
    for (const char* part : BUTTON_PARTS) {
        AnimationPartSprite* button = box->makeButton(part, [this, part](AnimationPartSprite*) {
            if (!_pomu)
                return;
            if (std::string(part) == "button_score_up")
                EventManager::dispatchPomuLevelUpButtonPushedEvent(_pomu->getPomuId());
            else
                EventManager::dispatchOpenGardenMainEvent(_pomu->getPomuId(), 0, 0);
        });
        if (button)
            _buttons.push_back(button);
    }
    box->enabledButton("button_garden_s", true);
    box->enabledButton("button_garden_s_check", true);
    return true;
}

void PomuStatusBox::StatusLvScore::hideScores()
{
    for (const char* part : SCORE_PARTS)
        _box->setPartVisible(part, false);
}

void PomuStatusBox::StatusLvScore::setPomu(Pomu* pomu)
{
    _pomu = pomu;
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!pomu || !me) {
        unsetPomu();
        return;
    }
    me->updateFestScoreUpPomuIdList();
    const int pomuId = pomu->getPomuId();
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    if (_name) {
        const std::string name = row ? row->pomuName : "";
        _name->setSystemFontSize(CommonUtil::checkFontSize(_box, name, NAME_SIZE, "ui_dummy_systemfont", NAME_MIN_SIZE));
        _name->setString(name);
    }
    hideScores();
    const int score = me->getPomuScore(pomuId, false);
    if (me->isScoreUpPomuId(pomuId) || me->isSugorokuScoreUpPomuId(pomuId) || me->isFestScoreUpPomuId(pomuId)) {
        _box->setPartVisible("badge_score_double", true);
        showScore(_box, score > 999 ? "num_pomu_score_double_4digit" : "num_pomu_score_double", score);
    } else {
        showScore(_box, "num_pomu_score", score);
    }
    _box->setPartVisible("button_score_up", me->isPomuLevelupAbleAtCurrentCoin(pomuId));
    const bool gardens = GameManager::getInstance()->isCompletedTutorial(GARDEN_TUTORIAL_ID);
    const bool can = GardeningInfo::getInstance()->canGardening(pomuId);
    _box->setPartVisible("button_garden_s_check", gardens && can);
    _box->setPartVisible("button_garden_s", gardens && !can);
}

void PomuStatusBox::StatusLvScore::unsetPomu()
{
    _pomu = nullptr;
    if (_name)
        _name->setString("");
    hideScores();
    for (const char* part : BUTTON_PARTS)
        _box->setPartVisible(part, false);
}

void PomuStatusBox::StatusLvScore::setBtnEnabled(bool enabled)
{
    for (AnimationPartSprite* button : _buttons)
        button->setEnabledButton(enabled);
}

void PomuStatusBox::StatusLvScore::setVisible(bool visible)
{
    if (visible)
        setPomu(_pomu);
    else
        unsetPomu();
    for (const char* part : {"ui_dialog_namebase_2", "ui_txt_oto_score", "ui_txt_score"})
        _box->setPartVisible(part, visible);
    engine::Node::setVisible(visible);
}

PomuStatusBox::~PomuStatusBox()
{
    if (_status)
        _status->removeFromParent();
}

void PomuStatusBox::setBox(AnimationPlayer* box)
{
    _box = box;
    if (!box)
        return;
    _status = StatusLvScore::createWithPlayer(box);
    if (_status)
        box->addChild(_status);
    _eventManager.addListener(EventName::EVENT_CHANGE_PMLST_STS_MODE, [this](engine::EventCustom*) { reloadStatus(); });
    reloadStatus();
}

void PomuStatusBox::reloadStatus()
{
    if (!_status)
        return;
    if (_pomu)
        _status->setPomu(_pomu);
    // No control changes the status display mode: the boxes always show.
    _status->setVisible(true);
}

void PomuStatusBox::setPomu(Pomu* pomu)
{
    _pomu = pomu;
    if (_status)
        _status->setPomu(pomu);
}

void PomuStatusBox::unsetPomu()
{
    _pomu = nullptr;
    if (_status)
        _status->unsetPomu();
}
