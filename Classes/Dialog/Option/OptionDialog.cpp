#include "Dialog/Option/OptionDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"


OptionDialog* OptionDialog::create()
{
    auto* dialog = new OptionDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void OptionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{nullptr, "button_common_close2_1", static_cast<EResultCode>(0)}});
}

void OptionDialog::closed()
{
    BaseDialog::closed();
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_OPTION);
}
