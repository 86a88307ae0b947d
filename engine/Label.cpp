/*
 * Keeps a text node's string and style, and turns them into measured lines and a content size.
 * Setters that affect measurement store their value and call updateContent, which runs layout,
 * applies the overflow mode and publishes lines, widths and size together. layout decodes the
 * UTF-8 text, asks FontMetrics for each advance and breaks lines greedily, without changing the
 * label, so shrinking can call it repeatedly. Letter colours and visibility are kept by code-point
 * index and play no part in the measurement.
 */
#include "engine/Label.h"

#include "engine/FontMetrics.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Glyph {
    char32_t codePoint;
    // Lets layout cut lines out of the original bytes, so invalid bytes reach the lines unchanged
    // even though they are measured as U+FFFD.
    size_t offset; // byte offset in the UTF-8 text
    size_t length;
};

// Invalid bytes count as one U+FFFD each, so any byte string lays out.
std::vector<Glyph> decodeUtf8(const std::string& s)
{
    std::vector<Glyph> out;
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len = 1;
        char32_t cp = 0xFFFD;
        if (c < 0x80) {
            cp = c;
        } else {
            // Length of the sequence from its lead byte; 0 marks stray continuation bytes and the
            // leads C0 and C1. Bytes from F5 up fall into the 3 case and are refused by the next
            // line.
            const size_t need = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
            bool ok = need > 0 && i + need <= s.size() && !(need == 3 && c > 0xEF);
            // Takes the payload bits of the lead byte, then six from each following byte. E2 82 AC
            // goes 0x2, 0x82, 0x20AC, the euro sign.
            char32_t v = need == 2 ? (c & 0x1F) : need == 3 ? (c & 0x0F) : (c & 0x07);
            for (size_t k = 1; ok && k < need; ++k) {
                const auto cc = static_cast<unsigned char>(s[i + k]);
                ok = (cc & 0xC0) == 0x80;
                v = (v << 6) | (cc & 0x3F);
            }
            const char32_t minimum = need == 2 ? 0x80 : need == 3 ? 0x800 : 0x10000;
            // Refuses overlong forms, surrogates and values past the Unicode range. On refusal len
            // stays 1, so decoding resumes at the very next byte: a text cut off after E2 82
            // yields two U+FFFD.
            if (ok && v >= minimum && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
                cp = v;
                len = need;
            }
        }
        out.push_back({cp, i, len});
        i += len;
    }
    return out;
}

} // namespace

Label* Label::create()
{
    auto* label = new Label();
    if (!label->init()) {
        // Not yet given to autorelease, so a label whose init fails has to be deleted by hand.
        delete label;
        return nullptr;
    }
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->autorelease();
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = create();
    if (!label)
        return nullptr;
    // Fields are set directly rather than through the setters, so the text is laid out once at the
    // end and not after each value.
    label->_ttf = TTFConfig(fontFile, fontSize);
    label->_renderingFontSize = fontSize;
    label->_dimensions = dimensions;
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    label->_text = text;
    label->updateContent();
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth)
{
    Label* label = createWithTTF(text, config.fontFilePath, config.fontSize, Size::ZERO, hAlignment);
    // The label has already been laid out unwrapped; setting a width lays it out again.
    if (label && maxLineWidth > 0)
        label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    // No system fonts are assumed: the font path stays empty, so the fixed metric measures.
    Label* label = createWithTTF(text, std::string(), fontSize, dimensions, hAlignment, vAlignment);
    if (label)
        label->_systemFontName = font;
    return label;
}

void Label::setString(const std::string& text)
{
    // The same text returns early and so keeps its letter colours and hidden letters. A different
    // text drops them, because their indices refer to the old string.
    if (text == _text)
        return;
    _text = text;
    _letterColors.clear();
    _hiddenLetters.clear();
    updateContent();
}

// Decodes the whole text on each call, so the cost grows with its length, also for the letter
// methods that check an index with it.
int Label::getStringLength() const { return static_cast<int>(decodeUtf8(_text).size()); }

