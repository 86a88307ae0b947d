#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

/// A master table with a list of rows per key: lists in ascending key order,
/// rows of one key in arrival order.
template <class Key, class Row> class GroupedMastMap
{
  public:
    using List = std::vector<std::unique_ptr<Row>>;
    using Map = std::map<Key, List>;

    /// Takes ownership of `row` and appends it to the list of `key`, creating the list on first use.
    void add(const Key& key, Row* row)
    {
        std::unique_ptr<Row> owned(row);
        if (!owned)
            return;
        _lists[key].push_back(std::move(owned));
    }
    /// Puts `list` in place of the list of `key`, deleting the old list and its rows (stage-tool edits).
    void replace(const Key& key, List list) { _lists[key] = std::move(list); }
    /// The list of `key`, or null; owned by the table until it clears or erases the key.
    [[nodiscard]] const List* find(const Key& key) const
    {
        const auto it = _lists.find(key);
        return it == _lists.end() ? nullptr : &it->second;
    }
    /// The list of `key` for the holder's own in-place updates of its rows, or null.
    [[nodiscard]] List* find(const Key& key)
    {
        const auto it = _lists.find(key);
        return it == _lists.end() ? nullptr : &it->second;
    }
    /// Deletes the rows and the list of `key`; nothing when absent.
    void erase(const Key& key) { _lists.erase(key); }
    /// Deletes every row and list.
    void clear() { _lists.clear(); }
    [[nodiscard]] bool empty() const { return _lists.empty(); }
    [[nodiscard]] std::size_t size() const { return _lists.size(); }
    [[nodiscard]] typename Map::const_iterator begin() const { return _lists.begin(); }
    [[nodiscard]] typename Map::const_iterator end() const { return _lists.end(); }

  private:
    Map _lists;
};
