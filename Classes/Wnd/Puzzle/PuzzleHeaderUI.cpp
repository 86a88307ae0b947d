#include "Wnd/Puzzle/PuzzleHeaderUI.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Core/TutorialManager.h"

#include <algorithm>

PuzzleHeaderUI* PuzzleHeaderUI::_instance = nullptr;

namespace {

GameData* play() { return GameManager::getInstance()->getGameData(); }

} // namespace

PuzzleHeaderUI* PuzzleHeaderUI::create()
{
    auto* header = new PuzzleHeaderUI();
    if (!header->init()) {
        delete header;
        return nullptr;
    }
    header->autorelease();
    return header;
}

PuzzleHeaderUI::~PuzzleHeaderUI()
{
    // Nobody may reach a header that is gone.
    if (_instance == this)
        _instance = nullptr;
}

bool PuzzleHeaderUI::init()
{
    if (!engine::Node::init())
        return false;
    const GameData* data = play();
    for (const GameRuleMissionData& m : data->getGameRule().getMissionDataList()) {
        _missionAnimeTypes.push_back(m.phase > data->getMissionPhase() ? LOCK : ACTIVE);
        _missionCounts.push_back(m.count);
    }
    _tapCount = data->getResidualTapCount();
    _events.addDeleteMissionEventListener(
        [this](int gimmickId, int pomuId, int, const engine::Vec2&, bool isMissionDec) {
            if (TutorialManager::getInstance()->isPlaying())
                return;
            const bool boss = gimmickId == 99999;
            if (!boss && !isMissionOngoing(gimmickId, pomuId))
                return;
            // The count lands when the piece's picture reaches the mission.
            CommonUtil::DelayFrame(
                this, [this, gimmickId, pomuId, isMissionDec] { arrive(gimmickId, pomuId, isMissionDec); },
                MISSION_FLIGHT_FRAMES);
        });
    // Points of a move's score animation and the single bonus numbers reach the play here.
    _events.addAddScoreEventListener([](int score, int) { play()->addScore(score); });
    _events.addAddMovesEventListener([this](int moves, int effectType) {
        if (effectType < 2 || effectType > 4)
            return;
        play()->addTapLimit(moves);
        _tapCount = play()->getResidualTapCount();
    });
    _instance = this;
    return true;
}

bool PuzzleHeaderUI::isMissionOK(int index) const
{
    if (index < 0 || index >= static_cast<int>(_missionAnimeTypes.size()) || play()->isBossMode())
        return false;
    return _missionAnimeTypes[static_cast<size_t>(index)] == OK;
}

bool PuzzleHeaderUI::isMissionOngoing(int index) const
{
    return index >= 0 && index < static_cast<int>(_missionAnimeTypes.size()) && !isMissionOK(index);
}

bool PuzzleHeaderUI::isMissionOngoing(int gimmickId, int pomuId) const
{
    const GameRule& rule = play()->getGameRule();
    return isMissionOngoing(rule.getMissionIndex(gimmickId, pomuId));
}

bool PuzzleHeaderUI::isPhaseMissionOK() const
{
    const std::vector<GameRuleMissionData>& missions = play()->getGameRule().getMissionDataList();
    for (size_t i = 0; i < missions.size() && i < _missionAnimeTypes.size(); ++i)
        if (missions[i].phase == play()->getMissionPhase() && !isMissionOK(static_cast<int>(i)))
            return false;
    return true;
}

bool PuzzleHeaderUI::isAllMissionOK() const
{
    for (size_t i = 0; i < _missionAnimeTypes.size(); ++i)
        if (!isMissionOK(static_cast<int>(i)))
            return false;
    return true;
}

int PuzzleHeaderUI::getMissionCount(int index) const
{
    if (index < 0 || index >= static_cast<int>(_missionCounts.size()))
        return -1;
    return _missionCounts[static_cast<size_t>(index)];
}

