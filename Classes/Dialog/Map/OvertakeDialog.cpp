#include "Dialog/Map/OvertakeDialog.h"

OvertakeDialog* OvertakeDialog::createWithMap(MapBaseWnd* map)
{
    auto* dialog = new OvertakeDialog();
    if (!dialog->initWithMap(map)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OvertakeDialog::initWithMap(MapBaseWnd* map)
{
    _map = map;
    return init();
}

void OvertakeDialog::open(const ResultCallback& callback)
{
    NoTutorialBaseDialog::open(callback);
}

void OvertakeDialog::opened()
{
    NoTutorialBaseDialog::opened();
}

void OvertakeDialog::close(EResultCode code)
{
    NoTutorialBaseDialog::close(code);
}

void OvertakeDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
