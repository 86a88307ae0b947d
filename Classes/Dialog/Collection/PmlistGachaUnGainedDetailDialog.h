#pragma once
// The detail dialog of a character I do not own, opened from the gacha screens:
// no previous and next buttons, no event boost.

#include "Dialog/Collection/PmlistUnGainedDetailDialog.h"

class PmlistGachaUnGainedDetailDialog : public PmlistUnGainedDetailDialog
{
  public:
    /// Null when the build fails.
    static PmlistGachaUnGainedDetailDialog* createWithPomuId(int pomuId, int pageMode);
    using PmlistUnGainedDetailDialog::initWithPomuId;
    bool initWithPomuId(int pomuId, int pageMode) override;

  protected:
    PmlistGachaUnGainedDetailDialog() = default;
};
