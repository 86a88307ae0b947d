#pragma once
// The gift box: the box's gifts as a list, sorted as the box sorts them. A row receives its gift (or, for a
// friend's request, answers it); the claim-all button receives every gift it may in one request. Refusals
// found before sending and those the server reports open their notices. The close button closes it with 0.
//
// The rows read the box's sorted list as last built; a gift being received is copied when its row is
// tapped, so no flow reads a gift the box has let go while its request was under way.

#include "Data/GiftboxData.h"
#include "UI/UiListBaseDialog.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GiftListDialog : public UiListBaseDialog
{
  public:
    /// The tutorial of the gift box; while it runs only gifts of kind 10 can be received.
    static constexpr int TUTORIAL_GIFT_BOX = 10301;
    /// Its steps that point at the first kind-10 gift's receive button and at the close button.
    static constexpr int TUTORIAL_FOCUS_RECEIVE = 2501;
    static constexpr int TUTORIAL_FOCUS_CLOSE = 1001;

    /// A new dialog over the box as it is; null when init fails.
    static GiftListDialog* create();
    bool init() override;

    engine::ui::TableView* makeListLayer() override;
    void opened() override;
    /// Remembers the gift under the finger: a row redrawn under it acts at the lift only while it shows that gift.
    void tableCellHighlight(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void setUpButtonTutorial(int kind) override;
    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;

    /// Drops what the last receive granted or refused as expired, re-sorts the box and reloads the rows in
    /// place.
    void updateListData();
    /// Receives every gift the claim-all takes and answers the presents among them.
    void reqGetGiftAll();
    /// Sends a friend a return gift for the gift; the completion gets the close code of the notice.
    void reqReplyGift(const GiftboxData* gift, const std::function<void(EResultCode)>& completion);
    /// Whether a received gift can be answered with a return gift now.
    [[nodiscard]] bool isGiftReplayable(const GiftboxData* gift) const;
    void onGetGiftSucceed(const GiftboxData* gift, const std::function<void(EResultCode)>& completion);
    /// Opens the notice of a refusal (found here or by the server); code is an `EGiftResultCode`.
    void onGetGiftFail(const GiftboxData* gift, int code);
    void openExpiredDialog();
    void openRealGoodsAddressDialog(const GiftboxData* gift);

    /// The panel that holds the list and the claim-all button.
    [[nodiscard]] AnimationPlayer* getPanel() const;

  protected:
    GiftListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_giftlist.ssbp"; }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getSsaeName() override { return "anm_dlg_giftlist"; }
    std::string getMotionName() override { return "dlg_giftlist"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void onTapClaimAll();
    void receive(const GiftboxData& gift);
    void sendBack(const GiftboxData& gift);
    void receiveScoreUp(const GiftboxData& gift);
    void receivePowerUp(const GiftboxData& gift);
    /// Receives a power-up or score-up gift for the character chosen; on success `show` plays its result and
    /// calls the completion it is given when that has closed.
    void receiveForCharacter(uint64_t giftboxSeq,
                             const std::function<void(const std::function<void(EResultCode)>&)>& show);
    /// Marks not receivable every listed gift the check refuses, then redraws the rows.
    void disableGifts(bool (GiftboxData::*refused)() const);
    /// Fetches the box again; the rows follow through "event_UpdateGiftBox", and then the list is tappable.
    void refetchBox();
    /// The function, run only while this dialog lives.
    [[nodiscard]] std::function<void()> whileAlive(std::function<void()> function) const;

    std::optional<uint64_t> _pressedGiftSeq;
};
