#pragma once

#include "App/EStagePlayResultType.h"
#include "UI/BaseDialog.h"
#include "UI/BasePurchaseWnd.h"
#include "UI/EResultCode.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
class Node;
}
class AnimationPlayer;
class HttpData;
class MapHeaderMiniUI;
class NumberSpriteCell;
class PomuBase;
class PomuMatrix;
class PuzzleHeaderUI;

/// The puzzle window: the play screen on "ui_puzzle" hosting the board, its header, footer and effect layers.
/// It starts the board with the mission intro, plays the effects the board asks for, and at the end of the
/// play offers continues, sends the stage result and closes with the code the puzzle scene turns into the
/// next scene. The board sits three levels below the window (window, layout, screen, board) and reaches the
/// window by that parent chain.
class MainWnd : public BasePurchaseWnd
{
  public:
    /// Completion of a window animation, given the player that played it (null without one).
    using PlayEndCallback = std::function<void(engine::Node*)>;

    /// Z of the effect layers, the board on the screen, the header while a continue is offered and after.
    static constexpr int EFFECT_LAYER_Z = 4;
    static constexpr int MATRIX_Z = 2;
    static constexpr int HEADER_OFFER_Z = 6;
    static constexpr int HEADER_Z = 3;
    static constexpr int CONTINUE_DIALOG_Z = 5;
    static constexpr int PAUSE_DIALOG_Z = 2;

    /// A window with the board of the current stage; null when init fails.
    static MainWnd* create();
    ~MainWnd() override;
    bool init() override;

    [[nodiscard]] engine::Node* getEffectLayer() const { return _effectLayer; }
    [[nodiscard]] engine::Node* getTextEffectLayer() const { return _textEffectLayer; }
    [[nodiscard]] PuzzleHeaderUI* getHeaderUI() const { return _headerUI; }
    /// The screen player on "ui_puzzle" (the board's parent), the footer's nested player, the turn character.
    [[nodiscard]] AnimationPlayer* getPuzzlePlayer() const { return _puzzlePlayer; }
    [[nodiscard]] AnimationPlayer* getFooterPlayer() const { return _footerPlayer; }
    [[nodiscard]] AnimationPlayer* getTurnPlayer() const { return _turnPlayer; }
    [[nodiscard]] AnimationPlayer* getEffectPlayer() const { return _effectPlayer; }
    /// The board, owned by the screen player.
    [[nodiscard]] PomuMatrix* getMatrix() const { return _matrix; }
    /// The stage result code handed to the map after the window closes (0 before the result reply).
    [[nodiscard]] EResultCode getStageResultCode() const { return _stageResultCode; }
    /// The end code the board handed over (0 while the play runs).
    [[nodiscard]] EResultCode getGameEndCode() const { return _gameEndCode; }
    /// The clear-campaign count shown (below 1: hidden).
    [[nodiscard]] int getClearCpCount() const { return _clearCpCount; }
    [[nodiscard]] const std::string& getPuzzleBgName() const { return _puzzleBgName; }

    void setMatrixZOrderOnUI();
    void resetMatrixZOrder();
    [[nodiscard]] int getZOrderUnderMatrix() const;
    [[nodiscard]] int getZOrderOverMatrix() const;
    MapHeaderMiniUI* showMapHeaderMiniUI();
    void removeMapHeaderMiniUI();
    [[nodiscard]] bool getAndroidBackKeyDisable() override;
    void onAndroidBackKeyReleased() override;
    [[nodiscard]] int getZOrderForOpenShopDialog() override { return 7; }
    [[nodiscard]] bool checkHasWnd() override;

    /// The music of the play by map kind and stage.
    static void playBGM();
    void setClearCpCount(int count, bool cleared);
    void setClearSugorokuCount();
    void updateCraftItemCount();
    /// The turn character's idle loop (manual and automatic turn modes).
    void playFooterTapiokaWait();

