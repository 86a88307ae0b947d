#pragma once
// The stage result: cleared or not, the score, the best score and world rank (or the festival ranking),
// what the play earned, the campaigns of the next stage and the ranking list, with Pomugami's animation
// chain over it, whose length follows the stars. Its buttons close it with 101 (next stage), 102 (retry),
// 103 (back to the map) or 254 (the collection, from the report).

#include "Dialog/Stage/UiStageBaseDialog.h"
#include "UI/NoTutorialBaseDialog.h"

#include <functional>
#include <string>
#include <vector>

class NumberSpriteCell;

class ResultDialog : public UiStageBaseDialog
{
  public:
    static constexpr EResultCode RESULT_NEXT = static_cast<EResultCode>(101);
    static constexpr EResultCode RESULT_RETRY = static_cast<EResultCode>(102);
    static constexpr EResultCode RESULT_CLOSE = static_cast<EResultCode>(103);
    static constexpr EResultCode RESULT_COLLECTION = static_cast<EResultCode>(254);
    /// Stage result codes that are failures.
    static constexpr int CODE_FAILED = 103;
    static constexpr int CODE_DOJO_FAILED = 111;

    /// The result of the stage result code; null when init fails.
    static ResultDialog* createWithCode(ECreateCode code);
    bool initWithCode(ECreateCode code) override;

    [[nodiscard]] AnimationPlayer* getLayout() override;
    [[nodiscard]] bool isTrialMode() override;
    [[nodiscard]] bool isFestMode() override;
    [[nodiscard]] bool isDojoMode() override;
    [[nodiscard]] bool isCraftMode() override;
    [[nodiscard]] bool isDinnerMode() override;
    [[nodiscard]] bool isSugorokuMode() override;
    [[nodiscard]] bool isSendResultRetry() override { return false; }
    [[nodiscard]] const EventData* getContinueClearCpEventData() override;
    [[nodiscard]] static bool isPointEvent();

    void opened() override;
    void closed() override;
    void update(float dt) override;
    void onAndroidBackKeyReleased() override;

    void enabledButtons(bool enabled);
    void setRank(int rank);
    /// The clear chains of Pomugami by stars.
    void pomugamiAnime(int stars);
    void pomugamiAnimeFest(int stars);
    /// The high-score notice, when the stage result asked for it, then the continuation.
    void overtakeHighScore(const std::function<void()>& then);
    /// The festival rank-up, when there was one, then the continuation.
    void rankUp(const std::function<void()>& then);
    /// Opens a notice of the clear chain and goes on when it closes, or at once when it cannot open.
    void openNoticeOrGoOn(BaseDialog* notice, const std::function<void()>& then);
    /// The festival bonus gauge counting up to the points held, then the continuation.
    void festScoreupBonusGauge(const std::function<void()>& then);
    void craftItemCountBoostAnimation();

    [[nodiscard]] bool isCleared() const { return _cleared; }
    [[nodiscard]] int getResultCode() const { return _code; }
    [[nodiscard]] AnimationPlayer* getPomugamiPlayer() const { return _pomugamiPlayer; }
    [[nodiscard]] int getFestBonusShown() const { return _festBonusShown; }
    /// The Pomugami animations played so far, in order (the chain's trace).
    [[nodiscard]] const std::vector<std::string>& getPlayedAnimations() const { return _played; }

  protected:
    ResultDialog() = default;
    std::string getSsbpPath() override;
    std::string getDataKey() override;
    std::string getSsaeName() override;
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    [[nodiscard]] std::string getLayoutName();

  private:
    [[nodiscard]] bool isStopSquareStage() const;
    void showEarnedItems(AnimationPlayer* layout);
    void showRecord(AnimationPlayer* layout);
    void showCraft(AnimationPlayer* layout);
    void showDinnerChallenges(AnimationPlayer* layout);
    void startPomugami();
    void showClearCampaign();
    void showBoardGameBadges();
    void setReportButton();
    void showFailureComment(AnimationPlayer* layout);
    void showDrumPartyBadge();
    AnimationPlayer* makeEffect(const std::string& animation, const std::string& name);
    /// Plays a Pomugami animation once and runs the step when it ends.
    void playPomugami(const std::string& animation, const std::function<void()>& next);
    /// Plays the animation looping: the end of a clear chain.
    void loopPomugami(const std::string& animation);
    void finishClearChain();

    int _code = 0;
    bool _cleared = false;
    std::string _layoutName;
    AnimationPlayer* _pomugamiPlayer = nullptr;
    int _festBonusShown = 0;
    engine::Node* _festBonusTween = nullptr;
    NumberSpriteCell* _craftItemCountCell = nullptr;
    AnimationPlayer* _cheerBoostEffect = nullptr;
    AnimationPlayer* _clearBonusEffect = nullptr;
    std::vector<std::string> _played;
};

/// One clear-campaign reward. Closes with 0.
class ClearcpRewardDialog : public BaseDialog
{
  public:
    static ClearcpRewardDialog* createWithReward(int commodityId, int paramId, int amount);
    bool initWithReward(int commodityId, int paramId, int amount);

  protected:
    ClearcpRewardDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_clear_cp.ssbp"; }
    std::string getDataKey() override { return "ui_clear_cp"; }
    std::string getSsaeName() override { return "anm_dlg_clearcp_reward"; }
    std::string getMotionName() override { return "dlg_clearcp_reward"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};

/// A dinner ticket given after the dinner tutorial. Closes with 0.
class DinnerTicketGetDialog : public NoTutorialBaseDialog
{
  public:
    static DinnerTicketGetDialog* create();

  protected:
    DinnerTicketGetDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_dinner_get"; }
    std::string getMotionName() override { return "dlg_dinner_get"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({"dlg_dinner_get", "button_common_ok_1", E_RESULT_OK});
    }
};
