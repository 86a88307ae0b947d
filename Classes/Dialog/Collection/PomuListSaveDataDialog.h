#pragma once
// The three save slots of my companion set: in save mode a slot to save the
// set into (a filled one is asked about first), in load mode a saved slot to
// load. The dialog only chooses: it closes with 0 and the chosen slot, or with
// 1 from its close button; the collection saves or loads.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class PomuListSaveDataDialog : public BaseDialog
{
  public:
    /// Slots 1 to 3; slot n is my deck n - 1.
    static constexpr int SLOT_NUM = 3;

    /// Null when the build fails.
    static PomuListSaveDataDialog* createWithSave(bool save);
    bool initWithSave(bool save);

    /// A slot's button: in save mode a filled slot asks first; anything else closes with 0 at once.
    void onSelected(int slot);

    [[nodiscard]] bool isSave() const { return _save; }
    /// The chosen slot, 1 to 3; 0 until one is chosen.
    [[nodiscard]] int getSelectedSlot() const { return _selectedSlot; }
    /// The part holding the slot buttons of the mode.
    [[nodiscard]] std::string getSlotPartName() const
    {
        return _save ? "dlg_save_list_save" : "dlg_save_list_load";
    }

  protected:
    PomuListSaveDataDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_pmlist.ssbp"; }
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getSsaeName() override { return "anm_dlg_save_list_2"; }
    std::string getMotionName() override { return _save ? "save" : "load"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    /// Draws one slot's deck, or its empty look.
    void setSlot(AnimationPlayer* slot, int slotNo);

    bool _save = true;
    int _selectedSlot = 0;
};
