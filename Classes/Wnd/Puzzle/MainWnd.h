#pragma once

#include "App/EStagePlayResultType.h"
#include "UI/BaseDialog.h"
#include "UI/BasePurchaseWnd.h"
#include "UI/EResultCode.h"

#include "engine/RefPtr.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}
class AnimationPartSprite;
class AnimationPlayer;
class CommodityMast;
class GaugeSprite;
class HttpData;
class PlayerPomuData;
class PomuCell;
class MapHeaderMiniUI;
class NumberSpriteCell;
class PomuBase;
class PomuMatrix;
class PuzzleHeaderUI;
class PuzzleItemUseDialog;
namespace ss {
struct UserData;
}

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
    /// The header's part sprite "layout_header" of the screen and its nested player; the footer's part sprite.
    [[nodiscard]] AnimationPartSprite* getHeaderSprite() const;
    [[nodiscard]] AnimationPlayer* getHeaderPlayer() const;
    [[nodiscard]] AnimationPartSprite* getFooterSprite() const;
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
    /// A piece of the board was tapped: the skill badge follows.
    void matrixPomuTappedCallback();

  protected:
    MainWnd();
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
    /// Ends a purchase of the play (a continue, an in-play item) by its reply: a purchase goes to `bought`;
    /// a shop change, or a refusal once its message is read, to `again` (the offer once more); a closed shop
    /// (after its message) or no reply to `abandon`; 10902 shows the event-ended notice.
    void receivePlayPurchase(HttpData* reply, const std::function<void(HttpData*)>& bought,
                             const std::function<void()>& again, const std::function<void()>& abandon);
    void sendResultAndClose(EResultCode code);
    void reqSetPlayStageResult(EResultCode code, const std::function<void()>& continuation);
    /// The continue offer of the map kind (the board-game offers on that map).
    virtual BaseDialog* createContinueDialog(bool discount);
    /// The pause menu and the give-up question.
    virtual BaseDialog* createPauseDialog();
    virtual BaseDialog* createPauseGiveUpAskDialog();
    virtual BaseDialog* createStartOverDialog();
    /// The retry dialog of the map kind; without one the restart goes back to the pause menu.
    virtual BaseDialog* createRetryStageInfoDialog();
    void playGameStart(const std::function<void()>& continuation);

  private:
    void buildFooter();
    void startNormal();
    /// The play on the stage's own board once its start tutorial has ended.
    void startAfterTutorial();
    [[nodiscard]] bool canOpenPause() const;
    [[nodiscard]] static const char* sideSuffix(bool other);
    /// The board-size suffix of the screen layouts ("25" to "61") by the stage row's board id.
    [[nodiscard]] static const char* boardSuffix();
    /// Where the piece shows, in the effect layer's space.
    [[nodiscard]] engine::Vec2 effectPositionOf(const PomuBase* piece) const;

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

    // --- tutorials, active skills and in-play items (MainWndTutorial.cpp, MainWndSkill.cpp, MainWndItem.cpp) ---
  public:
    /// The companion skill in use: whose, its target and what the board handed back for the effects.
    class ActiveSkillData
    {
      public:
        ActiveSkillData() = default;
        ActiveSkillData(const ActiveSkillData& other);
        ActiveSkillData& operator=(const ActiveSkillData& other);
        virtual ~ActiveSkillData();
        [[nodiscard]] virtual const PlayerPomuData* getPomuData() const { return _pomuData; }
        virtual void setPomuData(const PlayerPomuData* data) { _pomuData = data; }
        /// The tapped target, held while the skill runs (it may have left the board since), or null.
        [[nodiscard]] virtual PomuBase* getTarget() const { return _target.get(); }
        virtual void setTarget(PomuBase* target);
        [[nodiscard]] virtual bool getIsSuccess() const { return _isSuccess; }
        virtual void setIsSuccess(bool success) { _isSuccess = success; }
        /// Coins a coin skill won, else 0.
        [[nodiscard]] virtual int getEffectValue() const { return _effectValue; }
        virtual void setEffectValue(int value) { _effectValue = value; }
        [[nodiscard]] virtual PomuCell* getEffectTarget() const { return _effectTarget; }
        virtual void setEffectTarget(PomuCell* cell) { _effectTarget = cell; }
        [[nodiscard]] virtual std::vector<PomuCell*> getEffectTargetList() const { return _effectTargetList; }
        virtual void setEffectTargetList(const std::vector<PomuCell*>& cells) { _effectTargetList = cells; }

      private:
        const PlayerPomuData* _pomuData = nullptr;
        // Held, not kept as an address: the skill itself may take the target off the board (a coin collected,
        // a piece sent away), and the board then frees it while the skill animation still plays.
        engine::RefPtr<PomuBase> _target;
        bool _isSuccess = false;
        int _effectValue = 0;
        PomuCell* _effectTarget = nullptr;
        std::vector<PomuCell*> _effectTargetList;
    };
    enum ESkillButtonStatus : int {
        SKILL_BUTTON_ACTIVE = 0,
        SKILL_BUTTON_START = 1,
        SKILL_BUTTON_END = 2,
        SKILL_BUTTON_WAIT = 3
    };
    /// Points of a full skill gauge.
    static constexpr int SKILL_POINT_FULL = 100;

    // Tutorials and guides.
    void playTutorial(int step) override;
    void playMatrixGuide(int step) override;
    /// The spotlight of a board step: for steps of kind 2 and 11 the board is laid out for the step first.
    /// A group without cells leaves the position as it was and a zero scale (no hole in the shade).
    void setUpMatrixGuide(int step, engine::Vec2& position, engine::Size& scale, int group) override;
    void setUpButtonTutorial(int kind) override;
    using BaseWnd::getTutorialFocusPart;
    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;
    void buttonTutorialCallback(int kind) override;
    /// The spotlight centre of a step's cell group in the spotlight's space; false when no cell of the
    /// group is on the board.
    [[nodiscard]] bool getMatrixFocusPosition(int step, int group, engine::Vec2& position) const;
    /// Per axis 1 + (largest offset above the centre) / 128; (1, 1) for kind 3.
    [[nodiscard]] engine::Vec2 getMatrixFocusScale(int step, const engine::Vec2& centre, int group) const;
    /// The dinner tutorial is due at the end of this play.
    [[nodiscard]] static bool checkDinnerTutorial();
    void playSelectableGuide(const std::function<bool(PomuBase*)>& predicate);
    void stopSelectableGuide(const std::function<bool(PomuBase*)>& predicate);
    /// The flow arrows of the board, by the turn side.
    void playBoardGuideArrow();

    // Active skills.
    void chargeSkillPoint(bool force);
    void playSkillCharge(int pomuId, const engine::Vec2& position);
    void playSkillButton(ESkillButtonStatus status, const std::function<void()>& onEnd);
    void setPomuToButton(AnimationPlayer* buttonPlayer, const std::vector<int>& pomuIds);
    void updateSkillBadge();
    void updateSkillBadge(AnimationPlayer* buttonPlayer, const std::vector<int>& pomuIds);
    void onTappedSkillButton(int index);
    void openTextEffect(const std::string& animation);
    void closeTextEffect(const std::string& animation);
    void useSkill(int index);
    void matrixPomuTappedAtUsingSkillCallback(PomuBase* piece);
    void activateSkill();
    void applySkill();
    void quitUseSkill();
    void playSkillAnime(int pomuId, const std::function<void()>& done);
    void playSkillEffect(const ss::UserData* userData);
    /// A player moving along the effect list, `frames` animation frames a step.
    void playSkillEffectAction(int type, int frames);
    void playSkillEffectList(int frames);
    void stopSkillEffectList();
    void playSkillEffectCoin();
    void playSkillBarEffect(bool visible);
    void playLightSkill();
    /// The festival bonus score at a win; completion after it (at once without a bonus).
    void playFestScoreUpEffect(const std::function<void()>& completion);
    void playPomuLoopEffect(PomuBase* piece, const std::string& data, const std::string& animation);
    void stopPomuLoopEffect(const std::string& name);
    [[nodiscard]] int getSkillUseState() const { return _skillUseState; }
    [[nodiscard]] ESkillButtonStatus getSkillButtonStatus() const { return _skillButtonStatus; }
    [[nodiscard]] const ActiveSkillData& getSkillData() const { return _skillData; }
    [[nodiscard]] GaugeSprite* getSkillGauge() const { return _skillGauge; }
    [[nodiscard]] const std::vector<AnimationPartSprite*>& getSkillButtonSprites() const { return _skillButtonSprites; }
    /// Digits of a shown number: a value of 0 or below has one.
    [[nodiscard]] static int digitCount(int value);

    // In-play items.
    void updatePuzzleItemButton();
    void updateItem(int index, bool tutorial);
    void useItem(int itemNumber);
    [[nodiscard]] bool checkItemTarget(PomuBase* piece) const;
    void matrixPomuTappedAtUsingItemCallback(PomuBase* piece);
    void showPuzzleItemAskDialog();
    void reopenPuzzleItemAskDialog();
    void doLackAtPuzzleItemAsk(int priceType, const std::function<void()>& afterPurchase,
                               const std::function<void()>& afterCancel);
    void reqBuyItem();
    void reqUseItem(PomuBase* piece);
    void applyItem(PomuBase* piece);
    void quitUseItem();
    [[nodiscard]] int getItemUseState() const { return _itemUseState; }
    /// The piece the item is applied to, held while the item runs (it may have left the board since), or null.
    [[nodiscard]] PomuBase* getItemTarget() const { return _itemTarget.get(); }
    [[nodiscard]] const CommodityMast* getSelectedItem() const { return _selectedItem; }
    [[nodiscard]] int getFreeItemIndex() const { return _freeItemIndex; }
    [[nodiscard]] bool isFreeItem(int index) const;
    [[nodiscard]] const std::vector<AnimationPartSprite*>& getItemButtonSprites() const { return _itemButtonSprites; }
    [[nodiscard]] const std::map<int, AnimationPlayer*>& getItemBadgePlayers() const { return _itemBadgePlayers; }

  private:
    /// The skill gauge, the companion buttons and the charge listener (init).
    void initSkill();
    /// The free item flags, the item buttons and their count listener (init).
    void initItem();
    /// The dinner tutorial, its help page, then the result and the close.
    void playDinnerTutorial(EResultCode code);
    /// The buy offer left: back to the choice of a target with the item-use dialog closable again, or the
    /// item's end when that dialog was cancelled meanwhile.
    void onPuzzleItemAskCancelled();
    [[nodiscard]] AnimationPlayer* getSkillButtonPlayer() const;
    [[nodiscard]] engine::Vec2 toFocusSpace(const engine::Node* node, const engine::Vec2& local) const;

    ActiveSkillData _skillData;
    int _skillUseState = 0;
    GaugeSprite* _skillGauge = nullptr;
    std::vector<AnimationPartSprite*> _skillButtonSprites;
    ESkillButtonStatus _skillButtonStatus = SKILL_BUTTON_WAIT;
    std::vector<AnimationPlayer*> _skillEffectPlayers;
    int _pendingSkillSteps = 0;
    std::string _textEffectName;
    const CommodityMast* _selectedItem = nullptr;
    int _freeItemIndex = -1;
    int _itemUseState = 0;
    // Held, not kept as addresses: the board frees the pieces it deletes, and a new piece may take the place
    // of one in memory. Each is used only while it still stands on the board.
    engine::RefPtr<PomuBase> _itemTarget;
    engine::RefPtr<PomuBase> _pendingItemTarget;
    // The item-use dialog of the running use, from its open to its completion (it may be closing).
    engine::RefPtr<PuzzleItemUseDialog> _itemUseDialog;
    std::vector<AnimationPartSprite*> _itemButtonSprites;
    std::map<int, AnimationPlayer*> _itemBadgePlayers;
};
