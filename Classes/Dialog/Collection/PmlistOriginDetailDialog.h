#pragma once
// The origin story of a character: its name, its origin picture and its
// profile text, shrunk until it fits the page.

#include "Dialog/Collection/PmlistBaseDialog.h"

#include <vector>

class PmlistOriginDetailDialog : public PmlistBaseDialog
{
  public:
    /// Null when the build fails.
    static PmlistOriginDetailDialog* createWithPomuId(int pomuId);
    bool initWithPomuId(int pomuId);
    /// The origin picture goes with the dialog.
    ~PmlistOriginDetailDialog() override;

    /// Lines the page holds; the profile's font shrinks from 23 points, one point a time, down to 16.
    static constexpr int MAX_LINES = 7;
    static constexpr float FONT_SIZE = 23.0f;
    static constexpr float MIN_FONT_SIZE = 16.0f;

  protected:
    PmlistOriginDetailDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_pmlist_2"; }
    std::string getMotionName() override { return "dlg_pmlist_2"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
