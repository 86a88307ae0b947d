/*
 * Shows one picture out of the texture cache under a node and reports once whether it came.
 * setPicture drops the old picture and listener, derives the texture key from the friend's URL and
 * asks for the image; either the lookup itself or a download event leads to finish, which builds
 * the node in showPicture and then runs the completion. The key, the listener and the completion
 * belong to the latest request, so a new setPicture call replaces them.
 */
#include "UI/PictureIconSprite.h"

#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/FriendData.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"

#include <cstdio>

PictureIconSprite* PictureIconSprite::create()
{
    auto* icon = new PictureIconSprite();
    if (!icon->init()) {
        delete icon;
        return nullptr;
    }
    icon->autorelease();
    return icon;
}

void PictureIconSprite::clearPicture()
{
    if (_shown) {
        _shown->removeFromParentAndCleanup(true);
        _shown = nullptr;
    }
    if (_listener) {
        _eventManager.removeListener(_listener);
        _listener = nullptr;
    }
}

void PictureIconSprite::setPicture(const FriendData* friendData, const Completion& completion)
{
    // Must come first: while _shown is set, showPicture returns without doing anything, and a
    // leftover listener would answer for the new key.
    clearPicture();
    _friend = friendData;
    _completion = completion;
    const std::string url = friendData ? friendData->getFacebookPictureUrl() : std::string();
    _textureKey = CommonUtil::createKey(url);
    _displaySize = DEFAULT_SIZE;
    // Registered before the lookup, since the answer for a cached picture can arrive as an event
    // while getExternalImage is still running.
    _listener = _eventManager.addListener(
        EventManager::EVENT_EXTERNAL_IMAGE_DOWNLOADED, [this](engine::EventCustom* e) {
            if (_textureKey.empty())
                return;
            const auto* value = static_cast<const engine::Value*>(e->getUserData());
            const bool success = value && value->asBool();
            // The event names no picture: a success while this one is still missing is another icon's.
            if (success && !engine::TextureCache::getInstance()->getTextureForKey(_textureKey))
                return;
            finish(success);
        });
    if (ResourcesManager::getInstance()->getExternalImage(url, false))
        finish(true);
}

void PictureIconSprite::finish(bool success)
{
    if (_listener) {
        _eventManager.removeListener(_listener);
        _listener = nullptr;
    }
    // The cached answer is also posted as an event before the lookup returns: one completion only.
    if (!_completion)
        return;
    showPicture();
    // Moved out before the call, so a completion that calls setPicture again stores its own
    // without this call clearing it afterwards.
    Completion completion = std::move(_completion);
    _completion = nullptr;
    completion(success);
}

void PictureIconSprite::showPicture()
{
    if (_shown)
        return;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(_textureKey);
    if (!texture)
        return;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (!sprite)
        return;
    const engine::Size size = texture->getContentSize();
    if (_displaySize > 0) {
        // Each axis is scaled on its own: a 256x128 texture at size 128 gets 0.5 and 1.0 and fills
        // a square. A texture with a zero side is not scaled, which avoids dividing by zero.
        if (size.width > 0 && size.height > 0)
            sprite->setScale(static_cast<float>(_displaySize) / size.width,
                             static_cast<float>(_displaySize) / size.height);
        _shown = sprite;
        addChild(sprite);
        return;
    }
    // setPicture sets the size to 128, so this branch needs setDisplaySize(0) before the picture
    // arrives.
    const engine::Size picture = ResourcesManager::PICTURE_SIZE;
    if (size.width > 0 && size.height > 0)
        sprite->setScale(picture.width / size.width, picture.height / size.height);
    AnimationResourceManager::getInstance()->addData("ui/ui_community.ssbp");
    engine::ClippingNode* clip = engine::ClippingNode::create();
    if (engine::Sprite* stencil =
            AnimationPlayer::createSprite("ui_community", "ui_community", "ui_base_prof_line_icon"))
        clip->setStencil(stencil);
    clip->setPosition(22, 22);
    clip->setAlphaThreshold(0.0f);
    clip->setInverted(false);
    clip->addChild(sprite);
    _shown = clip;
    addChild(clip);
}

void PictureIconSprite::setAnchorPoint(const engine::Vec2& anchor)
{
    engine::Node::setAnchorPoint(anchor);
    if (_shown)
        _shown->setAnchorPoint(anchor);
}

engine::Sprite* PictureIconSprite::createProfilePictureSprite(int iconId, int kind)
{
    const char* format = nullptr;
    switch (kind) {
    case 0:
        format = "ui_usericon_d%02d.png";
        break;
    case 1:
        format = "ui_usericon_%04d.png";
        break;
    case 3:
        format = "ui_usericon_npc%03d.png";
        break;
    default:
        return engine::Sprite::create();
    }
    char name[64];
    // Kind 0 with id 7 gives ui_usericon_d07.png; 64 bytes hold the longest format even with an
    // eleven-character int.
    std::snprintf(name, sizeof name, format, iconId);
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        return engine::Sprite::createWithSpriteFrame(frame);
    return engine::Sprite::create();
}
