#pragma once
// The rank-up after a dojo stage: the old rank and belt, turned into the new
// ones at frame 35 of the animation, and the new rank's reward. Closing it
// leaves the holder without a pending rank-up and tells the dojo map to redraw.
// Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class DojoRankupDialog : public BaseDialog
{
  public:
    /// The frame of the animation at which the new rank is drawn.
    static constexpr int SWITCH_FRAME = 35;
    /// Pomukatu tickets, which never go to the gift box.
    static constexpr int COMMODITY_POMUKATU_TICKET = 920;

    /// A new dialog from the previous rank to the new one; null when init fails.
    static DojoRankupDialog* createWithDojoLevel(int preDojoLevel, int afterDojoLevel);
    bool initWithDojoLevel(int preDojoLevel, int afterDojoLevel);

    [[nodiscard]] int getPreDojoLevel() const { return _preDojoLevel; }
    void setPreDojoLevel(int value) { _preDojoLevel = value; }
    [[nodiscard]] int getAfterDojoLevel() const { return _afterDojoLevel; }
    void setAfterDojoLevel(int value) { _afterDojoLevel = value; }
    /// Whether the new rank has been drawn.
    [[nodiscard]] bool isSwitched() const { return _switched; }

    /// Opens as every dialog, then watches the animation's frames.
    void open(const ResultCallback& callback) override;
    void close(EResultCode code) override;
    /// Draws the new rank once the animation reaches its frame.
    void update(float dt) override;

  protected:
    DojoRankupDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_dojo.ssbp"; }
    std::string getDataKey() override { return "ui_menu_dojo"; }
    std::string getSsaeName() override { return "anm_dojo_rankup"; }
    std::string getMotionName() override { return "dojo_rankup"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void switchRank();

    int _preDojoLevel = -1;
    int _afterDojoLevel = -1;
    bool _switched = false;
};
