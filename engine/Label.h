#pragma once
// A text node. Nothing is rasterised; what matters here is the measured
// layout: lines, wrapping and the content size, from FreeType when the font
// file exists (or, while it is absent, its stand-in faces) and from
// FontMetrics' fixed metric otherwise.
//
// Wrapping: at the dimensions' width when set, else at the max line width
// when set; lines break after spaces, anywhere between East Asian wide
// characters, and inside a word only when it alone is too wide.
// Content size: the dimensions where set, else the text's extent.
// Shadow, outline, bold and italics are remembered and do not change the size.

#include "engine/Node.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.0f;
    TTFConfig() = default;
    TTFConfig(std::string path, float size) : fontFilePath(std::move(path)), fontSize(size) {}
};

class Label : public Node {
public:
    enum class Overflow {
        NONE,          // the text's own size (wrapped at the width when one is set)
        CLAMP,         // the dimensions; lines below the bottom are cut
        SHRINK,        // the dimensions; the font size drops until the text fits
        RESIZE_HEIGHT, // the dimensions' width; the height follows the text
    };

    /// A label of a font file (resolved through FileUtils) at a size in points.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    /// A label of a system font; no system font exists here, so it measures with the fixed metric.
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* create();

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return _text; }
    /// Number of code points in the text.
    [[nodiscard]] int getStringLength() const;

    void setTTFConfig(const TTFConfig& config);
    [[nodiscard]] const TTFConfig& getTTFConfig() const { return _ttf; }
    /// The font size in points (the TTF size for TTF labels).
    void setSystemFontSize(float size);
    [[nodiscard]] float getSystemFontSize() const { return _ttf.fontSize; }
    void setSystemFontName(const std::string& name);
    [[nodiscard]] const std::string& getSystemFontName() const { return _systemFontName; }
    /// The size used after shrinking (equal to the font size unless SHRINK reduced it).
    [[nodiscard]] float getRenderingFontSize() const { return _renderingFontSize; }

    void setTextColor(const Color4B& color) { _textColor = color; }
    [[nodiscard]] const Color4B& getTextColor() const { return _textColor; }
    /// Colours one letter (its code-point index in the text); a new text clears every letter colour.
    void setLetterColor(int index, const Color3B& color);
    /// The letter's own colour, else the text colour (also for an index outside the text).
    [[nodiscard]] Color3B getLetterColor(int index) const;
    /// Shows or hides one letter (its code-point index); a new text shows every letter again.
    void setLetterVisible(int index, bool visible);
    /// Whether the letter shows (false for an index outside the text).
    [[nodiscard]] bool isLetterVisible(int index) const;
    /// How many letters show.
    [[nodiscard]] int getVisibleLetterCount() const;

    /// The box of the text in points; 0 leaves that side to the text.
    void setDimensions(float width, float height);
    [[nodiscard]] Size getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setHeight(float height) { setDimensions(_dimensions.width, height); }
    /// Wrap width in points when no dimensions width is set (0: no wrap).
    void setMaxLineWidth(float width);
    [[nodiscard]] float getMaxLineWidth() const { return _maxLineWidth; }
    /// Break long words anywhere (for texts without spaces).
    void setLineBreakWithoutSpace(bool breakWithoutSpace);

    void setAlignment(TextHAlignment hAlignment) { _hAlignment = hAlignment; }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { _hAlignment = hAlignment; }
    void setVerticalAlignment(TextVAlignment vAlignment) { _vAlignment = vAlignment; }
    [[nodiscard]] TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    [[nodiscard]] TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    void setOverflow(Overflow overflow);
    [[nodiscard]] Overflow getOverflow() const { return _overflow; }

    /// Shadow colour and offset (points); blur is accepted and ignored.
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    /// Outline colour and width (points).
    void enableOutline(const Color4B& color, int outlineSize = -1);
    void enableBold() { _bold = true; }
    void enableItalics() { _italics = true; }
    /// Turns shadow, outline, bold and italics off.
    void disableEffect();
    [[nodiscard]] bool isShadowEnabled() const { return _shadowEnabled; }
    [[nodiscard]] const Color4B& getShadowColor() const { return _shadowColor; }
    [[nodiscard]] const Size& getShadowOffset() const { return _shadowOffset; }
    [[nodiscard]] int getOutlineSize() const { return _outlineSize; }
    [[nodiscard]] const Color4B& getEffectColor() const { return _outlineColor; }
    [[nodiscard]] bool isBold() const { return _bold; }
    [[nodiscard]] bool isItalics() const { return _italics; }

    /// The laid-out lines (UTF-8) and their widths in points.
    [[nodiscard]] const std::vector<std::string>& getLines() const { return _lines; }
    [[nodiscard]] const std::vector<float>& getLineWidths() const { return _lineWidths; }
    [[nodiscard]] int getStringNumLines() const { return static_cast<int>(_lines.size()); }
    /// Line height in points at the rendering size.
    [[nodiscard]] float getLineHeight() const { return _lineHeight; }
    /// True when the measurement came from the font file rather than the fixed metric.
    [[nodiscard]] bool isMeasuredWithFont() const { return _measuredWithFont; }

protected:
    Label() = default;

private:
    struct Layout {
        std::vector<std::string> lines;
        std::vector<float> widths;
        float lineHeight = 0;
        bool fromFont = false;
    };
    [[nodiscard]] Layout layout(float fontSize, float wrapWidth) const;
    void updateContent();

    std::string _text;
    TTFConfig _ttf;
    std::string _systemFontName;
    float _renderingFontSize = 12.0f;
    Color4B _textColor = Color4B::WHITE;
    std::map<int, Color3B> _letterColors;
    std::set<int> _hiddenLetters;
    Size _dimensions;
    float _maxLineWidth = 0;
    bool _breakWithoutSpace = false;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Overflow _overflow = Overflow::NONE;

    bool _shadowEnabled = false;
    Color4B _shadowColor = Color4B(0, 0, 0, 128);
    Size _shadowOffset;
    int _outlineSize = 0;
    Color4B _outlineColor = Color4B::BLACK;
    bool _bold = false;
    bool _italics = false;

    std::vector<std::string> _lines;
    std::vector<float> _lineWidths;
    float _lineHeight = 0;
    bool _measuredWithFont = false;
};

} // namespace engine
