#pragma once
// What a character gained from a grown flowerbed. The server reply has already
// replaced the character's record when these open, so they show the new values
// as read and work the old ones back by subtracting the gained amount.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class PlayerPomuData;
class PomuMast;

class GardeningResultBaseDialog : public BaseDialog
{
  public:
    /// The layout of the numbers: the nested player of the main player's part named by getLayoutName.
    [[nodiscard]] AnimationPlayer* getLayoutPlayer();
    [[nodiscard]] virtual std::string getLayoutName() { return ""; }

    /// score = baseScore + (level - 1) x growthScore + addScore; base score without addScore; cap = maxLv +
    /// addLimitLevel.
    [[nodiscard]] static int scoreOf(const PomuMast& row, const PlayerPomuData& record);
    [[nodiscard]] static int baseScoreOf(const PomuMast& row, const PlayerPomuData& record);
    [[nodiscard]] static int levelCapOf(const PomuMast& row, const PlayerPomuData& record);

  protected:
    GardeningResultBaseDialog() = default;
    /// The common part: the dialog, the cheering figure, the name and the numbers of now; false when I do
    /// not own the character or it has no master row.
    virtual bool initWithPomuId(int pomuId);
    std::string getSsbpPath() override { return "ui/ui_pmlist.ssbp"; }
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getSsaeName() override { return "anm_dlg_levelup_new"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void playDialogSE(bool opening) override;
    /// A left-aligned number cell of the type in a layout part (nothing when the part is missing).
    void setNumber(const std::string& part, int value, int type = 6);
    void hide(const std::vector<const char*>& parts);

    int _pomuId = 0;
    const PomuMast* _row = nullptr;
    const PlayerPomuData* _record = nullptr;
};
