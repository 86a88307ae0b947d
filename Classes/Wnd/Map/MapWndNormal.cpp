#include "Wnd/Map/MapWndNormal.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/Platform/CommonPlatform.h"
#include "Master/MapMast.h"
#include "Master/StageMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

MapWndNormal* MapWndNormal::createWithCode(ECreateCode code)
{
    auto* wnd = new MapWndNormal();
    if (!wnd->initWithCode(code)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

MapWndNormal::MapWndNormal() = default;

MapWndNormal::~MapWndNormal() = default;

bool MapWndNormal::initWithCode(ECreateCode code)
{
    CommonPlatform::setCrashlyticsLog("EventId", std::string());
    initPlayer("ma_common", "anm_layout_fade", "layout_fade");
    GameManager::getInstance()->getGameData()->setLastEventId("");
    if (!MapWnd::initWithCode(code))
        return false;
    _mapRows = MapInfo::getInstance()->getMapMastList(MapInfo::NORMAL);
    _areaCount = static_cast<int>(_mapRows.size());
    if (_footerPlayer) {
        _footerPlayer->setPartVisible("button_all_foot_eventrank_1", false);
        _footerPlayer->setPartVisible("button_all_foot_friend_1", true);
    }
    for (const char* part : {"button_mission_area_mission_001", "anm_missionbutton_button_act_1",
                             "anm_missionbutton_button_in", "anm_missionbutton_button_out", "anm_eventbutton_2_act",
                             "button_mission_event_2", "layout_header_eventpoint_event_1"})
        _mapPlayer->setPartVisible(part, false);
    dispOtomoMission(false, false);
    if (engine::ui::ScrollView* view = makeScrollView()) {
        _mapSize = engine::Size(750.0f, static_cast<float>(_areaCount) * AREA_HEIGHT + CONTENT_MARGIN);
        view->setContentSize(_mapSize);
        if (AnimationPartSprite* layout = _mainPlayer ? _mainPlayer->getNullPartSprite(_layoutPartName) : nullptr)
            layout->addChild(view);
        else
            addChild(view);
        adjustMapScrollOffset();
    }
    return true;
}

bool MapWndNormal::isGreatFlagMode(int mapId)
{
    GameManager* manager = GameManager::getInstance();
    const std::vector<const StageMast*> stages = manager->getStageMastList(mapId);
    if (stages.empty())
        return false;
    const GameData* play = manager->getGameData();
    for (const StageMast* stage : stages) {
        const int flags =
            stage->stageId == play->getLastStageId() ? play->getLastNumStar() : getStageStarCount(stage->stageId);
        if (flags < 3)
            return false;
    }
    return true;
}

bool MapWndNormal::isUnlockedStage(int stageId)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me && me->isUnlockedStage(stageId);
}

float MapWndNormal::getMapPosition(int mapId)
{
    return static_cast<float>(mapId) * AREA_HEIGHT - 934.0f;
}

engine::Size MapWndNormal::getMapSize(int /*mapId*/)
{
    return engine::Size(750.0f, AREA_HEIGHT);
}

int MapWndNormal::getStageStarCount(int stageId)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const PlayerStageData* record = me ? me->getPlayerClearedStageData(stageId) : nullptr;
    return record ? record->starCount : 0;
}
