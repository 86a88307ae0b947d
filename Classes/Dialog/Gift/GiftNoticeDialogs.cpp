#include "Dialog/Gift/GiftNoticeDialogs.h"

GiftAskGetAllDialog* GiftAskGetAllDialog::create()
{
    return createNotice<GiftAskGetAllDialog>();
}

void GiftAskGetAllDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_giftlist_all_ask", "button_common_ok_1", E_RESULT_OK});
    settings.push_back({"dlg_giftlist_all_ask", "button_common_cancel_1", E_RESULT_CANCEL});
}

GiftFailGetAllDialog* GiftFailGetAllDialog::create()
{
    return createNotice<GiftFailGetAllDialog>();
}

void GiftFailGetAllDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_giftlist_fail_all", "button_common_ok_1", E_RESULT_OK});
}

GiftGetCloverEndlessAskDialog* GiftGetCloverEndlessAskDialog::create()
{
    return createNotice<GiftGetCloverEndlessAskDialog>();
}

void GiftGetCloverEndlessAskDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_giftlist_endless_ask", "button_common_ok_1", E_RESULT_OK});
    settings.push_back({"dlg_giftlist_endless_ask", "button_common_cancel_1", E_RESULT_CANCEL});
}

GiftFailGetCloverDialog* GiftFailGetCloverDialog::create()
{
    return createNotice<GiftFailGetCloverDialog>();
}

void GiftFailGetCloverDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_giftlist_fail_clover", "button_common_ok_1", E_RESULT_OK});
}

GiftFailGetCloverEndlessDialog* GiftFailGetCloverEndlessDialog::create()
{
    return createNotice<GiftFailGetCloverEndlessDialog>();
}

void GiftFailGetCloverEndlessDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_giftlist_fail_endless", "button_common_ok_1", E_RESULT_OK});
}

GiftFailGetItemDialog* GiftFailGetItemDialog::create()
{
    return createNotice<GiftFailGetItemDialog>();
}

void GiftFailGetItemDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_giftlist_get", "button_common_ok_1", E_RESULT_OK});
}

GiftFailGetTicketDialog* GiftFailGetTicketDialog::create()
{
    return createNotice<GiftFailGetTicketDialog>();
}

void GiftFailGetTicketDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_giftlist_fail_ticket", "button_common_ok_1", E_RESULT_OK});
}

GiftFailBridgeUnlockedDialog* GiftFailBridgeUnlockedDialog::create()
{
    return createNotice<GiftFailBridgeUnlockedDialog>();
}

void GiftFailBridgeUnlockedDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_giftlist_fail_bridge_1", "button_common_ok_1", E_RESULT_OK});
}

GiftFailBridgeOverflowDialog* GiftFailBridgeOverflowDialog::create()
{
    return createNotice<GiftFailBridgeOverflowDialog>();
}

void GiftFailBridgeOverflowDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_giftlist_fail_bridge_2", "button_common_ok_1", E_RESULT_OK});
}

GiftNotReceiveTicketDialog* GiftNotReceiveTicketDialog::create()
{
    return createNotice<GiftNotReceiveTicketDialog>();
}

void GiftNotReceiveTicketDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_giftlist_not_receive", "button_common_ok_1", E_RESULT_OK});
}
