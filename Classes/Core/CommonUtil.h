#pragma once
// Static helpers shared by every screen: delays on nodes, durations, the
// UTC+9 calendar of the server clock, shown dates, scrambled save strings
// and digests. Times are Unix milliseconds of the server-corrected clock
// unless a function says otherwise.

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/Types.h"

class AnimationPlayer;
class NumberSpriteCell;

namespace engine {
class Label;
class Node;
class Sprite;
}

class CommonUtil {
public:
    // --- Delays ---

    /// Runs func after `seconds` as an action of the node (dropped with the node's actions); at once when seconds <= 0.
    static void Delay(engine::Node* node, std::function<void()> func, float seconds);
    /// Delay by a number of frames of the engine's animation interval.
    static void DelayFrame(engine::Node* node, std::function<void()> func, int frames);
    /// Frames to seconds at the engine's animation interval.
    [[nodiscard]] static float FrameToSec(float frames);
    /// Seconds to frames at the engine's animation interval.
    [[nodiscard]] static float SecToFrame(float seconds);
    /// A fair coin from the engine's shared random engine.
    [[nodiscard]] static bool RandomBool();

    // --- Durations ---

    /// Splits milliseconds into (hours mod 100, minutes, seconds).
    static void TimeDecode(int64_t ms, const std::function<void(int, int, int)>& func);
    /// Splits milliseconds into (days, hours, minutes, seconds).
    static void TimeDecode(int64_t ms, const std::function<void(int, int, int, int)>& func);
    /// Packs seconds as hours * 10000 + minutes * 100 + seconds (hours not folded into days).
    [[nodiscard]] static int getTimeFormat(int64_t seconds);
    /// Packed time from now to `endMs` (both truncated to whole seconds).
    [[nodiscard]] static int getTimeLeft(int64_t endMs);
    /// Packed time from now to the end of the current UTC+9 day.
    [[nodiscard]] static int getTimeLeft();

    // --- Calendar (UTC+9) ---

    /// Seconds since the epoch of a broken-down time read as UTC; out-of-range fields roll over.
    [[nodiscard]] static int64_t my_timegm(const struct tm* time);
    /// Recomputes the cached end (23:59:59, Unix seconds) of the current UTC+9 day from now.
    static void updateLastTimes();
    /// The cached end of the current UTC+9 day in Unix seconds, computed on first use.
    [[nodiscard]] static int64_t getLastTimes();
    /// True once now is past the cached day end; the caller starts its day change and calls updateLastTimes.
    [[nodiscard]] static bool isOverTheDay();
    /// True when the UTC+9 calendar day of `ms` differs from today's.
    [[nodiscard]] static bool isDateChanged(int64_t ms);
    /// Whole days from the device-local midnight of `ms` to now; the second argument is unused.
    [[nodiscard]] static int getDaysElapsed(int64_t ms, int64_t unused = 0);
    /// True when the date moved by days and hours on the UTC+9 calendar lies before now (or days == hours == 0, or openFlag == 1).
    [[nodiscard]] static bool isOpenDelay(int64_t dateMs, int days, int hours, int openFlag);
    /// The date moved by days and hours on the UTC+9 calendar, in ms.
    [[nodiscard]] static int64_t getDelayDate(int64_t dateMs, int days, int hours);
    /// True when start <= now <= end (ms).
    [[nodiscard]] static bool isValidPeriod(int64_t startMs, int64_t endMs);

    // --- Shown texts ---

    /// "LS_TEXT_FORMAT_END_DATE" of a time in UTC+9.
    [[nodiscard]] static std::string getEndDateText(int64_t ms);
    /// Writes the end date of a time (ms) into the player's part "ui_systemfont_date", white, in the font
    /// size (points), aligned by the pivot part ("ui_dummy_systemfont_1" when null).
    static void setEndDateToDialog(AnimationPlayer* player, int64_t ms, const char* pivotPart, int fontSize);
    /// The same for a lottery banner: font size 20.
    static void setEndDateToGachaBanner(AnimationPlayer* player, int64_t ms, const char* pivotPart);
    /// Puts the character texture of a pomu id on the player's cell map "ch_dummy"; nothing for a null
    /// player or a missing texture.
    static void changePomuCell(AnimationPlayer* player, int pomuId);
    /// "LS_TEXT_FORMAT_END_DATE_DOJO" of a time in UTC+9.
    [[nodiscard]] static std::string getDojoEndDateText(int64_t ms);
    /// "LS_TEXT_FORMAT_END_DATE_CRAFT" of a time in UTC+9.
    [[nodiscard]] static std::string getCraftEndDateText(int64_t ms);
    /// "LS_TEXT_FORMAT_DATE_AND_TIME" of a time in the device's local time.
    [[nodiscard]] static std::string timeToSmartString(int64_t ms);
    /// Device-local "%d/%d/%d %02d:%02d:%02d" of now plus offset seconds: the crash-log stamp.
    [[nodiscard]] static std::string getLogTimeString(int64_t offsetSeconds = 0);

