#pragma once
// An administrator message of a message group shown as a pop-up; closes with 1. Its text page is the
// banner feature's own.

#include "Dialog/Banner/BannerBaseDialog.h"

#include <string>
#include <vector>

class AdminMessageDialog : public BannerBaseDialog
{
  public:
    /// The message of a group; null when the notice holder has no message of it.
    static AdminMessageDialog* createWithGroupSeq(int messageGroupSeq);
    virtual bool initWithGroupSeq(int messageGroupSeq);

    [[nodiscard]] int getGroupSeq() const { return _groupSeq; }

  protected:
    AdminMessageDialog() = default;
    std::string getMotionName() override { return "dlg_eventnews"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _groupSeq = 0;
};
