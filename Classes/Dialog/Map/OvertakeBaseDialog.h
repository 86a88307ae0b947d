#pragma once
// The base of the overtake and share dialogs: the rendition animation file and one close button
// (code 0) on the main player. Also shows the coin badge these dialogs share.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class NumberSpriteCell;
class SimplePlayerData;

class OvertakeBaseDialog : public NoTutorialBaseDialog
{
  public:
    /// Puts coins into the badge player: above 99 into the three-digit cell, else the two-digit one; the
    /// other cell's part is hidden. The cell used, or null without a badge.
    static NumberSpriteCell* setCoinBadge(AnimationPlayer* badge, int coins);
    /// A player's name (anchor middle, size in points) and picture in a player; nothing without either.
    static void setPlayerSummary(AnimationPlayer* player, const SimplePlayerData* summary, float nameSize);
    /// My own friend record, or null.
    [[nodiscard]] static const SimplePlayerData* getMySummary();

  protected:
    OvertakeBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_rendition.ssbp"; }
    std::string getDataKey() override { return "ui_rendition"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
