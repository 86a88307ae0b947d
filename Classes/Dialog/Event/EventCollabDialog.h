#pragma once
// The page of a collaboration event. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventCollabDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static EventCollabDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }

  protected:
    EventCollabDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_collabomission.ssbp"; }
    std::string getDataKey() override { return "ui_collabomission"; }
    std::string getSsaeName() override { return "anm_dlg_collabomission"; }
    std::string getMotionName() override { return "dlg_collabomission"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId{};
};