    // Effects (the board and the end of the play call these).
    /// Plays `animation` of `data` once on the one-shot effect player, replacing the previous one; onEnd at
    /// its end with the player. Frames as the player takes them (an end frame below 0: the last).
    void playEffect(const std::string& data, const std::string& animation, const PlayEndCallback& onEnd,
                    int loop = 1, int startFrame = 0, int endFrame = -1);
    void playEffect(const std::string& animation, const PlayEndCallback& onEnd);
    void playLoopEffect(const std::string& animation);
    void clearEffectPlayer();
    /// A piece-bound effect at the piece; without a piece only onEnd runs.
    void playPomuEffect(PomuBase* piece, const std::string& data, const std::string& animation,
                        const PlayEndCallback& onEnd, int loop, const std::string& name);
    void playAddMoves(int moves, const std::function<void()>& onEnd);
    void playMissionDetail();
    /// The board turned by itself.
    virtual void turnFlagAuto();
    /// The manual turn button.
    void turnFlagManual();
    /// The bonus shown when special pieces are left at a win; onEnd at its end.
    virtual void playSuperPomuBonus(const PlayEndCallback& onEnd);
    /// The bonus shown when taps are left at a win (`second` after the special pieces were set off).
    virtual void playTapCountBonus(const PlayEndCallback& onEnd, bool second);
    /// One remaining tap turned into a special piece.
    virtual void playMoveBonus();
    /// Every remaining tap converted; done at the animation's end.
    virtual void playMoveBonusComplete(const PlayEndCallback& done);
    /// The low-moves light on or off.
    virtual void playLightAlarm();
    virtual void clearLightEffect();
    /// The clear-campaign bonus animation of box `boxId` (1 to 5); fn at its end.
    virtual void playClearCpEffect(int boxId, const std::function<void()>& fn);
    /// The power-drink bonus at the end of a play (10 % of the score per drink); done after it.
    void playScoreUpItemEffect(const std::function<void()>& done);
    void setClearCpCountUp();

    // Event points and the drum party.
    void playEventPoint(const std::string& animation, int points, const std::function<void()>& onEnd);
    void stopEventPoint(bool wait);
    void playEventPointGet(int gimmickId, const engine::Vec2& position);
    void playEventPointStageClear(const std::function<void()>& done);
    void playEventDramPartyPointGet(int kind, const engine::Vec2& position, bool remaining);
    void addEventDramPartyPoint(int kind, const engine::Vec2& position);
    /// Drum-party points of a special piece kind (0 for other kinds).
    [[nodiscard]] static int dramPartyPointOf(int kind);

    // The end of the play.
    /// The stage result type sent for a close code.
    [[nodiscard]] static EStagePlayResultType convertResultType(EResultCode code);
    /// Continues this play may buy: 1 on the fest and craft maps, 4 in a continue campaign, else 2.
    [[nodiscard]] static int getContinueLimit();
    void openPauseDialog();
    void openPauseGiveUpAskDialog(EResultCode code);
    /// Restart: the start-over reminder when rewards are at stake, then the stage's retry dialog.
    void openStartOverDialog();
    void openStageInfoDialog();
    /// The info button: the gimmick help index over a paused board (same guard as the pause button).
    void openGimmickTutorialIndex();

  protected:
    MainWnd() = default;
    void opened() override;
    /// The board's end of the stage (110 to 113).
    virtual void onGameEnd(EResultCode code);
    void gameStop(EResultCode code);
    void checkAndDoContinue();
    /// The board-game stop stage's skip question once its continues are used up.
    void openSugorokuSkipDialog();
    void noContinueFunc();
    void onCloseContinueDialog(EResultCode code);
    void onReceiveBuyCommodityResponse(HttpData* reply);
    void sendResultAndClose(EResultCode code);
    void reqSetPlayStageResult(EResultCode code, const std::function<void()>& continuation);
    /// The continue offer of the map kind (the board-game offers on that map).
    virtual BaseDialog* createContinueDialog(bool discount);
    /// The pause menu and the give-up question.
    virtual BaseDialog* createPauseDialog();
    virtual BaseDialog* createPauseGiveUpAskDialog();
    virtual BaseDialog* createStartOverDialog();
    /// The retry dialog of the map kind; none yet, and then a restart starts the stage anew at once.
    virtual BaseDialog* createRetryStageInfoDialog();
    void playGameStart(const std::function<void()>& continuation);

  private:
    void buildFooter();
    void startNormal();
    [[nodiscard]] bool canOpenPause() const;
    [[nodiscard]] static const char* sideSuffix(bool other);

    int _clearCpCount = -1;
    bool _itemSaleOpen = false;
    bool _continueDiscount = false;
    EResultCode _stageResultCode = E_RESULT_OK;
    EResultCode _gameEndCode = E_RESULT_OK;
    std::string _puzzleBgName;
    engine::Node* _effectLayer = nullptr;
    engine::Node* _textEffectLayer = nullptr;
    PuzzleHeaderUI* _headerUI = nullptr;
    MapHeaderMiniUI* _mapHeaderMiniUI = nullptr;
    AnimationPlayer* _footerPlayer = nullptr;
    AnimationPlayer* _turnPlayer = nullptr;
    AnimationPlayer* _puzzlePlayer = nullptr;
    PomuMatrix* _matrix = nullptr;
    AnimationPlayer* _effectPlayer = nullptr;
    std::map<int, bool> _freeItemFlags;
    NumberSpriteCell* _pointCountCell = nullptr;
    int _pointShown = 0;
    // The play has reached its end chain; a second end does nothing.
    bool _ending = false;
};