void Label::setLetterColor(int index, const Color3B& color)
{
    if (index < 0 || index >= getStringLength())
        return;
    _letterColors[index] = color;
}

Color3B Label::getLetterColor(int index) const
{
    const auto found = _letterColors.find(index);
    if (found != _letterColors.end())
        return found->second;
    return Color3B(_textColor.r, _textColor.g, _textColor.b);
}

void Label::setLetterVisible(int index, bool visible)
{
    if (index < 0 || index >= getStringLength())
        return;
    if (visible)
        _hiddenLetters.erase(index);
    else
        _hiddenLetters.insert(index);
}

bool Label::isLetterVisible(int index) const
{
    return index >= 0 && index < getStringLength() && _hiddenLetters.count(index) == 0;
}

// The subtraction holds because setLetterVisible accepts only indices inside the text, the set
// ignores duplicates, and setString empties it when the text changes.
int Label::getVisibleLetterCount() const
{
    return getStringLength() - static_cast<int>(_hiddenLetters.size());
}

void Label::setTTFConfig(const TTFConfig& config)
{
    _ttf = config;
    updateContent();
}

void Label::setSystemFontSize(float size)
{
    _ttf.fontSize = size;
    updateContent();
}

// No new layout: the name is only remembered and measurement uses _ttf.
void Label::setSystemFontName(const std::string& name) { _systemFontName = name; }

void Label::setDimensions(float width, float height)
{
    // Negative sides become 0, which means that the text decides that side.
    _dimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    updateContent();
}

void Label::setMaxLineWidth(float width)
{
    _maxLineWidth = std::max(0.0f, width);
    updateContent();
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace)
{
    _breakWithoutSpace = breakWithoutSpace;
    updateContent();
}

// Alignment affects neither the lines nor the content size, so nothing is measured again.
void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
}

void Label::setOverflow(Overflow overflow)
{
    _overflow = overflow;
    updateContent();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int)
{
    _shadowEnabled = true;
    _shadowColor = color;
    _shadowOffset = offset;
}

void Label::enableOutline(const Color4B& color, int outlineSize)
{
    _outlineColor = color;
    _outlineSize = std::max(0, outlineSize);
}

void Label::disableEffect()
{
    _shadowEnabled = false;
    _outlineSize = 0;
    _bold = false;
    _italics = false;
}

Label::Layout Label::layout(float fontSize, float wrapWidth) const
{
    Layout result;
    const FontMetrics metrics = FontMetrics::forFont(_ttf.fontFilePath, fontSize);
    result.lineHeight = metrics.lineHeight();
    result.fromFont = metrics.isFreeType();
    // Empty text has no lines but still reports a line height. A text of just "\n" is different:
    // it gives two empty lines.
    if (_text.empty())
        return result;

    const std::vector<Glyph> glyphs = decodeUtf8(_text);
    std::vector<float> advances(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i)
        advances[i] = glyphs[i].codePoint == '\n' ? 0.0f : metrics.advance(glyphs[i].codePoint);

    // Emits glyphs [a, b) as a line, without trailing spaces.
    auto emit = [&](size_t a, size_t b) {
        while (b > a && glyphs[b - 1].codePoint == ' ')
            --b;
        float width = 0;
        for (size_t k = a; k < b; ++k)
            width += advances[k];
        // a equals glyphs.size() when the text ends in a newline; the last line is then empty and
        // starts at the end of the text.
        const size_t begin = a < glyphs.size() ? glyphs[a].offset : _text.size();
        const size_t end = b > a ? glyphs[b - 1].offset + glyphs[b - 1].length : begin;
        result.lines.push_back(_text.substr(begin, end - begin));
        result.widths.push_back(width);
    };

    size_t lineStart = 0;
    size_t lastBreak = 0; // where the next line would start after a soft break; 0 = none yet
    float width = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t cp = glyphs[i].codePoint;
        if (cp == '\n') {
            emit(lineStart, i);
            lineStart = i + 1;
            lastBreak = 0;
            width = 0;
            continue;
        }
        // A space never starts a new line itself. It may run past the wrap width, and emit trims
        // it if the line ends there.
        if (cp == ' ') {
            width += advances[i];
            lastBreak = i + 1;
            continue;
        }
        const bool wide = FontMetrics::isWide(cp);
        if (wide || _breakWithoutSpace)
            lastBreak = std::max(lastBreak, i); // a break may come before this glyph
        // Requiring i > lineStart leaves at least one glyph on each wrapped line, even when that
        // glyph alone is wider than wrapWidth.
        if (wrapWidth > 0 && i > lineStart && width + advances[i] > wrapWidth) {
            // Uses the last break inside this line, else cuts the word here. With advances of 6
            // and a width of 20, "ab cd" reaches 18 + 6 at 'c' and breaks after the space into
            // "ab" and "cd"; "abcd" has no break and becomes "abc" and "d".
            const size_t next = lastBreak > lineStart ? lastBreak : i;
            emit(lineStart, next);
            lineStart = next;
            lastBreak = 0;
            width = 0;
            // Glyphs between the break and i move to the new line, so their widths are summed
            // again. At width 25, "ab cd" overflows only at 'd', and the new line starts with the
            // 6 of 'c'.
            for (size_t k = lineStart; k < i; ++k)
                width += advances[k];
        }
        width += advances[i];
        // A break may also follow a wide character, so a Latin word right after it can move down
        // whole.
        if (wide)
            lastBreak = i + 1;
    }
    // The last line has no newline or overflow to trigger it, so it is emitted here.
    emit(lineStart, glyphs.size());
    return result;
}

