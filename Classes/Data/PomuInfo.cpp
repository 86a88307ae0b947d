#include "Data/PomuInfo.h"

#include "App/GameManager.h"
#include "Master/PomuMast.h"

PomuInfo* PomuInfo::getInstance()
{
    return GameManager::getInstance()->getPomuInfo();
}

PomuInfo::PomuInfo() = default;
PomuInfo::~PomuInfo() = default;

void PomuInfo::clearAllMaster()
{
    _rows.clear();
}

void PomuInfo::AddPomuMastFromJson(const rapidjson::Value& masterData)
{
    PomuMast::make(masterData, [this](PomuMast* row) {
        std::unique_ptr<PomuMast> owned(row);
        _rows.emplace(owned->pomuId, std::move(owned));
    });
}

const PomuMast* PomuInfo::GetPomuMast(int id) const
{
    const auto it = _rows.find(id);
    return it == _rows.end() ? nullptr : it->second.get();
}

int PomuInfo::getMaxPomuId() const
{
    return _rows.empty() ? 0 : _rows.rbegin()->first;
}
