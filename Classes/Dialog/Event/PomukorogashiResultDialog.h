#pragma once
// One result of the rolling lottery: the rolling character, the result's text in up to five lines and the
// prize picture of its kind (rare lane, letter, score-up letter, item, other, event, gardening material), or
// a board-game letter square's text. Closes with 0 and announces its close with "event_CloseDialogPomuRoll".

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class PomukorogashiResultDialog : public NoTutorialBaseDialog
{
  public:
    /// The result kinds, each with its motion.
    enum EKind : int {
        KIND_RARE = 0,
        KIND_LETTER = 1,
        KIND_ITEM = 2,
        KIND_SCOREUP_LETTER = 3,
        KIND_OTHER = 4,
        KIND_EVENT = 5,
        KIND_GARDEN = 6,
        KIND_SUGOROKU_LETTER = 7
    };
    static constexpr int MAX_LINES = 5;

    /// The result of a lane of the last roll (0-based); always made.
    static PomukorogashiResultDialog* createWithIndex(int slot);
    bool initWithIndex(int slot);
    [[nodiscard]] int getSlot() const { return _slot; }
    /// The result of a board game's letter square: its text in the letter layout; always made.
    static PomukorogashiResultDialog* createWithSugorokuText(const std::string& text);
    bool initWithSugorokuText(const std::string& text);
    [[nodiscard]] const std::string& getSugorokuText() const { return _sugorokuText; }
    [[nodiscard]] int getKind() const { return _kind; }

    /// The kind a result of the commodity shows: by the commodity first, the skill lane second.
    [[nodiscard]] static int kindOf(int commodityId, bool skillLane, bool scoreupLetter);
    /// The text of a result of the commodity with its value and parameter.
    [[nodiscard]] static std::string getResultText(int commodityId, int value, int param);

    /// The text's first five lines as labels on the player's "systemfont_1" to "_5".
    void setResultLabel(AnimationPlayer* player, const std::string& text);
    /// The result text of the commodity, value and parameter, then as above.
    void setResultLabel(AnimationPlayer* player, int commodityId, int value, int param);
    /// The prize icon of the commodity on the player's part.
    void changeItemIconForRollingResult(AnimationPlayer* player, const std::string& part, int commodityId);

  protected:
    PomukorogashiResultDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_rolling.ssbp"; }
    std::string getDataKey() override { return "ui_rolling"; }
    std::string getSsaeName() override { return "anm_dlg_rolling"; }
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;

  private:
    bool initPomukorogashi(const std::string& text);

    int _slot = 0;
    std::string _sugorokuText;
    int _kind = KIND_OTHER;
    int _commodityId = 0;
    int _pomuId = 0;
    bool _skillLane = false;
    int _value = 0;
    int _param = 0;
};
