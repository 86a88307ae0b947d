#pragma once
// The sprite of one part of an AnimationPlayer, with what makes a part a button:
// looks through its nested player's labels, tap and select callbacks, and the
// part colour. Main thread only.

#include "engine/Event.h"
#include "engine/anim/CustomSprite.h"

#include <functional>
#include <string>

class AnimationPlayer;

class AnimationPartSprite : public ss::CustomSprite {
public:
    using SpriteCallback = std::function<void(AnimationPartSprite*)>;
    using TouchCallback = std::function<void(engine::Touch*, engine::Event*)>;

    static AnimationPartSprite* create();

    /// The nested player as the game's player, or null.
    [[nodiscard]] AnimationPlayer* getPlayer() const;

    /// Finger came onto the button: look "tap", then onSelect.
    void selectedButton();
    /// Finger left or lifted: look "normal", onUnselect(next), then the resting look.
    void unselectedButton(AnimationPartSprite* next);
    /// A completed tap: onTap, the tap event and the button sound.
    void activateButton();
    /// Runs onUnselectEnd.
    void endUnselectedButton();
    /// Resting look "active" (true) or "normal".
    void setButtonActivate(bool active);
    /// Sets buttonEnabled; the look becomes "normal" or "disable".
    void setEnabledButton(bool enabled);
    [[nodiscard]] bool isEnabledButton() const { return buttonEnabled; }
    /// Shows a frame of the nested player.
    void setButtonFrame(int frame);
    /// Shows the frame of a label of the nested player; ignored when the label is missing.
    void setButtonFrameWithLabelName(const std::string& label);

    /// Part colour (0..255 per channel) multiplied into the frame's colour.
    void setPartColor(int r, int g, int b);
    /// Part opacity (0..255) multiplied into the frame's opacity, so a part dimmed by the game stays dimmed
    /// while its animation plays.
    void setPartOpacity(int opacity);

    SpriteCallback onTap;
    SpriteCallback onSelect;
    SpriteCallback onUnselect; // receives the sprite now under the finger, or null
    std::function<void()> onUnselectEnd;
    TouchCallback onTouchBegan;
    TouchCallback onTouchMoved;
    TouchCallback onTouchEnded;
    bool oneShot = false;
    bool buttonSelected = false;
    bool buttonEnabled = true;
    bool buttonActive = false;
    bool tapEventEnabled = false;
    bool buttonActionEnabled = true;
    int partColorR = 255;
    int partColorG = 255;
    int partColorB = 255;
    int partOpacity = 255;

protected:
    AnimationPartSprite() = default;

private:
    // Shows a label of the nested player when it exists; false when it does not.
    bool showLabel(const std::string& label);
};
