#pragma once
// The friends I passed on the stage, with check boxes: a brag to the ticked friends pays coins, once.
// Closing forgets the overtake-brag notices.

#include "Dialog/Map/OvertakeBaseDialog.h"

#include <vector>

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
    int _bragCount = 0;
    std::vector<bool> _ticked;
    bool _bragSent = false;
};
