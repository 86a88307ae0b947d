#pragma once
// The stage start dialog the puzzle opens to restart a crafting stage: the play being abandoned is reported
// (as a restart) before the new play is asked for.

#include "Dialog/Map/CraftStageInfoDialog.h"

class CraftRetryStageInfoDialog : public CraftStageInfoDialog
{
  public:
    /// The dialog of the stage being played; null when init fails.
    static CraftRetryStageInfoDialog* create();
    /// The dialog of the play's last stage.
    bool init() override;
    [[nodiscard]] bool isSendResultRetry() override { return true; }

  protected:
    CraftRetryStageInfoDialog() = default;
};
