/*
 * Collects a text style from a part's user data and puts it on the label that the animation player
 * makes for that part. initData starts from the defaults and lets parseText fill in the settings,
 * while initPivotX replaces just the horizontal alignment. Since initData clears the other
 * settings once it finds entries, initPivotX and direct changes to fields belong after it. The
 * setTTFText overloads and setActionVal all end in the one that takes a player and a part, where
 * the style is applied.
 */
#include "UI/Player/SSFontData.h"

#include "UI/Player/AnimationPlayer.h"
#include "UI/UIManager.h"
#include "engine/Label.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace {

// The text after the ':' that follows the key; false when there is none.
bool valueAfter(const std::string& piece, const std::string& key, std::string& value)
{
    // The key may stand anywhere in the piece, and the value runs from the first ':' behind it to
    // the end, so " fontSize : 24 " gives "24".
    size_t at = piece.find(key);
    if (at == std::string::npos)
        return false;
    size_t colon = piece.find(':', at + key.size());
    if (colon == std::string::npos)
        return false;
    value = piece.substr(colon + 1);
    // With a blank value the first erase empties the string; in the second, npos + 1 wraps to 0,
    // which is still a valid position.
    value.erase(0, value.find_first_not_of(" \t"));
    value.erase(value.find_last_not_of(" \t") + 1);
    return true;
}

bool intAfter(const std::string& piece, const std::string& key, int& out)
{
    std::string value;
    if (!valueAfter(piece, key, value) || value.empty())
        return false;
    // strtol sets errno on overflow but does not reset it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    long parsed = std::strtol(value.c_str(), &end, 10);
    // Rejects a value without leading digits or outside the int range. Text behind the digits is
    // ignored: "24px" reads as 24. The INT_MIN and INT_MAX tests matter where long is wider than
    // int.
    if (end == value.c_str() || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    out = static_cast<int>(parsed);
    return true;
}

} // namespace

// Also resets player, partName and labelName, so a caller that needs them must keep them aside, as
// initData does.
void SSFontData::clear() { *this = SSFontData(); }

// Changes just the settings whose keys it finds and can read, so several texts add up and a later
// one wins over an earlier one.
void SSFontData::parseText(const std::string& text)
{
    std::stringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, ',')) {
        // Line breaks go first because valueAfter trims only spaces and tabs: "left\n" would not
        // equal "left" below.
        piece.erase(std::remove(piece.begin(), piece.end(), '\n'), piece.end());
        piece.erase(std::remove(piece.begin(), piece.end(), '\r'), piece.end());
        int number = 0;
        std::string word;
        if (piece.find("fontSize") != std::string::npos) {
            if (intAfter(piece, "fontSize", number))
                fontSize = number;
        } else if (piece.find("fontColor") != std::string::npos) {
            if (intAfter(piece, "fontColor", number))
                fontColor = UIManager::getColor(number);
        } else if (piece.find("shadowSize") != std::string::npos) {
            if (intAfter(piece, "shadowSize", number))
                shadowSize = number;
        } else if (piece.find("shadowColor") != std::string::npos) {
            if (intAfter(piece, "shadowColor", number))
                shadowColor = UIManager::getColor(number);
        } else if (piece.find("outlineSize") != std::string::npos) {
            if (intAfter(piece, "outlineSize", number))
                outlineSize = number;
        } else if (piece.find("outlineColor") != std::string::npos) {
            if (intAfter(piece, "outlineColor", number))
                outlineColor = UIManager::getColor(number);
        } else if (piece.find("valign") != std::string::npos) {
            // The comparison is exact, and an unknown word leaves the alignment as it was.
            if (valueAfter(piece, "valign", word))
                vAlign = word == "top" ? 0 : word == "center" ? 1 : word == "bottom" ? 2 : vAlign;
        } else if (piece.find("halign") != std::string::npos) {
            if (valueAfter(piece, "halign", word))
                hAlign = word == "left" ? 0 : word == "center" ? 1 : word == "right" ? 2 : hAlign;
        } else if (piece.find("italic") != std::string::npos) {
            // The bare word is enough here, as for bold; no value is read.
            italic = true;
        } else if (piece.find("bold") != std::string::npos) {
            bold = true;
        }
    }
}

