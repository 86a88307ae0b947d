#pragma once
// The stage start dialog the puzzle opens to restart a stage: the play being abandoned is reported
// (as a restart) before the new play is asked for.

#include "Dialog/Stage/StageInfoDialog.h"

class RetryStageInfoDialog : public StageInfoDialog
{
  public:
    /// The dialog of the stage being played; null when init fails.
    static RetryStageInfoDialog* create();
    /// The dialog of the play's last stage.
    bool init() override;
    [[nodiscard]] bool isSendResultRetry() override { return true; }
    /// The puzzle still uses the animation files: the list is only forgotten.
    void removeSsbp() override { _loadedFiles.clear(); }

  protected:
    RetryStageInfoDialog() = default;
};
