#pragma once
// The garden of one character: its figure and name over the flowerbed view,
// the help button and, in full mode, the previous and next buttons (close
// codes 103 and 104). One gardening step runs from a flowerbed's tap through
// the confirmation, the server's gardening result and the growth effect to the
// result dialog of the cell's reward; from the reply until that dialog closes
// the garden takes no taps.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class GardenScrollLayer;
class HttpData;

class GardenMainDialog : public BaseDialog
{
  public:
    /// Direction: 0 none, 1 reached from or leaving to the previous character, 2 the next.
    enum Direction : int { DIRECTION_NONE = 0, DIRECTION_PREVIOUS = 1, DIRECTION_NEXT = 2 };
    static constexpr EResultCode RESULT_PREVIOUS_POMU = static_cast<EResultCode>(103);
    static constexpr EResultCode RESULT_NEXT_POMU = static_cast<EResultCode>(104);
    /// The help index page of the garden.
    static constexpr int HELP_PAGE = 9;
    /// The tutorial step pointing at the close button.
    static constexpr int TUTORIAL_FOCUS_CLOSE = 1001;

    /// Single mode: no previous and next buttons. Null when the build fails.
    static GardenMainDialog* createWithPomuId(int pomuId);
    /// Full mode, sliding in from the neighbour on that side.
    static GardenMainDialog* createWithPomuId(int pomuId, int direction);
    /// Full mode; a cell given (line and step both non-zero) hides the previous and next buttons and is
    /// confirmed as soon as the dialog has opened.
    static GardenMainDialog* createWithPomuId(int pomuId, int lineNo, int stepNo);
    bool initWithPomuId(int pomuId);
    bool initWithPomuId(int pomuId, int direction);
    bool initWithPomuId(int pomuId, int lineNo, int stepNo);

    /// The start of a gardening step on a cell: its confirmation, unless the garden takes no taps now.
    void confirmGarden(int pomuId, int lineNo, int stepNo);
    /// Rebuilds the flowerbeds and takes taps again.
    void returnOperation();

    [[nodiscard]] int getPomuId() const { return _pomuId; }
    [[nodiscard]] int getDirection() const { return _direction; }
    [[nodiscard]] bool isSingleMode() const { return _singleMode; }
    [[nodiscard]] GardenScrollLayer* getScrollLayer() const { return _scrollLayer; }

    [[nodiscard]] std::string getOpenStartLabelName() override;
    [[nodiscard]] std::string getOpenEndLabelName() override;
    [[nodiscard]] std::string getCloseStartLabelName() override;
    [[nodiscard]] std::string getCloseEndLabelName() override;
    void opened() override;
    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;
    AnimationPartSprite* getButtonForTutorial(int kind) override;

  protected:
    GardenMainDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_garden.ssbp"; }
    std::string getDataKey() override { return "ui_garden"; }
    std::string getSsaeName() override { return "anm_garden_main_new"; }
    std::string getMotionName() override { return "garden_main"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void playDialogSE(bool opening) override;

  private:
    void onGardeningReply(int pomuId, int lineNo, int stepNo);
    /// The result dialog of the cell's reward; the garden takes taps again once it closes, or at once when
    /// it cannot be made.
    void openResultDialog(int pomuId, int lineNo, int stepNo);

    bool _singleMode = false;
    int _direction = DIRECTION_NONE;
    int _pomuId = 0;
    int _lineNo = 0;
    int _stepNo = 0;
    GardenScrollLayer* _scrollLayer = nullptr;
};