void Label::updateContent()
{
    // The box width wins over the maximum line width; 0 from both means no wrapping.
    const float wrapWidth = _dimensions.width > 0 ? _dimensions.width : _maxLineWidth;
    float fontSize = _ttf.fontSize;
    Layout result = layout(fontSize, wrapWidth);

    if (_overflow == Overflow::SHRINK && (_dimensions.width > 0 || _dimensions.height > 0)) {
        const auto fits = [&](const Layout& l) {
            if (_dimensions.height > 0 && static_cast<float>(l.lines.size()) * l.lineHeight > _dimensions.height)
                return false;
            if (_dimensions.width > 0)
                for (float w : l.widths)
                    if (w > _dimensions.width)
                        return false;
            return true;
        };
        // One point at a time, as far down as one point.
        while (!fits(result) && fontSize > 1.0f) {
            fontSize = std::max(1.0f, fontSize - 1.0f);
            result = layout(fontSize, wrapWidth);
        }
    }
    if (_overflow == Overflow::CLAMP && _dimensions.height > 0 && result.lineHeight > 0) {
        // Counts whole lines only: height 40 with lines of 12 shows 3. The small addition keeps an
        // exact fit such as 36 / 12 from being floored to 2 by float rounding. A box lower than
        // one line shows none.
        const auto visible = static_cast<size_t>(std::floor(_dimensions.height / result.lineHeight + 1e-4f));
        if (result.lines.size() > visible) {
            result.lines.resize(visible);
            result.widths.resize(visible);
        }
    }

    _renderingFontSize = fontSize;
    _lines = std::move(result.lines);
    _lineWidths = std::move(result.widths);
    _lineHeight = result.lineHeight;
    _measuredWithFont = result.fromFont;

    // Measured after clamping, so lines that were cut do not widen the label.
    float textWidth = 0;
    for (float w : _lineWidths)
        textWidth = std::max(textWidth, w);
    const float textHeight = static_cast<float>(_lines.size()) * _lineHeight;
    Size size(_dimensions.width > 0 ? _dimensions.width : textWidth,
              _dimensions.height > 0 ? _dimensions.height : textHeight);
    // The height follows the text even when a box height is set: a 100 x 20 box with three lines
    // of 12 becomes 100 x 36.
    if (_overflow == Overflow::RESIZE_HEIGHT)
        size.height = textHeight;
    setContentSize(size);
}

} // namespace engine
