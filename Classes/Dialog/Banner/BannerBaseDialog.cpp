#include "Dialog/Banner/BannerBaseDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/UserDefault.h"

#include <cstdlib>

std::string BannerBaseDialog::createKey(const std::string& url, int id)
{
    return CommonUtil::createKey(url) + std::to_string(id);
}

bool BannerBaseDialog::isNotDisplay(const std::string& url, int id)
{
    const std::string mark = engine::UserDefault::getInstance()->getStringForKey(createKey(url, id).c_str(), "0");
    return GameManager::getInstance()->getRealCurrentTimeInMillisec() / 1000 < std::strtoll(mark.c_str(), nullptr, 10);
}

bool BannerBaseDialog::init()
{
    return initWithUrl("", 0);
}

bool BannerBaseDialog::initWithUrl(const std::string& url, int id)
{
    if (!NoTutorialBaseDialog::init())
        return false;
    _url = url;
    _id = id;
    return true;
}

void BannerBaseDialog::onEnter()
{
    NoTutorialBaseDialog::onEnter();
    if (_url.empty())
        initIndexView();
}

void BannerBaseDialog::initPageView()
{
    if (_pagePlayer || _url.empty())
        return;
    _pagePlayer = AnimationPlayer::create(_pageDataKey.empty() ? _dataKey : _pageDataKey);
    if (!_pagePlayer)
        return;
    _pagePlayer->setCascadeOpacityEnabled(true);
    _pagePlayer->ss::Player::play(_url, 1);
    AnimationPlayer* layout = _mainPlayer && !getLayoutName().empty() ? _mainPlayer->playerOfPart(getLayoutName())
                                                                       : nullptr;
    if (layout && layout->spriteOfPart("anc_list_item"))
        layout->addChildNode("anc_list_item", _pagePlayer, 0);
    else
        addChild(_pagePlayer);
}
