#pragma once
// Shown while an in-play item waits for its target cell: the item's button, name and description, and
// whether it is free or how many are held. Only a cancel (1) closes it by itself, unless the cancel is
// switched off; the puzzle window closes it once the target is chosen.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class CommodityMast;

class PuzzleItemUseDialog : public NoTutorialBaseDialog
{
  public:
    /// A new dialog for the item row; free says this use costs nothing. Null when init fails.
    static PuzzleItemUseDialog* createWithItem(const CommodityMast* item, bool free);
    [[nodiscard]] virtual bool getTouchCancelDisable() const { return _touchCancelDisable; }
    virtual void setTouchCancelDisable(bool disable) { _touchCancelDisable = disable; }
    virtual bool initWithItem(const CommodityMast* item, bool free);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    [[nodiscard]] bool enableToastOnAndroidBackKey() override { return false; }

  protected:
    PuzzleItemUseDialog() = default;
    std::string getDataKey() override { return "ui_puzzle"; }
    std::string getSsaeName() override { return "anm_item_select"; }
    std::string getMotionName() override { return "item_select"; }

  private:
    void cancel();

    bool _touchCancelDisable = false;
};
