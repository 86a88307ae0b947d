// Labels, edit boxes, font fitting, line wrapping and the small text helpers of CommonUtil.

#include "Core/CommonUtil.h"

#include "Core/LocalizedManager.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SSFontData.h"

#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/RefPtr.h"
#include "engine/anim/ProjectData.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"

#include <algorithm>
#include <cstdint>

namespace {

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// Byte length of the UTF-8 character that starts at `at` (a stray byte counts as one).
size_t utf8CharLength(const std::string& text, size_t at)
{
    size_t end = at + 1;
    while (end < text.size() && isContinuationByte(text[end]))
        ++end;
    return end - at;
}

// Start of the last UTF-8 character of a non-empty text.
size_t lastCharStart(const std::string& text)
{
    size_t at = text.size() - 1;
    while (at > 0 && isContinuationByte(text[at]))
        --at;
    return at;
}

bool isEnglish()
{
    return LocalizedManager::getInstance()->getCurrentLanguage() == LanguageType::ENGLISH;
}

// Measures texts in the language's font with one label.
class TextMeasure
{
  public:
    explicit TextMeasure(float fontSize)
        : _label(engine::Label::createWithTTF("", AnimationPlayer::getLanguageFont(), fontSize))
    {
    }
    /// Width of the text as one line, in points.
    float width(const std::string& text)
    {
        if (!_label)
            return 0;
        _label->setString(text);
        return _label->getContentSize().width;
    }

  private:
    engine::RefPtr<engine::Label> _label;
};

float partWidth(AnimationPlayer* player, const std::string& part)
{
    ss::PartState state;
    if (!player || !player->getPartState(state, part))
        return 0;
    return state.width;
}

void wrapLine(const std::string& line, float fontSize, float width, bool keepEmpty,
              std::vector<std::string>& out)
{
    const std::vector<std::string> pieces =
        CommonUtil::SplitText(CommonUtil::AddLineFeedCode(line, fontSize, width), keepEmpty);
    if (pieces.empty()) {
        if (keepEmpty)
            out.emplace_back();
        return;
    }
    if (pieces.size() == 1) {
        out.push_back(pieces.front());
        return;
    }
    for (const std::string& piece : pieces)
        wrapLine(piece, fontSize, width, keepEmpty, out);
}

} // namespace

// --- Labels ---

engine::Label* CommonUtil::MakeLabel(const std::string& text, const engine::Vec2& anchor, float fontSize,
                                     const engine::Color3B& color)
{
    engine::Label* label = engine::Label::createWithTTF(text, AnimationPlayer::getLanguageFont(), fontSize);
    if (!label)
        return nullptr;
    label->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    label->setPosition(0, 0);
    label->setTextColor(engine::Color4B(color.r, color.g, color.b, 255));
    label->setAnchorPoint(anchor);
    label->setCascadeOpacityEnabled(true);
    return label;
}

engine::ui::EditBox* CommonUtil::MakeEditBox(const std::string& text, const engine::Vec2& anchor,
                                             float fontSize, const engine::Color3B& color)
{
    engine::ui::Scale9Sprite* background = engine::ui::Scale9Sprite::create("dummy.png");
    if (!background)
        background = engine::ui::Scale9Sprite::create();
    engine::ui::EditBox* box = engine::ui::EditBox::create(engine::Size(0, 1.4f * fontSize), background);
    if (!box)
        return nullptr;
    box->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
    box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    box->setEnabled(false);
    box->setAnchorPoint(anchor);
    box->setFontSize(static_cast<int>(fontSize));
    box->setFontColor(color);
    box->setFontName(AnimationPlayer::getLanguageFont());
    // No length limit: a name is shown whole, whatever characters it holds.
    box->setMaxLength(0);
    box->setText(text);
    box->setPlaceHolder("");
    box->setDelegate(nullptr);
    return box;
}

void CommonUtil::setTTFTextSmallYen(const SSFontData& writer, const std::string& price)
{
    SSFontData priceWriter = writer;
    engine::Label* priceLabel = priceWriter.setTTFText(price);
    if (!priceLabel)
        return;
    priceLabel->setPositionX(priceLabel->getPositionX() + 5.6f);
    SSFontData yenWriter = writer;
    yenWriter.fontSize -= 10;
    yenWriter.labelName = "currency";
    engine::Label* yen = yenWriter.setTTFText("\xc2\xa5");
    if (!yen)
        return;
    yen->setPosition(-(priceLabel->getContentSize().width * 0.5f) - 5.6f, -2.4f);
}

// --- Fitting and wrapping ---

float CommonUtil::checkFontSize(const std::string& text, float fontSize, float width, float minSize)
{
    float size = fontSize;
    TextMeasure measure(size);
    float measured = measure.width(text);
    while (measured > width && size > minSize) {
        size -= 1.0f;
        measured = TextMeasure(size).width(text);
    }
    return std::max(size, minSize);
}

