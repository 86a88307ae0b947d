#include "Dialog/Friend/RankingDialog.h"

RankingDialog* RankingDialog::create()
{
    auto* dialog = new RankingDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void RankingDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
    settings.push_back({"dlg_friend_ranking_dlg_frie_1", "button_all_foot_search_1", static_cast<EResultCode>(201)});
}
