#pragma once
// A text part's style read from the animation's user data at frame 0: font size,
// colours, shadow, outline, alignment and weight, so the style travels with the
// animation file. Main thread only.

#include "engine/Types.h"

#include <string>

namespace engine {
class Label;
}
class AnimationPlayer;

class SSFontData {
public:
    SSFontData() = default;
    virtual ~SSFontData() = default;
    SSFontData(const SSFontData&) = default;
    SSFontData& operator=(const SSFontData&) = default;

    /// Remembers player and part, and reads the part's user data at frame 0 when it has some; true when it did.
    bool initData(AnimationPlayer* player, const std::string& part);
    /// Remembers player and part, and takes the horizontal alignment from the part's pivot X at frame 0
    /// as an anchor (0.5 + pivot: at most 0 left, at least 1 right, else centre); true when the part exists.
    bool initPivotX(AnimationPlayer* player, const std::string& part);
    /// Writes the text with this style into the part; the label, or null without a player or part.
    engine::Label* setTTFText(const std::string& text);
    engine::Label* setTTFText(AnimationPlayer* player, const std::string& text);
    engine::Label* setTTFText(AnimationPlayer* player, const std::string& part, const std::string& text);
    /// "-" for a negative value, else the value in decimal.
    engine::Label* setActionVal(AnimationPlayer* player, int value);
    /// Back to the defaults.
    void clear();

    /// Parses a user-data text ("fontSize:24,fontColor:3,halign:left", ...) into the settings.
    void parseText(const std::string& text);

    bool cascadeOpacity = true;
    engine::Size dimensions;
    int fontSize = 0;
    engine::Color3B fontColor{0, 0, 0};
    int shadowSize = 0;
    engine::Color3B shadowColor{0, 0, 0};
    int outlineSize = 0;
    engine::Color3B outlineColor{0, 0, 0};
    int vAlign = 1; // 0 top, 1 centre, 2 bottom
    int hAlign = 1; // 0 left, 1 centre, 2 right
    bool italic = false;
    bool bold = false;
    AnimationPlayer* player = nullptr; // weak
    std::string partName;
    std::string labelName = "ttflabel";
};