bool SSFontData::initData(AnimationPlayer* target, const std::string& part)
{
    player = target;
    partName = part;
    if (!target)
        return false;
    std::vector<const ss::UserData*> entries = target->getPartUserData(part, 0);
    if (entries.empty())
        return false;
    // clear() wipes these two as well. They are copied before it runs, which also covers a caller
    // that passes this object's own partName as the part.
    AnimationPlayer* keepPlayer = player;
    std::string keepPart = partName;
    clear();
    player = keepPlayer;
    partName = keepPart;
    for (const ss::UserData* entry : entries) {
        // The two flags are tested separately, so one entry may bring both a text and a rect; with
        // several rects the last one stays.
        if (entry->flags & ss::UserData::FLAG_STRING)
            parseText(entry->str);
        if (entry->flags & ss::UserData::FLAG_RECT) {
            // Two ints may differ by up to 2^32 - 1, past the int range: the sides are taken in 64 bits.
            const int* r = entry->rect;
            // The height is the second value minus the fourth: {-50, 20, 50, -20} gives 100 by 40.
            dimensions = engine::Size(static_cast<float>(int64_t{r[2]} - r[0]),
                                      static_cast<float>(int64_t{r[1]} - r[3]));
        }
    }
    return true;
}

// The player and part are remembered even when the part is not found; hAlign then keeps its value.
bool SSFontData::initPivotX(AnimationPlayer* target, const std::string& part)
{
    player = target;
    partName = part;
    ss::PartState state;
    if (!target || !target->getPartState(state, part, 0))
        return false;
    // Pivots are kept around the part's centre (-0.5..0.5); the alignment follows the edge the text
    // hangs from, so it is read on the anchor scale: 0 the left edge, 1 the right.
    const float anchorX = 0.5f + state.pivotX;
    hAlign = anchorX <= 0 ? 0 : anchorX >= 1 ? 2 : 1;
    return true;
}

engine::Label* SSFontData::setTTFText(const std::string& text) { return setTTFText(player, partName, text); }

engine::Label* SSFontData::setTTFText(AnimationPlayer* target, const std::string& text)
{
    return setTTFText(target, partName, text);
}

engine::Label* SSFontData::setTTFText(AnimationPlayer* target, const std::string& part, const std::string& text)
{
    if (!target)
        return nullptr;
    engine::Label* label = target->setTTFText(part, text, AnimationPlayer::getLanguageFont(),
                                              static_cast<float>(fontSize), fontColor, hAlign, vAlign, labelName);
    if (!label)
        return nullptr;
    label->setCascadeOpacityEnabled(cascadeOpacity);
    // Both sides at 0 is the default and leaves the label's own dimensions alone; one side other
    // than 0 is enough to set them.
    if (dimensions.width != 0 || dimensions.height != 0)
        label->setDimensions(dimensions.width, dimensions.height);
    // The offset is the size along x and its negative along y: a size of 3 gives (3, -3).
    if (shadowSize > 0)
        label->enableShadow(engine::Color4B(shadowColor, 255),
                            engine::Size(static_cast<float>(shadowSize), static_cast<float>(-shadowSize)), 0);
    if (outlineSize > 0)
        label->enableOutline(engine::Color4B(outlineColor, 255), outlineSize);
    if (italic)
        label->enableItalics();
    if (bold)
        label->enableBold();
    return label;
}

engine::Label* SSFontData::setActionVal(AnimationPlayer* target, int value)
{
    return setTTFText(target, value < 0 ? std::string("-") : std::to_string(value));
}
