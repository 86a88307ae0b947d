#pragma once
// The stage start dialog the puzzle opens to restart a board-game stage: the play being abandoned is reported
// (as a restart) before the new play is asked for.

#include "Dialog/Sugoroku/SugorokuStageInfoDialog.h"

class SugorokuRetryStageInfoDialog : public SugorokuStageInfoDialog
{
  public:
    /// The dialog of the stage being played; null when init fails.
    static SugorokuRetryStageInfoDialog* create();
    /// The dialog of the play's last stage.
    bool init() override;
    [[nodiscard]] bool isSendResultRetry() override { return true; }

  protected:
    SugorokuRetryStageInfoDialog() = default;
};
