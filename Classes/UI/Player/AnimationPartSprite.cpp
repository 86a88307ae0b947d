/*
 * Turns a part's sprite into a button whose looks are labelled frames of its nested player. The
 * touch path is selectedButton when the finger arrives, unselectedButton when it leaves and
 * activateButton for a completed tap; each holds a reference to the sprite while a callback runs,
 * because the callback may remove it. The part colour and opacity are just stored here and noted
 * as a change, and the owning player applies them when it renders.
 */
#include "UI/Player/AnimationPartSprite.h"

#include "Core/AudioManager.h"
#include "UI/Player/AnimationPlayer.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

#include <algorithm>

AnimationPartSprite* AnimationPartSprite::create()
{
    auto* sprite = new AnimationPartSprite();
    sprite->autorelease();
    return sprite;
}

AnimationPlayer* AnimationPartSprite::getPlayer() const { return dynamic_cast<AnimationPlayer*>(getInstancePlayer()); }

bool AnimationPartSprite::showLabel(const std::string& label)
{
    AnimationPlayer* player = getPlayer();
    if (!player)
        return false;
    // A missing label gives a negative frame; the current look then stays.
    int frame = player->getLabelToFrame(label);
    if (frame < 0)
        return false;
    player->setFrameNo(frame);
    return true;
}

void AnimationPartSprite::selectedButton()
{
    if (!buttonActionEnabled)
        return;
    buttonSelected = true;
    if (!getPlayer())
        return;
    showLabel("tap");
    // Copied: a callback that makes the button again (a piece's new look) replaces it while it runs.
    if (SpriteCallback select = onSelect) {
        engine::RefPtr<AnimationPartSprite> keep(this);
        select(this);
    }
}

void AnimationPartSprite::unselectedButton(AnimationPartSprite* next)
{
    if (!buttonActionEnabled)
        return;
    buttonSelected = false;
    if (!getPlayer())
        return;
    showLabel("normal");
    engine::RefPtr<AnimationPartSprite> keep(this);
    if (SpriteCallback unselect = onUnselect)
        unselect(next);
    // Runs after the callback, so a buttonActive it changed decides the look: "active" replaces
    // the "normal" shown above.
    setButtonActivate(buttonActive);
}

void AnimationPartSprite::setButtonActivate(bool active)
{
    buttonActive = active;
    showLabel(active ? "active" : "normal");
}

void AnimationPartSprite::activateButton()
{
    if (!buttonActionEnabled || !buttonEnabled || !onTap)
        return;
    engine::RefPtr<AnimationPartSprite> keep(this);
    SpriteCallback tap = onTap;
    // Cleared before the call, so the callback can set a new onTap that survives, and a second tap
    // finds nothing to run.
    if (oneShot)
        onTap = nullptr;
    tap(this);
    if (tapEventEnabled)
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("event_ButtonTapCallback");
    // Read after the callback, which may have given the part another nested player.
    AnimationPlayer* player = getPlayer();
    if (player && static_cast<int>(player->getButtonSe()) != 0)
        AudioManager::getInstance()->playSE(player->getButtonSe());
}

void AnimationPartSprite::endUnselectedButton()
{
    if (std::function<void()> end = onUnselectEnd) {
        engine::RefPtr<AnimationPartSprite> keep(this);
        end();
    }
}

void AnimationPartSprite::setEnabledButton(bool enabled)
{
    buttonEnabled = enabled;
    showLabel(enabled ? "normal" : "disable");
}

void AnimationPartSprite::setButtonFrame(int frame)
{
    if (AnimationPlayer* player = getPlayer())
        player->setFrameNo(frame);
}

void AnimationPartSprite::setButtonFrameWithLabelName(const std::string& label) { showLabel(label); }

void AnimationPartSprite::setPartColor(int r, int g, int b)
{
    // Kept as given; adjustPartState in AnimationPlayer clamps each channel to 0..255.
    partColorR = r;
    partColorG = g;
    partColorB = b;
    noteChange(); // the colour the player gives the part follows these
}

void AnimationPartSprite::setPartOpacity(int opacity)
{
    partOpacity = std::clamp(opacity, 0, 255);
    noteChange(); // the next frame applies it
}
