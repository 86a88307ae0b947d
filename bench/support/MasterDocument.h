#pragma once

#include "Core/JsonUtil.h"
#include "Master/MastTable.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

/// Rows one table's reader made, owned until destroyed.
class MasterRows
{
  public:
    virtual ~MasterRows() = default;
    /// Number of rows kept.
    [[nodiscard]] virtual std::size_t size() const = 0;
};

/// A generated all-master download: every master table of the game with row counts of a full
/// game, in the shape the server sends ({"masterData": {"MastStage": [...], ...}}).
class MasterDocument
{
  public:
    struct Key
    {
        const char* name;
        EMastFieldType type;
    };

    /// One master table: its array, the keys its row class reads, its rows in a full download and
    /// its reader, which keeps the rows it makes of a "masterData" object.
    struct Table
    {
        const char* arrayName;
        std::vector<Key> keys;
        std::size_t rowCount;
        std::unique_ptr<MasterRows> (*read)(const rapidjson::Value& masterData);
    };

    /// Every master table, each once.
    [[nodiscard]] static const std::vector<Table>& tables();

    /// The JSON text of a download with each table's row count times `scale` (at least one row
    /// a table); the same `seed` gives the same bytes.
    [[nodiscard]] static std::string generate(double scale = 1.0, unsigned seed = 1);

    /// Reads every table of `masterData` with its row class's reader, as the data holders do.
    [[nodiscard]] static std::vector<std::unique_ptr<MasterRows>> readAll(const rapidjson::Value& masterData);
};
