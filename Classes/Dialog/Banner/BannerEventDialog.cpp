#include "Dialog/Banner/BannerEventDialog.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

BannerEventDialog* BannerEventDialog::createWithEventId(const std::string& eventId, const std::string& pictureKey)
{
    auto* dialog = new BannerEventDialog();
    if (!dialog->initWithEventId(eventId, pictureKey)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool BannerEventDialog::initWithEventId(const std::string& eventId)
{
    return initWithEventId(eventId, "");
}

bool BannerEventDialog::initWithEventId(const std::string& eventId, const std::string& pictureKey)
{
    _eventId = eventId;
    _pictureKey = pictureKey;
    return NoTutorialBaseDialog::init();
}

std::string BannerEventDialog::getFrameName() const
{
    return "ui_" + (_pictureKey.empty() ? _eventId : _pictureKey) + "_tuto.png";
}

void BannerEventDialog::onEnter()
{
    // The page replaces the base's step on entering.
    NoTutorialBaseDialog::onEnter();
    if (_eventPageBuilt)
        return;
    _eventPageBuilt = true;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(getFrameName()))
        initScrollView(engine::Sprite::createWithSpriteFrame(frame));
}

void BannerEventDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
}
