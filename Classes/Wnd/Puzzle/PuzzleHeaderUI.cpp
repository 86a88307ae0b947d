#include "Wnd/Puzzle/PuzzleHeaderUI.h"

#include "App/GameData.h"
#include "App/GameManager.h"

PuzzleHeaderUI* PuzzleHeaderUI::_instance = nullptr;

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
    const GameData* play = GameManager::getInstance()->getGameData();
    for (const GameRuleMissionData& m : play->getGameRule().getMissionDataList())
        _missionAnimeTypes.push_back(m.phase > play->getMissionPhase() ? LOCK : ACTIVE);
    _instance = this;
    return true;
}

bool PuzzleHeaderUI::isMissionOK(int index) const
{
    if (index < 0 || index >= static_cast<int>(_missionAnimeTypes.size()))
        return false;
    return _missionAnimeTypes[static_cast<size_t>(index)] == OK;
}

bool PuzzleHeaderUI::isMissionOngoing(int index) const
{
    return index >= 0 && index < static_cast<int>(_missionAnimeTypes.size()) && !isMissionOK(index);
}

bool PuzzleHeaderUI::isMissionOngoing(int gimmickId, int pomuId) const
{
    const GameRule& rule = GameManager::getInstance()->getGameData()->getGameRule();
    return isMissionOngoing(rule.getMissionIndex(gimmickId, pomuId));
}
