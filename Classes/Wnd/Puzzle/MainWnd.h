#pragma once

#include "UI/BaseDialog.h"
#include "UI/BasePurchaseWnd.h"
#include "UI/EResultCode.h"

#include <functional>

namespace engine {
class Node;
}
class PomuMatrix;
class PuzzleHeaderUI;

/// The puzzle window: the play screen hosting the board, its header and the effect layers. The board sits three
/// levels below the window (window, layout, screen, board) and reaches the window by that parent chain.
/// This is the part of the window the board talks to; its animations run their completions at once.
class MainWnd : public BasePurchaseWnd
{
  public:
    /// Completion of a window animation, given the player that played it (null without one).
    using PlayEndCallback = std::function<void(engine::Node*)>;

    /// A window with the board of the current stage; null when init fails.
    static MainWnd* create();
    ~MainWnd() override;
    bool init() override;

    /// The effect layer (z 4), also the score animations' layer.
    [[nodiscard]] engine::Node* getEffectLayer() const { return _effectLayer; }
    [[nodiscard]] engine::Node* getTextEffectLayer() const { return _textEffectLayer; }
    [[nodiscard]] PuzzleHeaderUI* getHeaderUI() const { return _headerUI; }
    /// The board, owned by the screen node.
    [[nodiscard]] PomuMatrix* getMatrix() const { return _matrix; }
    /// The stage end code the board handed over last (0 before any).
    [[nodiscard]] EResultCode getStageResultCode() const { return _stageResultCode; }

    // What the board asks of the window during a play.
    /// The board turned by itself.
    virtual void turnFlagAuto() {}
    /// The bonus shown when special pieces are left at a win; onEnd at its end.
    virtual void playSuperPomuBonus(const PlayEndCallback& onEnd);
    /// The bonus shown when taps are left at a win (`second` after the special pieces were set off).
    virtual void playTapCountBonus(const PlayEndCallback& onEnd, bool second);
    /// One remaining tap turned into a special piece.
    virtual void playMoveBonus() {}
    /// Every remaining tap converted; done at the animation's end.
    virtual void playMoveBonusComplete(const PlayEndCallback& done);
    /// The low-moves light on or off.
    virtual void playLightAlarm() {}
    virtual void clearLightEffect() {}
    /// The clear-campaign bonus animation of box `boxId` (1 to 5); fn at its end.
    virtual void playClearCpEffect(int boxId, const std::function<void()>& fn);

  protected:
    MainWnd() = default;
    /// The board's end of the stage (110 to 113).
    virtual void onGameEnd(EResultCode code) { _stageResultCode = code; }

  private:
    engine::Node* _effectLayer = nullptr;
    engine::Node* _textEffectLayer = nullptr;
    PuzzleHeaderUI* _headerUI = nullptr;
    PomuMatrix* _matrix = nullptr;
    EResultCode _stageResultCode = E_RESULT_OK;
};
