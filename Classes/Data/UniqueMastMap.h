#pragma once

#include <map>
#include <memory>
#include <utility>

/// A master table with one row per key, walked in ascending key order.
/// The first row that arrives with a key stays; later rows with that key are deleted.
template <class Key, class Row> class UniqueMastMap
{
  public:
    using Map = std::map<Key, std::unique_ptr<Row>>;

    /// Takes ownership of `row` and stores it under `key` unless the key is present; true when stored.
    bool add(const Key& key, Row* row)
    {
        std::unique_ptr<Row> owned(row);
        if (!owned)
            return false;
        return _rows.emplace(key, std::move(owned)).second;
    }
    /// Stores `row` under `key`, deleting the row it replaces (stage-tool edits).
    void replace(const Key& key, std::unique_ptr<Row> row)
    {
        if (!row)
            return;
        _rows[key] = std::move(row);
    }
    /// The row of `key`, or null; owned by the table until it clears.
    [[nodiscard]] Row* find(const Key& key) const
    {
        const auto it = _rows.find(key);
        return it == _rows.end() ? nullptr : it->second.get();
    }
    /// Deletes every row.
    void clear() { _rows.clear(); }
    [[nodiscard]] bool empty() const { return _rows.empty(); }
    [[nodiscard]] std::size_t size() const { return _rows.size(); }
    [[nodiscard]] typename Map::const_iterator begin() const { return _rows.begin(); }
    [[nodiscard]] typename Map::const_iterator end() const { return _rows.end(); }
    [[nodiscard]] typename Map::const_reverse_iterator rbegin() const { return _rows.rbegin(); }

  private:
    Map _rows;
};
