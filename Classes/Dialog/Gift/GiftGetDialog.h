#pragma once
// What a received gift gave. OK closes it with 0 and tells the gift box tutorial that it closed.

#include "Dialog/Gift/GiftBaseDialog.h"

#include <string>
#include <vector>

class GiftGetDialog : public GiftBaseDialog
{
  public:
    /// The notice of a gift (read now, not kept beyond its showing); null only when it cannot be made.
    static GiftGetDialog* createWithGiftData(const GiftboxData* gift);
    bool initWithGiftData(const GiftboxData* gift) override;

    [[nodiscard]] std::string getLayoutName() const override;
    void opened() override { setTapable(true); }
    [[nodiscard]] bool ignoreTutorialCheckOnAndroidBackKey() override { return true; }

  protected:
    GiftGetDialog() = default;
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;

  private:
    int _commodityId = 0;
};
