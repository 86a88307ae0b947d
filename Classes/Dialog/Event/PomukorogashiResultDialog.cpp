#include "Dialog/Event/PomukorogashiResultDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"

PomukorogashiResultDialog* PomukorogashiResultDialog::createWithIndex(int slot)
{
    auto* dialog = new PomukorogashiResultDialog();
    if (!dialog->initWithIndex(slot)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PomukorogashiResultDialog::initWithIndex(int slot)
{
    _slot = slot;
    return BaseDialog::init();
}

void PomukorogashiResultDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

void PomukorogashiResultDialog::closed()
{
    BaseDialog::closed();
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_POMU_ROLL);
}
