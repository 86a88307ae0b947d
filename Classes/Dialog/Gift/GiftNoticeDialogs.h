#pragma once
// The fixed gift notices: the questions before a claim-all or an unlimited-clover item, and the refusals
// of the gift box and the reward lists. Each closes with 0 on OK (1 on cancel where it has one).

#include "Dialog/Gift/GiftBaseDialog.h"

#include <string>
#include <vector>

/// Asks before a claim-all: OK 0, cancel 1.
class GiftAskGetAllDialog : public GiftBaseDialog
{
  public:
    /// Null when init fails.
    static GiftAskGetAllDialog* create();

  protected:
    friend class GiftBaseDialog;
    GiftAskGetAllDialog() = default;
    std::string getMotionName() override { return "dlg_giftlist_all_ask"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};

/// Nothing of a claim-all could be received.
class GiftFailGetAllDialog : public GiftBaseDialog
{
  public:
    /// Null when init fails.
    static GiftFailGetAllDialog* create();

  protected:
    friend class GiftBaseDialog;
    GiftFailGetAllDialog() = default;
    std::string getMotionName() override { return "dlg_giftlist_fail_all"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};

/// Asks before an unlimited-clover item is taken: OK 0, cancel 1.
class GiftGetCloverEndlessAskDialog : public GiftBaseDialog
{
  public:
    /// Null when init fails.
    static GiftGetCloverEndlessAskDialog* create();

  protected:
    friend class GiftBaseDialog;
    GiftGetCloverEndlessAskDialog() = default;
    std::string getMotionName() override { return "dlg_giftlist_endless_ask"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};

/// A clover gift refused: the clovers would pass their limit.
class GiftFailGetCloverDialog : public GiftBaseDialog
{
  public:
    /// Null when init fails.
    static GiftFailGetCloverDialog* create();

  protected:
    friend class GiftBaseDialog;
    GiftFailGetCloverDialog() = default;
    std::string getMotionName() override { return "dlg_giftlist_fail_clover"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};

/// A timed item refused while unlimited clovers or tickets run.
class GiftFailGetCloverEndlessDialog : public GiftBaseDialog
{
  public:
    /// Null when init fails.
    static GiftFailGetCloverEndlessDialog* create();

  protected:
    friend class GiftBaseDialog;
    GiftFailGetCloverEndlessDialog() = default;
    std::string getMotionName() override { return "dlg_giftlist_fail_endless"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};

/// An item or material refused: it would pass its holding limit.
class GiftFailGetItemDialog : public GiftBaseDialog
{
  public:
    /// Null when init fails.
    static GiftFailGetItemDialog* create();

  protected:
    friend class GiftBaseDialog;
    GiftFailGetItemDialog() = default;
    std::string getMotionName() override { return "dlg_giftlist_fail_item"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};

/// A dinner ticket refused.
class GiftFailGetTicketDialog : public GiftBaseDialog
{
  public:
    /// Null when init fails.
    static GiftFailGetTicketDialog* create();

  protected:
    friend class GiftBaseDialog;
    GiftFailGetTicketDialog() = default;
    std::string getMotionName() override { return "dlg_giftlist_fail_ticket"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};

/// An area key refused: its area is unlocked already.
class GiftFailBridgeUnlockedDialog : public GiftBaseDialog
{
  public:
    /// Null when init fails.
    static GiftFailBridgeUnlockedDialog* create();

  protected:
    friend class GiftBaseDialog;
    GiftFailBridgeUnlockedDialog() = default;
    std::string getMotionName() override { return "dlg_giftlist_fail_bridge_1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};

/// An area key refused: more keys than an area takes.
class GiftFailBridgeOverflowDialog : public GiftBaseDialog
{
  public:
    /// Null when init fails.
    static GiftFailBridgeOverflowDialog* create();

  protected:
    friend class GiftBaseDialog;
    GiftFailBridgeOverflowDialog() = default;
    std::string getMotionName() override { return "dlg_giftlist_fail_bridge_2"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};

/// A ticket that cannot be received.
class GiftNotReceiveTicketDialog : public GiftBaseDialog
{
  public:
    /// Null when init fails.
    static GiftNotReceiveTicketDialog* create();

  protected:
    friend class GiftBaseDialog;
    GiftNotReceiveTicketDialog() = default;
    std::string getMotionName() override { return "dlg_giftlist_not_receive_ticket"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
