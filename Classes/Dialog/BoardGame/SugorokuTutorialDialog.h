#pragma once
// The board-game help: a scrollable index of seven topics, each opening its page. Closes with 1.

#include "Dialog/BoardGame/SugorokuHelpBaseDialog.h"

class SugorokuTutorialDialog : public SugorokuHelpBaseDialog
{
  public:
    /// The number of topics.
    static constexpr int PAGE_COUNT = 7;

    /// A new index; null when init fails.
    static SugorokuTutorialDialog* create();
    bool init() override;

  protected:
    SugorokuTutorialDialog() = default;
};