PuzzleHeaderUI::EMissionAnimeType PuzzleHeaderUI::getMissionAnimeType(int index) const
{
    if (index < 0 || index >= static_cast<int>(_missionAnimeTypes.size()))
        return ACTIVE;
    return _missionAnimeTypes[static_cast<size_t>(index)];
}

void PuzzleHeaderUI::arrive(int gimmickId, int pomuId, bool isMissionDec)
{
    if (gimmickId == 99999) {
        // The boss panel's clear animation ends the phase.
        EventManager::dispatch(EventName::EVENT_PUZZLE_HEADER_MISSION_PHASE_OK);
        return;
    }
    const int index = play()->getGameRule().getMissionIndex(gimmickId, pomuId);
    if (index < 0 || index >= static_cast<int>(_missionCounts.size()) || isMissionOK(index))
        return;
    int& count = _missionCounts[static_cast<size_t>(index)];
    if (isMissionDec && count > 0)
        --count;
    // Some deletions raise their event twice (a piece sliding into a new special piece: its delete and its
    // picture's), so the shown count never runs ahead of the play's: the mission is done when the play's is.
    count = std::max(count, playResidual(index));
    if (count != 0)
        return;
    playMissionOK(index);
}

int PuzzleHeaderUI::playResidual(int index) const
{
    const std::vector<GameRuleMissionData>& missions = play()->getGameRule().getMissionDataList();
    if (index < 0 || index >= static_cast<int>(missions.size()))
        return 0;
    const GameRuleMissionData& m = missions[static_cast<size_t>(index)];
    return play()->getMissionResidualCount(m.gimmickId, m.pomuId);
}

void PuzzleHeaderUI::playMissionOK(int index)
{
    _missionAnimeTypes[static_cast<size_t>(index)] = OK;
    if (isAllMissionOK()) {
        CommonUtil::DelayFrame(
            this, [] { EventManager::dispatch(EventName::EVENT_PUZZLE_HEADER_MISSION_ALL_OK); }, MISSION_OK_FRAMES);
        return;
    }
    checkPhaseAndDispatchEvent();
}

void PuzzleHeaderUI::checkPhaseAndDispatchEvent()
{
    if (!isPhaseMissionOK())
        return;
    CommonUtil::DelayFrame(
        this, [] { EventManager::dispatch(EventName::EVENT_PUZZLE_HEADER_MISSION_PHASE_OK); },
        PHASE_OK_DELAY_FRAMES);
}

void PuzzleHeaderUI::goalPomulingPomu(int gimmickId, int pomuId)
{
    const int index = play()->getGameRule().getMissionIndex(gimmickId, pomuId);
    if (index >= 0 && index < static_cast<int>(_missionCounts.size()) && !isMissionOK(index)) {
        int& count = _missionCounts[static_cast<size_t>(index)];
        if (count > 0)
            --count;
        count = std::max(count, playResidual(index));
        if (count == 0) {
            playMissionOK(index);
            return;
        }
    }
    checkPhaseAndDispatchEvent();
}

void PuzzleHeaderUI::playMissionUnlock(int phase)
{
    if (play()->isBossMode())
        return;
    const std::vector<GameRuleMissionData>& missions = play()->getGameRule().getMissionDataList();
    for (size_t i = 0; i < missions.size() && i < _missionAnimeTypes.size(); ++i)
        if (missions[i].phase == phase && _missionAnimeTypes[i] == LOCK)
            _missionAnimeTypes[i] = ACTIVE;
}

void PuzzleHeaderUI::getStarForcibly()
{
    GameData* data = play();
    const std::vector<int>& stars = data->getGameRule().getStarScores();
    if (_starForced || !data->checkGameClear() || (!stars.empty() && data->getScore() >= stars.front()))
        return;
    _starForced = true;
}

void PuzzleHeaderUI::playPerfectDeadEndText(const std::function<void()>& onEnd)
{
    CommonUtil::DelayFrame(
        this, [onEnd] {
            if (onEnd)
                onEnd();
        },
        TEXT_FRAMES);
}
