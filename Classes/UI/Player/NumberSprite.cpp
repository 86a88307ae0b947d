/*
 * Draws a number as a row of sprites, one per digit or sign, laid out from right to left. The
 * setters fill a Layout whose x moves left and whose tag counts up with each image, while _width
 * gathers the total. Sprites are kept under their tags and reused by the next number; finish hides
 * those left over. The row hangs under _inner, which applyAlignment shifts as a whole.
 */
#include "UI/Player/NumberSprite.h"

#include "UI/Player/AnimationPlayer.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Cell names are a prefix plus a digit or sign name: digit 7 of type 0 is "ui_num_b_7" with
// "ui_num_w_7" over it. The advances are the room each image takes in the row, whatever its real
// size.
struct TypeRow {
    const char* back;
    const char* front;
    float labelSize;
    float digitAdvance;
    int digitHeight;
    float colonAdvance;
    float commaAdvance;
    engine::Vec2 commaOffset;
};

// Indexed by _type, so the order of the rows matters to callers.
const TypeRow TYPES[] = {
    {"ui_num_b_", "ui_num_w_", 56, 52, 72, 52, 16, engine::Vec2(30.0f, -4.0f)},
    {"ui_num_b2_", "ui_num_w_", 56, 52, 72, 52, 16, engine::Vec2(30.0f, -4.0f)},
    {"ui_num_b2_", "ui_num_w_", 56, 48, 72, 52, 24, engine::Vec2(24.0f, -2.0f)},
};
static_assert(sizeof TYPES / sizeof TYPES[0] == NumberSprite::TYPE_COUNT, "one row per number type");

enum Sign { COLON, COMMA, DOT, MINUS, MULT, PERCENT, PLUS, SEC, SLASH };
// Same order as Sign, and spelled as in the cell names, so the odd spellings must stay. SLASH has
// to remain the last sign, because the check below counts by it.
const char* const SIGN_NAMES[] = {"coron", "comma", "dot", "mins", "mult", "perc", "plus", "sec", "slash"};
static_assert(sizeof SIGN_NAMES / sizeof SIGN_NAMES[0] == SLASH + 1, "one image name per sign");

const char* const DATA_KEY = "ui_menu_main";
const char* const CELL_MAP = "ui_num";

} // namespace

