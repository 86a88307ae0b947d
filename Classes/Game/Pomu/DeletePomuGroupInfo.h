#pragma once

#include "engine/RefPtr.h"

#include <functional>
#include <memory>
#include <vector>

class PomuCell;
class PomuGroup;

/// One group of a step with the cell that set it off.
struct PomuGroupInfo {
    PomuCell* cell = nullptr;
    PomuGroup* group = nullptr;
};

/// The groups one step of a move deletes, in order slots (the waves of the step), with the count of those
/// that have finished.
class DeletePomuGroupInfo
{
  public:
    DeletePomuGroupInfo() = default;
    DeletePomuGroupInfo(const DeletePomuGroupInfo&) = delete;
    DeletePomuGroupInfo& operator=(const DeletePomuGroupInfo&) = delete;
    virtual ~DeletePomuGroupInfo() = default;

    /// Records the group in slot `order`; an order past the last slot opens a new last slot. Holds a
    /// reference to the group.
    void add(PomuCell* cell, PomuGroup* group, int order);
    /// Some recorded group contains the cell.
    [[nodiscard]] bool contains(PomuCell* cell) const;
    /// The entries of a slot, owned by the record; null out of range.
    [[nodiscard]] std::vector<PomuGroupInfo>* getPomuGroupInfo(int index) const;
    [[nodiscard]] int getSlotCount() const { return static_cast<int>(_entries.size()); }
    /// The number of entries over all slots.
    [[nodiscard]] int getPomuGroupCount() const;
    /// Every cell of every recorded group.
    void forEachCell(const std::function<void(PomuCell*)>& fn) const;
    /// Every entry, slot by slot.
    void forEachGroup(const std::function<void(PomuGroup*)>& fn) const;
    void forEachGroup(const std::function<void(PomuGroup*, PomuCell*)>& fn) const;

    /// One group finished; when all have, the on-all-deleted callback runs (again at each later call).
    void onDeletedHandler();
    void setOnAllDeletedCallback(std::function<void()> fn) { _onAllDeleted = std::move(fn); }
    [[nodiscard]] int getDeletedCount() const { return _deletedCount; }
    /// Clears every group and drops the slots and the references.
    void clear();

  private:
    std::vector<std::unique_ptr<std::vector<PomuGroupInfo>>> _entries;
    std::vector<engine::RefPtr<PomuGroup>> _groups;
    int _deletedCount = 0;
    std::function<void()> _onAllDeleted;
};