float CommonUtil::checkFontSize(AnimationPlayer* player, const std::string& text, float fontSize,
                                const std::string& part, float minSize)
{
    const float width = partWidth(player, part);
    if (width == 0)
        return fontSize;
    return checkFontSize(text, fontSize, width, minSize);
}

std::vector<std::string> CommonUtil::SplitText(const std::string& text, bool keepEmpty)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t feed = text.find('\n', start);
        std::string line = text.substr(start, feed == std::string::npos ? std::string::npos : feed - start);
        if (keepEmpty || !line.empty())
            lines.push_back(std::move(line));
        if (feed == std::string::npos)
            break;
        start = feed + 1;
    }
    return lines;
}

std::vector<std::string> CommonUtil::SplitText(const std::string& text, float fontSize, float width,
                                               bool keepEmpty)
{
    std::vector<std::string> lines;
    for (const std::string& line : SplitText(text, keepEmpty))
        wrapLine(line, fontSize, width, keepEmpty, lines);
    return lines;
}

std::vector<std::string> CommonUtil::SplitText(const std::string& text, float fontSize,
                                               AnimationPlayer* player, const std::string& part,
                                               bool keepEmpty)
{
    return SplitText(text, fontSize, partWidth(player, part), keepEmpty);
}

std::string CommonUtil::AddLineFeedCode(const std::string& text, float fontSize, float width)
{
    TextMeasure measure(fontSize);
    if (text.empty() || measure.width(text) <= width)
        return text;
    const bool english = isEnglish();
    std::string candidate = text;
    while (!candidate.empty() && measure.width(candidate) > width) {
        if (english) {
            const size_t blank = candidate.rfind(' ');
            candidate.resize(blank == std::string::npos ? 0 : blank);
        } else {
            candidate.resize(lastCharStart(candidate));
        }
    }
    std::string result = text;
    if (english) {
        // The break replaces the blank after the fitting words; a first word wider than the line keeps
        // its line to itself.
        size_t at = candidate.size();
        if (candidate.empty()) {
            const size_t word = text.find_first_not_of(' ');
            at = word == std::string::npos ? word : text.find(' ', word);
            if (at == std::string::npos)
                return text;
        }
        result[at] = '\n';
        return result;
    }
    // At least one character a line, so a character wider than the line is never dropped.
    size_t at = candidate.empty() ? utf8CharLength(text, 0) : candidate.size();
    if (at >= text.size())
        return text;
    result.insert(at, 1, '\n');
    return result;
}

// --- Small text helpers ---

std::string CommonUtil::createUTF8SubString(const std::string& text, int n)
{
    if (n <= 0)
        return "";
    size_t at = 0;
    for (int count = 0; count < n && at < text.size(); ++count)
        at += utf8CharLength(text, at);
    return text.substr(0, at);
}

int CommonUtil::getCountUTF8String(const std::string& text)
{
    int count = 0;
    for (size_t at = 0; at < text.size(); at += utf8CharLength(text, at))
        ++count;
    return count;
}

std::string CommonUtil::trim(const std::string& text, char character)
{
    std::string out = text;
    out.erase(std::remove(out.begin(), out.end(), character), out.end());
    return out;
}

std::string CommonUtil::trimlr(const std::string& text, const std::string& characters)
{
    static const std::string IDEOGRAPHIC_SPACE = "\xe3\x80\x80";
    std::string out = text;
    for (size_t at = out.find(IDEOGRAPHIC_SPACE); at != std::string::npos;
         at = out.find(IDEOGRAPHIC_SPACE, at + 1))
        out.replace(at, IDEOGRAPHIC_SPACE.size(), " ");
    const size_t first = out.find_first_not_of(characters);
    if (first == std::string::npos)
        return "";
    const size_t last = out.find_last_not_of(characters);
    return out.substr(first, last - first + 1);
}

std::string CommonUtil::separate(int64_t value)
{
    // The magnitude as unsigned, so the smallest value has one too.
    const uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::vector<std::string> CommonUtil::splitString(const std::string& text, const std::string& separator)
{
    if (separator.empty())
        return {text};
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string CommonUtil::extractString(const std::string& text, const std::string& startMarker,
                                      const std::string& endMarker)
{
    const size_t start = text.find(startMarker);
    if (start == std::string::npos)
        return "";
    const size_t from = start + startMarker.size();
    const size_t end = endMarker.empty() ? std::string::npos : text.find(endMarker, from);
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

void CommonUtil::CountUpMap(std::map<int, int>& counts, int key)
{
    ++counts[key];
}

bool CommonUtil::RandomBool()
{
    return engine::random() % 2 == 0;
}

bool CommonUtil::RandomBool(int n)
{
    if (n < 1)
        return false;
    return engine::random() % n == 0;
}
