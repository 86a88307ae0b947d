#pragma once
// Characters: the character table.

#include "Core/RapidJsonConfig.h"

#include <map>
#include <memory>

class PomuMast;

class PomuInfo {
public:
    /// The holder the game manager owns.
    static PomuInfo* getInstance();
    PomuInfo();
    virtual ~PomuInfo();

    void clearAllMaster();
    /// Adds the rows of the table's array in a "masterData" object; the first row of an id stays.
    void AddPomuMastFromJson(const rapidjson::Value& masterData);
    /// The row of an id, or null (owned by the holder until it clears).
    [[nodiscard]] const PomuMast* GetPomuMast(int id) const;
    /// The largest character id of the table, 0 when empty.
    [[nodiscard]] int getMaxPomuId() const;

private:
    std::map<int, std::unique_ptr<PomuMast>> _rows;
};
