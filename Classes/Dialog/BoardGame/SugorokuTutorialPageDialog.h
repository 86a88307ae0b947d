#pragma once
// One page of the board-game help; pages 1, 4 and 5 show the event's own name and reward characters and
// medal, boss and boost characters. Closes with 1.

#include "Dialog/BoardGame/SugorokuHelpBaseDialog.h"

class SugorokuTutorialPageDialog : public SugorokuHelpBaseDialog
{
  public:
    /// The page (1 to 7); null when init fails.
    static SugorokuTutorialPageDialog* createWithPage(int page);
    bool initWithPage(int page);
    /// Fills the page's event data into its content player.
    void rewritePage(AnimationPlayer* player, int page);
    void setEventName(AnimationPlayer* player);
    void setRewardData(AnimationPlayer* player);
    void setPomuBoss(AnimationPlayer* player);
    void setPomuBoost(AnimationPlayer* player);

    [[nodiscard]] int getPageNumber() const { return _pageNumber; }

  protected:
    SugorokuTutorialPageDialog() = default;

  private:
    int _pageNumber = 0;
};
