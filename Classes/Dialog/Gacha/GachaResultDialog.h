#pragma once
// The lottery's result dialogs of one character: the base of the new-character, active-skill and
// rolling-skill results, and the skill-level-up and power-up presentations. This is the part the
// results of a character received outside the lottery use (gift box, rewards, purchases); the
// lottery window's own flow builds on it.

#include "Dialog/Gacha/GachaBaseDialog.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class AnimationPlayer;
class PomuSkillGrowthMast;
class PomuSkillMast;
class BaseWnd;

class GachaResultDialog : public GachaBaseDialog
{
  public:
    using Completion = std::function<void(EResultCode)>;

    /// Lottery kinds the results tell apart (a character's own kind: 1 when its "deliverFlag" is 2).
    static constexpr int KIND_POMU = 1;
    static constexpr int KIND_TAPI = 2;
    static constexpr int KIND_BOX = 11;
    /// Result of the skip-all button of a ten-draw.
    static constexpr EResultCode E_RESULT_SKIP_ALL = static_cast<EResultCode>(114);
    /// The animation file and pack of the results.
    static constexpr const char* SSBP_PATH = "ui/ui_pmlist.ssbp";
    static constexpr const char* DATA_KEY = "ui_pmlist";
    static constexpr const char* SSAE_NAME = "anm_gacha_after";
    /// Name of the presentation players.
    static constexpr const char* PRESENTATION_NAME = "GachaResultPresentation";

    /// The kind a character received outside the lottery shows as.
    [[nodiscard]] static int kindOfPomu(int pomuId);
    /// My skill level of the character, 0 without my record of it.
    [[nodiscard]] static int mySkillLevel(int pomuId);

    /// The skill-level-up presentation of the character over the window (z 3); the completion gets 0
    /// when it has played (at once, with 0, when it cannot play), or 114 from the skip-all button of a
    /// ten-draw.
    static void playSkillLevelUp(BaseWnd* wnd, int kind, int pomuId, int skillLevel, bool serial,
                                 const Completion& completion);
    /// The same for the character's own kind.
    static void playSkillLevelUp(BaseWnd* wnd, int pomuId, int skillLevel, bool serial,
                                 const Completion& completion);
    /// The share of a skill gauge (0..1) at a character level between two growth rows: full when the
    /// rows leave no span to fill (same required level, or no next row).
    [[nodiscard]] static float gaugeFill(int level, int beforeRequired, int nextRequired, bool hasNext);
    /// The skill gauge of a level-up in the gauge player: from the level before towards the skill level L,
    /// after 60 frames; onRise runs when the fill ends on a higher growth row.
    static void playSkillLevelUpGauge(AnimationPlayer* gauge, int pomuId, int skillLevel, int growthId,
                                      const std::function<void()>& onRise);
    /// One line of a skill note, with the letters of values that changed from the previous level.
    struct NoteLine
    {
        std::string text;
        /// (first letter, letter count) in code points of the line.
        std::vector<std::pair<int, int>> changed;
    };
    /// The note of the skill at the growth row split into lines; a number whose field (effect value,
    /// second effect value, probability) differs from the previous row's is marked as changed.
    [[nodiscard]] static std::vector<NoteLine> makeSkillNoteLines(const PomuSkillMast* skill,
                                                                  const PomuSkillGrowthMast* row,
                                                                  const PomuSkillGrowthMast* previous);
    /// The power-up presentation of the character on the dialog layer, then the completion.
    static void playPowerUp(int pomuId, int skillLevel, const Completion& completion);

    /// Keeps kind, character and ten-draw flag, then builds the dialog.
    virtual bool initWithVariables(int kind, int pomuId, int skillLevel, bool serial);

    [[nodiscard]] int getKind() const { return _kind; }
    [[nodiscard]] int getPomuId() const { return _pomuId; }
    [[nodiscard]] bool isSerial() const { return _serial; }

    std::string getSsbpPath() override { return SSBP_PATH; }
    std::string getDataKey() override { return DATA_KEY; }
    std::string getSsaeName() override { return SSAE_NAME; }

  protected:
    GachaResultDialog() = default;
    /// Whether the kind shows the tapi motions.
    [[nodiscard]] bool isTapiKind() const { return _kind == KIND_TAPI || _kind == KIND_BOX; }
    /// Hides the parts of the main player.
    void hideParts(std::initializer_list<const char*> parts);
    /// The character's figure, name and detail button.
    void showPomu();
    /// The skill's name, levels and note in the nested player of the part: the growth row at the skill
    /// level against the row at the character's highest skill level.
    void initSkill(const std::string& part, int skillId, int growthId, int skillLevel, int maxSkillLevel,
                   bool mapSkill);

    int _kind = KIND_POMU;
    int _pomuId = 0;
    int _skillLevel = 0;
    bool _serial = false;
};
