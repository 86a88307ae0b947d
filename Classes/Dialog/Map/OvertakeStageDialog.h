#pragma once
// The friends I passed on the stage, with check boxes: a brag to the ticked friends pays coins, once.
// Closing forgets the overtake-brag notices.

#include "Dialog/Map/OvertakeBaseDialog.h"

#include <vector>

class NumberSpriteCell;

class OvertakeStageDialog : public OvertakeBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static OvertakeStageDialog* create();
    bool init() override;

    [[nodiscard]] bool isBragSent() const { return _bragSent; }
    [[nodiscard]] const std::vector<bool>& getTicked() const { return _ticked; }

  protected:
    OvertakeStageDialog() = default;
    std::string getSsaeName() override { return "anm_overtake_score"; }
    std::string getMotionName() override;
    void closed() override;

  private:
    /// The coins of the ticked records.
    [[nodiscard]] int tickedCoins() const;
    void onCheck(int index, bool ticked);
    /// Sharing is possible while ticked friends bring coins and nothing was sent yet.
    void updateShareButton();
    void onShare();

    int _bragCount = 0;
    std::vector<bool> _ticked;
    bool _bragSent = false;
    /// The badge's cell, counting with the ticks.
    NumberSpriteCell* _coinCell = nullptr;
};
