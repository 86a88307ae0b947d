#include "Data/GameInfo.h"

#include "App/GameManager.h"
#include "Master/TitleMast.h"

GameInfo* GameInfo::getInstance()
{
    return GameManager::getInstance()->getGameInfo();
}

GameInfo::GameInfo() = default;
GameInfo::~GameInfo() = default;

void GameInfo::clearAllMaster()
{
    _rows.clear();
}

void GameInfo::AddTitleMastFromJson(const rapidjson::Value& masterData)
{
    TitleMast::make(masterData, [this](TitleMast* row) {
        std::unique_ptr<TitleMast> owned(row);
        _rows.emplace(owned->titleId, std::move(owned));
    });
}

const TitleMast* GameInfo::GetTitleMast(int id) const
{
    const auto it = _rows.find(id);
    return it == _rows.end() ? nullptr : it->second.get();
}

int GameInfo::getMaxTitleId() const
{
    return _rows.empty() ? 0 : _rows.rbegin()->first;
}
