#pragma once
// Game-wide data: the title table.

#include "Core/RapidJsonConfig.h"

#include <map>
#include <memory>

class TitleMast;

class GameInfo {
public:
    /// The holder the game manager owns.
    static GameInfo* getInstance();
    GameInfo();
    virtual ~GameInfo();

    void clearAllMaster();
    /// Adds the rows of the table's array in a "masterData" object; the first row of an id stays.
    void AddTitleMastFromJson(const rapidjson::Value& masterData);
    /// The row of an id, or null (owned by the holder until it clears).
    [[nodiscard]] const TitleMast* GetTitleMast(int id) const;
    /// The largest title id of the table, 0 when empty.
    [[nodiscard]] int getMaxTitleId() const;

private:
    std::map<int, std::unique_ptr<TitleMast>> _rows;
};
