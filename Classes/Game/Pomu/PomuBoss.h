#pragma once

#include "Game/Pomu/PomuBase.h"

/// The boss covering four cells. Only what the cells ask of it is here; its walk, damage and drops build on it.
class PomuBoss : public PomuBase
{
  public:
    /// A boss of that id, owned by reference counting; null on failure.
    static PomuBoss* createWithBossId(int bossId);
    virtual bool initWithBossId(int bossId);

    /// The boss is walking to another footprint.
    [[nodiscard]] bool getIsMoveing() const { return _isMoveing; }
    void setIsMoveing(bool moving) { _isMoveing = moving; }

    void clearCell() override;
    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    [[nodiscard]] bool isMovable() const override { return false; }
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    void decrementCountOnDeleteFromCell() override {}
    void setSsbpData(EAnimeType type) override;

  protected:
    PomuBoss() = default;
    bool _isMoveing = false;
};
