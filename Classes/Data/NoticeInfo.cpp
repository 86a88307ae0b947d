#include "Data/NoticeInfo.h"

#include "App/GameManager.h"
#include "Master/LoginBonusRewardMast.h"

NoticeInfo* NoticeInfo::getInstance()
{
    return GameManager::getInstance()->getNoticeInfo();
}

NoticeInfo::NoticeInfo() = default;
NoticeInfo::~NoticeInfo() = default;

void NoticeInfo::clearAllMaster()
{
    _loginBonusRewardRows.clear();
}

void NoticeInfo::AddLoginBonusRewardMastFromJson(const rapidjson::Value& masterData)
{
    LoginBonusRewardMast::make(
        masterData, [this](LoginBonusRewardMast* row) { _loginBonusRewardRows.add(row->loginBonusId, row); });
}

const NoticeInfo::LoginBonusRewardList* NoticeInfo::GetLoginBonusRewardMast(int loginBonusId) const
{
    return _loginBonusRewardRows.find(loginBonusId);
}
