#pragma once
// Advance widths and line height of a font at a size, in points.
//
// With a font file that FreeType can open (looked up through FileUtils) the
// numbers are the font's own. A font file that is absent may have stand-in
// faces (installed fonts): each code point then measures with the first of
// them that has a glyph for it, and lines are as tall as the tallest. With
// neither, a fixed metric stands in, so layout stays predictable without any
// font: 0.6 x size per code point, 1.0 x size for East Asian wide characters
// (CJK, kana, hangul, full-width forms), and a line height of 1.2 x size.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontMetrics {
public:
    static constexpr float FIXED_ADVANCE = 0.6f;
    static constexpr float FIXED_WIDE_ADVANCE = 1.0f;
    static constexpr float FIXED_LINE_HEIGHT = 1.2f;

    /// The metrics of a font file at a size (points): its own, else its stand-ins', else the fixed
    /// metric (an empty name, a file that is no font and stand-ins that are all missing included).
    static FontMetrics forFont(const std::string& fontFile, float size);

    /// Faces (paths) to measure a font file with while the file itself is absent, in order of
    /// preference; an empty list removes them. Kept until changed or clearStandIns.
    static void setStandIn(const std::string& fontFile, std::vector<std::string> faces);
    [[nodiscard]] static bool hasStandIn(const std::string& fontFile);
    static void clearStandIns();
    /// The installed faces of this desktop that stand in for a bold sans-serif game font: a Latin
    /// face first (DejaVu Sans Bold), then a CJK one (WenQuanYi Micro Hei); those present only.
    [[nodiscard]] static std::vector<std::string> installedBoldSansFaces();

    /// Horizontal advance of one code point, in points.
    [[nodiscard]] float advance(char32_t codePoint) const;
    /// Distance between baselines, in points.
    [[nodiscard]] float lineHeight() const { return _lineHeight; }
    [[nodiscard]] float size() const { return _size; }
    /// True when the numbers come from a real font (its own or its stand-ins).
    [[nodiscard]] bool isFreeType() const { return !_faces.empty(); }

    /// East Asian wide characters (the fixed metric gives them a full em).
    [[nodiscard]] static bool isWide(char32_t codePoint);

    /// Drops the fonts kept open (tests, memory warnings).
    static void purgeCache();

    struct Face;

private:
    FontMetrics() = default;

    float _size = 0;
    float _lineHeight = 0;
    std::vector<std::shared_ptr<Face>> _faces;
};

} // namespace engine
