#pragma once
// Advance widths and line height of a font at a size, in points.
//
// With a font file that FreeType can open (looked up through FileUtils) the
// numbers are the font's own. Otherwise a fixed metric stands in, so layout
// stays predictable without any font: 0.6 x size per code point, 1.0 x size
// for East Asian wide characters (CJK, kana, hangul, full-width forms), and a
// line height of 1.2 x size.

#include <memory>
#include <string>

namespace engine {

class FontMetrics {
public:
    static constexpr float FIXED_ADVANCE = 0.6f;
    static constexpr float FIXED_WIDE_ADVANCE = 1.0f;
    static constexpr float FIXED_LINE_HEIGHT = 1.2f;

    /// The metrics of a font file at a size (points); the fixed metric when the file is
    /// empty, missing or not a font.
    static FontMetrics forFont(const std::string& fontFile, float size);

    /// Horizontal advance of one code point, in points.
    [[nodiscard]] float advance(char32_t codePoint) const;
    /// Distance between baselines, in points.
    [[nodiscard]] float lineHeight() const { return _lineHeight; }
    [[nodiscard]] float size() const { return _size; }
    /// True when the numbers come from a real font.
    [[nodiscard]] bool isFreeType() const { return _face != nullptr; }

    /// East Asian wide characters (the fixed metric gives them a full em).
    [[nodiscard]] static bool isWide(char32_t codePoint);

    /// Drops the fonts kept open (tests, memory warnings).
    static void purgeCache();

    struct Face;

private:
    FontMetrics() = default;

    float _size = 0;
    float _lineHeight = 0;
    std::shared_ptr<Face> _face;
};

} // namespace engine
