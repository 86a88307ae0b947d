#include "Dialog/Gift/LoginBonusDialog.h"

#include "Data/NoticeInfo.h"
#include "UI/BaseWnd.h"

#include <memory>

LoginBonusDialog* LoginBonusDialog::createWithLoginBonusId(int loginBonusId)
{
    if (!NoticeInfo::getInstance()->getLoginBonusData(loginBonusId))
        return nullptr;
    auto* dialog = new LoginBonusDialog();
    dialog->_loginBonusId = loginBonusId;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void LoginBonusDialog::dispLoginBonusDialog(BaseWnd* window, const std::function<void()>& done, bool /*fromMenu*/,
                                            bool /*happyLogin*/)
{
    NoticeInfo* notices = NoticeInfo::getInstance();
    std::vector<int> ids;
    if (notices->getLoginBonusGetFlag() != 0) {
        for (const auto& bonus : notices->getLoginBonusDataList())
            ids.push_back(bonus->getLoginBonusId());
    }
    // Shown once: a later pass finds nothing pending.
    notices->setLoginBonusGetFlag(0);
    dispFrom(window, std::move(ids), 0, done);
}

void LoginBonusDialog::dispFrom(BaseWnd* window, std::vector<int> ids, size_t index,
                                const std::function<void()>& done)
{
    for (; window && index < ids.size(); ++index) {
        LoginBonusDialog* dialog = createWithLoginBonusId(ids[index]);
        if (!dialog)
            continue;
        std::weak_ptr<bool> alive = window->getAliveHandle();
        window->openDialogToFront(dialog, [window, alive, ids, index, done](EResultCode) {
            if (!alive.expired())
                dispFrom(window, ids, index + 1, done);
        });
        return;
    }
    if (done)
        done();
}

void LoginBonusDialog::dispHappyLoginBonusDialog(BaseWnd* window, int loginBonusId, const std::function<void()>& done)
{
    LoginBonusDialog* dialog = window ? createWithLoginBonusId(loginBonusId) : nullptr;
    if (!dialog) {
        if (done)
            done();
        return;
    }
    window->openDialogToFront(dialog, [done](EResultCode) {
        if (done)
            done();
    });
}

void LoginBonusDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_login_bonus", "button_common_ok_1", E_RESULT_OK});
}

bool LoginBonusDialog::isReadyLoginBonusDialog()
{
    return !NoticeInfo::getInstance()->getLoginBonusDataList().empty();
}
