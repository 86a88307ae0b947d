#pragma once
// The confirmation before one flowerbed of a character is grown: its reward,
// the materials it needs beside my stock, and OK and cancel, or, when the cell
// cannot be grown now, only a close button with the reason. OK closes with 0,
// cancel and close with 1.

#include "UI/BaseDialog.h"

#include <string>

class GardenConfirmDialog : public BaseDialog
{
  public:
    /// The tutorial step pointing at OK.
    static constexpr int TUTORIAL_FOCUS_OK = 1002;

    /// Null when the character row, the cell's tree row or the content part is missing.
    static GardenConfirmDialog* createWithPomuData(int pomuId, int lineNo, int stepNo);
    bool initWithPomuData(int pomuId, int lineNo, int stepNo);

    /// The content: the nested player of the part named like the motion.
    [[nodiscard]] AnimationPlayer* getContentPlayer();
    [[nodiscard]] bool isQualified() const { return _qualified; }
    [[nodiscard]] bool isMaterialEnough() const { return _materialEnough; }
    [[nodiscard]] int getUsedSlotCount() const { return _usedSlots; }

    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;

  protected:
    GardenConfirmDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_garden.ssbp"; }
    std::string getDataKey() override { return "ui_garden"; }
    std::string getSsaeName() override { return "anm_dlg_ga_confirm"; }
    std::string getMotionName() override;

  private:
    int _pomuId = 0;
    int _lineNo = 0;
    int _stepNo = 0;
    int _usedSlots = 0;
    bool _qualified = false;
    bool _materialEnough = true;
};