    // --- Layout ---

    /// True when the node or one of its ancestors sits at the visible centre's height; false when one on the
    /// way sits at minus that height, or at the root.
    [[nodiscard]] static bool DeepCheckCenterY(const engine::Node* node);
    /// Unless the parent (or an ancestor) sits at the visible centre's height, moves the dialog up by it.
    static void AdjustDialogYforIPhoneX(const engine::Node* parent, engine::Node* dialog);
    /// A label of the text in the language's font at a size in points, anchored and coloured.
    [[nodiscard]] static engine::Label* MakeLabel(const std::string& text, const engine::Vec2& anchor, float fontSize,
                                                  const engine::Color3B& color);
    /// The text broken into the lines that fit the width (points) at the font size; the flag is kept for
    /// callers and changes nothing.
    [[nodiscard]] static std::vector<std::string> SplitText(const std::string& text, float fontSize, float width,
                                                            bool flag);
    /// Number cell styles: the animation of "ui_num_all", its motion, the digit formats and the cell row.
    static constexpr int NUMBER_CELL_STYLE_COUNT = 32;
    /// A number cell of a style over a new player of "ui_num_all" (the player is the cell's child), showing
    /// the value; null for an unknown style.
    [[nodiscard]] static NumberSpriteCell* MakeNumberSpriteCell(int style, int value);
    /// Hides the parts named by the format ("%d") for the numbers first to last.
    static void HideParts(AnimationPlayer* player, const char* format, int first, int last);
    /// Empties the part's own image and attaches the node to the part instead.
    static void ReplaceRef(AnimationPlayer* player, const std::string& part, engine::Node* node);
    /// Adds the node to the sprite, moved by half the sprite's size: a node at (0, 0) sits at its centre.
    static void AddChildToSprite(engine::Node* sprite, engine::Node* node);

    /// A localised pattern with its %d and %s conversions filled from the arguments in order (or by
    /// position, "%1$s"); an argument of the other type prints as text, other conversions stay as written.
    [[nodiscard]] static std::string formatText(const std::string& pattern,
                                                const std::vector<std::variant<int, std::string>>& args);

    // --- Downloads ---

    /// The local picture path of a URL: the temporary directory plus the text after its last "/";
    /// empty when the URL holds no ".png".
    [[nodiscard]] static std::string urlToPath(const std::string& url);
    /// Downloads one URL to its urlToPath, errors not skipped; an empty URL reports false at once.
    static void downloadFile(const std::string& url, const std::function<void(bool)>& completion);
    /// Downloads every URL whose local path is not empty and holds no file yet, one batch at a time
    /// (false at once while another runs). Reports true when all have arrived; a failure reports false
    /// at once and drops the rest unless errors are skipped. A picture path that receives no PNG counts
    /// as a failure and keeps no file.
    static void downloadFile(const std::map<std::string, std::string>& urlToLocalPath,
                             const std::function<void(bool)>& completion, bool skipErrors);

    // --- Keys ---

    /// The texture-cache key of an external picture address: the decimal text of its string hash.
    [[nodiscard]] static std::string createKey(const std::string& text);

    // --- Save strings and digests ---

    /// Writes a value and its verify digest, scrambled, to the writable directory; throws SaveXorStringError.
    /// A kill at any instant leaves the old or the new value loadable.
    static void saveXorString(const std::string& fileName, const std::string& verifyFileName,
                              const std::string& value);
    /// The unscrambled bytes of a file; throws LoadUserKeyError("file is not found").
    [[nodiscard]] static std::string loadXorFile(const std::string& fullPath);
    /// The stored value, empty when the value file is missing; throws LoadUserKeyError when its verify fails.
    /// A pair left by a cut save loads as the old or the new value.
    [[nodiscard]] static std::string loadXorString(const std::string& fileName, const std::string& verifyFileName);
    /// MD5 (RFC 1321) of the text's bytes, 32 lower-case hex characters.
    [[nodiscard]] static std::string getMD5(const std::string& text);
    /// SHA-256 (FIPS 180-4) of the text's bytes, 64 lower-case hex characters.
    [[nodiscard]] static std::string getSha256(const std::string& text);
};
