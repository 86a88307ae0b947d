#pragma once
// The score report of a cleared stage: the score against the stage's target with the stars reached, one
// row per source of the score (each companion, the other score, the boost, each other character that
// scored, the goal bonus) counting its share up on a gauge, and Pomugami's comment. Closes with 0, or with
// 254 from the collection button.

#include "UI/BaseDialog.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class GaugeSprite;

class ResultReportDialog : public BaseDialog
{
  public:
    static constexpr EResultCode RESULT_COLLECTION = static_cast<EResultCode>(254);
    /// Frames the gauges wait before they fill, and their fill per frame.
    static constexpr float FILL_DELAY_SECONDS = 0.5f;
    static constexpr float FILL_PER_FRAME = 1.0f / 60.0f;

    /// A new report; first clear disables the collection button. Null when init fails.
    static ResultReportDialog* createWithFirstClear(bool firstClear);
    bool initWithFirstClear(bool firstClear);

    void starInitEffect(AnimationPlayer* player);
    void starGetEffect(int score);
    void setOtomoPomu(AnimationPlayer* row, int pomuId);
    void setOther(AnimationPlayer* row, int score);
    void setBoost(AnimationPlayer* row);
    void setRandomPomu(AnimationPlayer* row, int pomuId);
    void setGoalBonus(AnimationPlayer* row, int pomuId, int score);
    void setPomuInfo(AnimationPlayer* row, int pomuId);
    void openPomuDetailDialog(int pomuId, const std::function<void(EResultCode)>& then);
    [[nodiscard]] bool checkOtomoPomuLv() const;
    [[nodiscard]] bool checkOtherPomuLv() const;
    /// The comment to show, 1 to 6.
    [[nodiscard]] int getPomugamiComment() const;

    [[nodiscard]] float getGaugeRatio() const { return _gaugeRatio; }
    [[nodiscard]] int getTargetScore() const { return _targetScore; }
    [[nodiscard]] int getBoostScore() const { return _boostScore; }
    [[nodiscard]] int getStarsShown() const { return _starsShown; }
    /// The character (0 for the other, boost and goal rows) of each filled row, by row number.
    [[nodiscard]] const std::map<int, int>& getRowPomuIds() const { return _rowPomuIds; }
    [[nodiscard]] int getShownComment() const { return _comment; }

  protected:
    ResultReportDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_stage_01_normal.ssbp"; }
    std::string getDataKey() override { return "ui_menu_stage_01_normal"; }
    std::string getSsaeName() override { return "anm_dlg_result_report"; }
    std::string getMotionName() override { return "dlg_result_report"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] AnimationPlayer* report() const;
    void fillRow(AnimationPlayer* row, const std::string& animation, int score);
    void fillGauge(GaugeSprite* gauge, float to, const std::function<void(float)>& step,
                   const std::function<void()>& done);
    void setCharacterButton(AnimationPlayer* row, int pomuId, bool refresh);
    static void setText(AnimationPlayer* player, const std::string& part, const std::string& text, float size,
                        const engine::Color3B& color);

    float _gaugeRatio = 0;
    int _targetScore = 0;
    int _boostScore = 0;
    int _starsShown = 0;
    int _comment = 0;
    std::map<int, AnimationPlayer*> _starMarkers;
    std::map<int, int> _rowPomuIds;
};
