#pragma once
// An area key refused because its waiting time has not passed: the time left until it may be received
// again, when the refusal says. OK closes it with 0. The beginner form is for maps that a video may unlock.

#include "Dialog/Gift/GiftBaseDialog.h"

#include <cstdint>
#include <string>
#include <vector>

class GiftFailBridgeWaitLimitDialog : public GiftBaseDialog
{
  public:
    /// The notice of the refused gift of that sequence; null when init fails.
    static GiftFailBridgeWaitLimitDialog* createWithGiftboxSeq(uint64_t giftboxSeq);
    bool initWithGiftboxSeq(uint64_t giftboxSeq);

    /// The part that shows the time.
    [[nodiscard]] virtual const char* getTimePartOwner() const { return "dlg_giftlist_fail_bridge_3"; }

  protected:
    GiftFailBridgeWaitLimitDialog() = default;
    std::string getMotionName() override { return getTimePartOwner(); }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

    template <typename T> static T* createForSeq(uint64_t giftboxSeq)
    {
        auto* dialog = new T();
        if (!dialog->initWithGiftboxSeq(giftboxSeq)) {
            delete dialog;
            return nullptr;
        }
        dialog->autorelease();
        return dialog;
    }
};

class BeginnerGiftFailBridgeWaitLimitDialog : public GiftFailBridgeWaitLimitDialog
{
  public:
    static BeginnerGiftFailBridgeWaitLimitDialog* createWithGiftboxSeq(uint64_t giftboxSeq);
    [[nodiscard]] const char* getTimePartOwner() const override { return "dlg_giftlist_fail_bridge_4"; }

  protected:
    friend class GiftFailBridgeWaitLimitDialog;
    BeginnerGiftFailBridgeWaitLimitDialog() = default;
};
