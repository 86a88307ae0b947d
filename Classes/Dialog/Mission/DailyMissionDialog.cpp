#include "Dialog/Mission/DailyMissionDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"

DailyMissionDialog* DailyMissionDialog::createWithMapType(MapInfo::EMapType mapType)
{
    auto* dialog = new DailyMissionDialog();
    if (!dialog->initWithMapType(mapType)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

DailyMissionDialog* DailyMissionDialog::createWithData(MapInfo::EMapType mapType, const DailyMissionData& data)
{
    auto* dialog = new DailyMissionDialog();
    if (!dialog->initWithData(mapType, data)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DailyMissionDialog::initWithMapType(MapInfo::EMapType mapType)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return initWithData(mapType, me ? me->getDailyMissionData(mapType == MapInfo::DINNER) : DailyMissionData());
}

bool DailyMissionDialog::initWithData(MapInfo::EMapType mapType, const DailyMissionData& data)
{
    _mapType = mapType;
    _data = data;
    return init();
}

void DailyMissionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{nullptr, "button_common_ok", E_RESULT_OK},
                                     {nullptr, "button_common_close2", E_RESULT_CANCEL}});
}

void DailyMissionDialog::closed()
{
    BaseDialog::closed();
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_OPTION);
}
