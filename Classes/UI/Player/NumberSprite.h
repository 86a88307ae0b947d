#pragma once
// A row of digit and sign sprites laid out right to left from cells of the cell
// map "ui_num" of the file "ui_menu_main", with a back image per digit and a
// front image over it. Main thread only.

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Types.h"

#include <string>

class NumberSprite : public engine::Node {
public:
    /// Rows of the type table: prefixes, label size and advances.
    enum TYPE { TYPE_0 = 0, TYPE_1 = 1, TYPE_2 = 2 };
    static constexpr int TYPE_COUNT = 3;

    /// Flag bits of the number's signs.
    enum : unsigned {
        FLAG_COLON = 0x1,
        FLAG_COMMA = 0x2,
        FLAG_MINUS = 0x8,
        FLAG_MULT = 0x10,
        FLAG_PERCENT = 0x20,
        FLAG_PLUS = 0x40,
        FLAG_SEC = 0x80,
        FLAG_SLASH = 0x100,
        FLAG_THOUSANDS = 0x200,
    };
    /// Tag of the text label; digit and sign sprites take 2 + their position from the right.
    static constexpr int TEXT_TAG = 1;
    static constexpr int FIRST_SPRITE_TAG = 2;

    static NumberSprite* create();

    /// Lays out value (with two decimals of decimal / 10 in decimal mode) and a text, in a colour.
    void setNumber(int value, int decimal, const std::string& text, const engine::Color3B& color);
    /// value, slash, denominator.
    void setNumberDenom(int value, int denominator, const engine::Color3B& color);
    /// Seconds with two decimal digits (the seconds sign with FLAG_SEC).
    void setMillisec(int milliseconds);
    /// Decimal mode on selects decimal type 0.
    void setDecimal(bool on);
    void setDecimalWithNumType(int type);
    /// Horizontal 0 left, 1 centre, 2 right; vertical 0 top, 1 centre, 2 bottom. Re-aligns only on change.
    void setAlignment(int hAlign, int vAlign);
    /// The digit advance of a type, in points.
    [[nodiscard]] static int getNumberWidth(int type);
    /// Also for the inner node and all digit sprites.
    void setCascadeOpacityEnabled(bool on);

    void setType(int type) { _type = type >= 0 && type < TYPE_COUNT ? type : 0; }
    [[nodiscard]] int getType() const { return _type; }
    void setFlags(unsigned flags) { _flags = flags; }
    [[nodiscard]] unsigned getFlags() const { return _flags; }
    void setMinDigits(int digits) { _minDigits = digits; }
    [[nodiscard]] bool isDecimal() const { return _decimal; }
    [[nodiscard]] int getNumberWidthShown() const { return _width; }
    [[nodiscard]] int getNumberHeight() const { return _height; }
    [[nodiscard]] int getNumber() const { return _number; }
    /// The node holding the digit and sign sprites.
    [[nodiscard]] engine::Node* getInner() const { return _inner; }
    /// The cell names shown, left to right (for checks and logs).
    [[nodiscard]] std::string describe() const;

    void update(float dt) override;

protected:
    NumberSprite() = default;
    bool initNumber();

private:
    struct Layout {
        float x = 0;
        int tag = FIRST_SPRITE_TAG;
    };
    void placeDigit(Layout& layout, int digit);
    void placeSign(Layout& layout, int sign);
    void placeImage(Layout& layout, const std::string& back, const std::string& front, float advance,
                    const engine::Vec2& offset);
    void placeDigits(Layout& layout, long long magnitude, int minDigits, bool thousands);
    void finish(const Layout& layout);
    void applyAlignment();

    engine::Node* _inner = nullptr;
    int _type = 0;
    unsigned _flags = 0;
    int _minDigits = 0;
    bool _decimal = false;
    int _decimalType = 0;
    int _width = 0;
    int _height = 0;
    int _hAlign = 2;
    int _vAlign = 2;
    int _shownCount = -1;
    int _number = 0;
    engine::Color3B _color;
};
