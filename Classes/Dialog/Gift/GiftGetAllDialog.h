#pragma once
// What the last receive request gave, one row per commodity and parameter with the amounts summed; each
// commodity's header is told once. The close button closes it with 0. The rows are this dialog's own.

#include "Dialog/Reward/RewardGetListDialog.h"

class GiftGetAllDialog : public RewardGetListDialog
{
  public:
    /// The summary of the gifts received by the last receive request; null when init fails.
    static GiftGetAllDialog* create();
    /// Builds the summary of the received gifts and the dialog over it.
    bool init() override;

    /// The received gifts merged by commodity and parameter in first-seen order, amounts summed; the
    /// header event of each row's commodity is raised as the row is made.
    [[nodiscard]] static std::vector<RewardData> summarizeReceivedGifts();

  protected:
    GiftGetAllDialog() = default;
    ListDataSource* makeDataSource() override;
    [[nodiscard]] bool dispatchesUpdateEvents() const override { return false; }

    template <typename T> static T* createSummary()
    {
        auto* dialog = new T();
        if (!dialog->init()) {
            delete dialog;
            return nullptr;
        }
        dialog->autorelease();
        return dialog;
    }
};
