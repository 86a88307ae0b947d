#include "Dialog/Banner/BannerBaseDialog.h"

#include "UI/Player/AnimationPlayer.h"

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