NumberSprite* NumberSprite::create()
{
    auto* sprite = new NumberSprite();
    if (!sprite->initNumber()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool NumberSprite::initNumber()
{
    _inner = engine::Node::create();
    _inner->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    addChild(_inner);
    _height = TYPES[0].digitHeight;
    scheduleUpdate();
    return true;
}

void NumberSprite::update(float)
{
    // Follow the parent's opacity, which a part animates.
    engine::Node* parent = getParent();
    // The qualified call enables cading on this node only; the override below would also walk
    // through _inner and its children on each change.
    if (parent && parent->getOpacity() != getOpacity()) {
        Node::setCascadeOpacityEnabled(true);
        setOpacity(parent->getOpacity());
    }
}

int NumberSprite::getNumberWidth(int type)
{
    // A type outside the table falls back to row 0, so 2 gives 48 and 9 gives 52.
    return static_cast<int>(TYPES[type >= 0 && type < TYPE_COUNT ? type : 0].digitAdvance);
}

void NumberSprite::setDecimal(bool on)
{
    _decimal = on;
    if (on)
        _decimalType = 0;
}

void NumberSprite::setDecimalWithNumType(int type)
{
    _decimal = true;
    _decimalType = type;
}

void NumberSprite::setCascadeOpacityEnabled(bool on)
{
    // Opacity reaches the images through this node and _inner, so each link needs the flag.
    // Sprites created later turn it on themselves in placeImage. _inner must exist, so this can't
    // be called before initNumber.
    Node::setCascadeOpacityEnabled(on);
    _inner->setCascadeOpacityEnabled(on);
    for (engine::Node* child : _inner->getChildren())
        child->setCascadeOpacityEnabled(on);
}

void NumberSprite::placeImage(Layout& layout, const std::string& back, const std::string& front, float advance,
                              const engine::Vec2& offset)
{
    // The tag is the image's place counted from the right, so the rightmost sprite is reused for
    // whatever comes rightmost next time.
    auto* sprite = dynamic_cast<engine::Sprite*>(_inner->getChildByTag(layout.tag));
    if (!sprite) {
        sprite = engine::Sprite::create();
        sprite->setTag(layout.tag);
        sprite->setCascadeOpacityEnabled(true);
        _inner->addChild(sprite);
    }
    // A missing cell leaves the sprite's image as it was.
    if (AnimationPlayer::initSpriteWithCell(sprite, DATA_KEY, CELL_MAP, back))
        sprite->setName(back);
    auto* overlay = dynamic_cast<engine::Sprite*>(sprite->getChildByName("frontSprite"));
    if (!front.empty()) {
        if (!overlay) {
            overlay = engine::Sprite::create();
            overlay->setName("frontSprite");
            // Anchored at its lower left corner and left at the sprite's origin, so the front
            // image lies over the back one and moves with it.
            overlay->setAnchorPoint(engine::Vec2(0, 0));
            sprite->addChild(overlay);
        }
        AnimationPlayer::initSpriteWithCell(overlay, DATA_KEY, CELL_MAP, front);
        overlay->setVisible(true);
    } else if (overlay) {
        overlay->setVisible(false);
    }
    // The anchor is the lower right corner, so layout.x is the right edge of the image. The offset
    // shifts only this image, not those after it.
    sprite->setAnchorPoint(engine::Vec2(1.0f, 0));
    sprite->setPosition(layout.x + offset.x, offset.y);
    sprite->setColor(_color);
    sprite->setVisible(true);
    layout.x -= advance;
    _width += static_cast<int>(advance);
    ++layout.tag;
}

void NumberSprite::placeDigit(Layout& layout, int digit)
{
    const TypeRow& row = TYPES[_type];
    placeImage(layout, row.back + std::to_string(digit), row.front + std::to_string(digit), row.digitAdvance,
               engine::Vec2(0, 0));
}

void NumberSprite::placeSign(Layout& layout, int sign)
{
    const TypeRow& row = TYPES[_type];
    const std::string name = SIGN_NAMES[sign];
    float advance = 0;
    engine::Vec2 offset(0, 0);
    if (sign == COLON) {
        advance = row.colonAdvance;
    } else if (sign == COMMA) {
        advance = row.commaAdvance;
        // The comma takes little room and is drawn further right, near the digit before it in
        // placing order. In type 0 it takes 16 and is shifted by 30.
        offset = row.commaOffset;
    } else if (auto ref = AnimationPlayer::getCellRef(DATA_KEY, CELL_MAP, row.back + name)) {
        // Other signs take the room of their own image, so they never cover a digit.
        advance = ref->rect.size.width;
    }
    placeImage(layout, row.back + name, row.front + name, advance, offset);
}

void NumberSprite::placeDigits(Layout& layout, long long magnitude, int minDigits, bool thousands)
{
    int placed = 0;
    // Places the lowest digit first. The loop body runs at least once, so 0 shows one digit, and
    // minDigits pads with zeros: 7 with 3 gives 007.
    do {
        placeDigit(layout, static_cast<int>(magnitude % 10));
        magnitude /= 10;
        ++placed;
        // A comma is placed only if another digit follows, so 123 has none. 1234 in type 0 places
        // 4, 3, 2, a comma and 1, for a width of 4 * 52 + 16 = 224.
        bool more = magnitude > 0 || placed < minDigits;
        if (thousands && more && placed % 3 == 0)
            placeSign(layout, COMMA);
    } while (magnitude > 0 || placed < minDigits);
}

void NumberSprite::finish(const Layout& layout)
{
    int count = layout.tag - FIRST_SPRITE_TAG;
    if (count != _shownCount) {
        _shownCount = count;
        applyAlignment();
    }
    // Tags from layout.tag up were not used this time. Going from 100 to 7 leaves one sprite in
    // use and hides the other two.
    for (engine::Node* child : _inner->getChildren())
        if (child->getTag() >= layout.tag)
            child->setVisible(false);
}

void NumberSprite::setNumber(int value, int decimal, const std::string& text, const engine::Color3B& color)
{
    _number = value;
    _color = color;
    _width = 0;
    _height = TYPES[_type].digitHeight;
    const TypeRow& row = TYPES[_type];
    // Everything below is placed from right to left, so the order of these blocks is the reverse
    // of how the number reads: trailing signs, text, fraction, whole digits, then leading signs.
    Layout layout;
    if (_flags & FLAG_PERCENT)
        placeSign(layout, PERCENT);
    if (_flags & FLAG_SEC)
        placeSign(layout, SEC);
    auto* label = dynamic_cast<engine::Label*>(_inner->getChildByTag(TEXT_TAG));
    if (!text.empty()) {
        if (!label) {
            // The label is created when a text is first given and kept for later ones. It has its
            // own tag and doesn't advance layout.tag, but its width counts in the row.
            label = engine::Label::createWithTTF(text, AnimationPlayer::getLanguageFont(), row.labelSize);
            label->setTag(TEXT_TAG);
            label->setAnchorPoint(engine::Vec2(1.0f, 0));
            label->setAlignment(engine::TextHAlignment::RIGHT, engine::TextVAlignment::BOTTOM);
            _inner->addChild(label);
        }
        label->setString(text);
        label->setTextColor(engine::Color4B(color, 255));
        label->setPosition(layout.x, 0);
        label->setVisible(true);
        layout.x -= label->getContentSize().width;
        _width += static_cast<int>(label->getContentSize().width);
    } else if (label) {
        label->setVisible(false);
    }
    if (_decimal) {
        // decimal is in thousandths and is cut to two digits, not rounded. A value of 3 with
        // decimal 57 gives 5, placed as 5, 0 and the dot, which reads 3.05.
        int hundredths = std::abs(decimal / 10);
        placeDigit(layout, hundredths % 10);
        placeDigit(layout, (hundredths / 10) % 10);
        placeSign(layout, DOT);
    }
    if (_flags & FLAG_COLON)
        placeSign(layout, COLON);
    if (_flags & FLAG_COMMA)
        placeSign(layout, COMMA);
    // Widened before taking the absolute value, because the lowest int has no positive counterpart
    // in int.
    placeDigits(layout, std::llabs(static_cast<long long>(value)), _minDigits, (_flags & FLAG_THOUSANDS) != 0);
    if (value < 0 || (_flags & FLAG_MINUS))
        placeSign(layout, MINUS);
    if (_flags & FLAG_PLUS)
        placeSign(layout, PLUS);
    if (_flags & FLAG_MULT)
        placeSign(layout, MULT);
    if (_flags & FLAG_SLASH)
        placeSign(layout, SLASH);
    finish(layout);
}

void NumberSprite::setNumberDenom(int value, int denominator, const engine::Color3B& color)
{
    // Stays off afterwards, so a later setNumber shows no fraction until it is turned on again.
    _decimal = false;
    _number = value;
    _color = color;
    _width = 0;
    _height = TYPES[_type].digitHeight;
    Layout layout;
    // The denominator goes first because the row grows leftwards: 3 and 10 place 0, 1, the slash
    // and 3, which reads 3/10. Flags and minimum digits are not applied here.
    placeDigits(layout, std::llabs(static_cast<long long>(denominator)), 0, false);
    if (denominator < 0)
        placeSign(layout, MINUS);
    placeSign(layout, SLASH);
    placeDigits(layout, std::llabs(static_cast<long long>(value)), 0, false);
    if (value < 0)
        placeSign(layout, MINUS);
    if (auto* label = _inner->getChildByTag(TEXT_TAG))
        label->setVisible(false);
    finish(layout);
}

void NumberSprite::setMillisec(int milliseconds)
{
    // No colour is taken, so the images keep the one set by the last setNumber or setNumberDenom.
    _number = milliseconds;
    _width = 0;
    _height = TYPES[_type].digitHeight;
    Layout layout;
    if (_flags & FLAG_SEC)
        placeSign(layout, SEC);
    long long ms = std::llabs(static_cast<long long>(milliseconds));
    // Hundredths of a second: 1050 ms is 1.05, never 1.50, so a fraction below 100 ms is divided too.
    int shown = static_cast<int>(ms % 1000) / 10;
    // 61070 ms leaves 70, shown as 7: the digits 7 and 0, the dot and then 61 read 61.07. Anything
    // below a hundredth is dropped.
    placeDigit(layout, shown % 10);
    placeDigit(layout, (shown / 10) % 10);
    placeSign(layout, DOT);
    placeDigits(layout, ms / 1000, 0, false);
    if (auto* label = _inner->getChildByTag(TEXT_TAG))
        label->setVisible(false);
    finish(layout);
}

void NumberSprite::setAlignment(int hAlign, int vAlign)
{
    if (hAlign == _hAlign && vAlign == _vAlign)
        return;
    _hAlign = hAlign;
    _vAlign = vAlign;
    applyAlignment();
}

void NumberSprite::applyAlignment()
{
    // The row runs leftwards and stands on its bottom edge, so _inner moves right and down to make
    // up for it. A width of 224 gives x 224, 112 or 0 for hAlign 0, 1 or other; a height of 72
    // gives y -72, -36 or 0 for vAlign.
    float x = _hAlign == 0 ? static_cast<float>(_width) : _hAlign == 1 ? _width / 2.0f : 0.0f;
    float y = _vAlign == 0 ? -static_cast<float>(_height) : _vAlign == 1 ? -_height / 2.0f : 0.0f;
    _inner->setPosition(x, y);
}

std::string NumberSprite::describe() const
{
    // Visible sprites by x, left to right.
    std::vector<std::pair<float, std::string>> shown;
    for (engine::Node* child : _inner->getChildren())
        if (child->isVisible() && child->getTag() >= FIRST_SPRITE_TAG)
            shown.emplace_back(child->getPositionX(), child->getName());
    // Sprites were added from right to left, so they are sorted back into reading order. 12 in
    // type 0 gives "ui_num_b_1 ui_num_b_2".
    std::sort(shown.begin(), shown.end());
    std::string text;
    for (const auto& s : shown)
        text += (text.empty() ? "" : " ") + s.second;
    return text;
}
