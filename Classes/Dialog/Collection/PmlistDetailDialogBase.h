#pragma once
// The detail dialog of one character: picture and name, its level and level
// cap, its score with the score-up and garden bonuses, its two skills with
// their growth, the origin story and the garden buttons. Previous and next
// buttons close it with 103 or 104 so the opener shows the neighbour, which
// then slides in from the matching side (the page mode).

#include "Dialog/Collection/PmlistBaseDialogWithPomuName.h"

#include <vector>

class NumberSpriteCell;
class PlayerPomuData;
class PomuMast;

class PmlistDetailDialogBase : public PmlistBaseDialogWithPomuName
{
  public:
    /// How the dialog came or leaves: 0 plainly, 1 towards or from the previous character, 2 the next.
    enum PageMode : int { PAGE_MODE_NONE = 0, PAGE_MODE_RETURN = 1, PAGE_MODE_FORWARD = 2 };
    /// Close codes asking the opener for the previous or the next character.
    static constexpr EResultCode RESULT_PREVIOUS_POMU = static_cast<EResultCode>(103);
    static constexpr EResultCode RESULT_NEXT_POMU = static_cast<EResultCode>(104);
    /// The garden tutorial: the garden buttons show only once it is completed.
    static constexpr int TUTORIAL_GARDEN = 401;

    bool initWithPomuId(int pomuId) override;
    [[nodiscard]] int getPageMode() const { return _pageMode; }
    void setPageMode(int pageMode) { _pageMode = pageMode; }

    [[nodiscard]] std::string getOpenStartLabelName() override;
    [[nodiscard]] std::string getOpenEndLabelName() override;
    [[nodiscard]] std::string getCloseStartLabelName() override;
    [[nodiscard]] std::string getCloseEndLabelName() override;
    /// The opening has ended: the page mode returns to 0.
    void opened() override;

    /// The level and the level cap; with max, the character's maximum level.
    void updateScoreLevel(bool max);
    /// The score in its part (score-up characters in their "double" parts), then its breakdown.
    void updateScore(bool max);
    /// The base score and the bonus, shown in parentheses only while there is a bonus.
    void updateAddScore(bool max);
    /// One skill panel: the active skill (suffix "_1") or the map skill ("_2"); with max, at its top.
    void initSkillPart(const PomuMast* row, const PlayerPomuData* owned, bool active, bool max);
    /// Shows the garden button of the character's state; none before the garden tutorial is done.
    void updateGardenBtn();

  protected:
    PmlistDetailDialogBase() = default;
    std::string getSsaeName() override { return "anm_dlg_pmlist_1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// Hides the previous and next buttons.
    void hidePageButtons();
    /// Redraws level, score and both skills with max as given.
    void redrawValues(bool max);
    /// A number cell on the nested player of a layout part (null when the part is missing).
    NumberSpriteCell* setNumberLeft(const std::string& part, int value, int style);

    int _pageMode = PAGE_MODE_NONE;
    NumberSpriteCell* _scoreCell = nullptr;
    NumberSpriteCell* _baseScoreCell = nullptr;
    NumberSpriteCell* _bonusCell = nullptr;
    NumberSpriteCell* _levelCell = nullptr;
    NumberSpriteCell* _levelLimitCell = nullptr;
};
