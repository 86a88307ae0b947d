#include "Core/CommonUtil.h"

#include "App/GameManager.h"
#include "Core/LoadUserKeyError.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/SaveXorStringError.h"
#include "Core/ResourcesManager.h"
#include "Http/HttpInfo.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/Player/SSFontData.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/network/Downloader.h"
#include "engine/network/HttpClient.h"

#include <md5.h>
#include <sha2.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

namespace {

constexpr int64_t UTC9_OFFSET_SEC = 32400;
constexpr int64_t SEC_PER_DAY = 86400;

// Cached end of the current UTC+9 day (Unix seconds); 0 until first computed.
int64_t s_lastTimes = 0;

const char* const MONTH_ABBREVIATIONS[12] = {"Jan.", "Feb.", "Mar.", "Apr.", "May ", "Jun.",
                                             "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};

const char* const WEEKDAY_KEYS[7] = {"LS_TEXT_SUNDAY",   "LS_TEXT_MONDAY", "LS_TEXT_TUESDAY",
                                     "LS_TEXT_WEDNESDAY", "LS_TEXT_THURSDAY", "LS_TEXT_FRIDAY",
                                     "LS_TEXT_SATURDAY"};

// Fixed for every save-string file ever written: changing either makes old files unreadable.
const char VERIFY_SALT[] = "pM7q2Xr";
static_assert(sizeof(VERIFY_SALT) - 1 == 7, "the verify salt has 7 characters");
// Beside each file of a pair while a save is under way (see saveXorString).
const char PENDING_SUFFIX[] = ".tmp";
const uint8_t SCRAMBLE_KEY[] = {0x5a, 0xc3, 0x17, 0x8e, 0x21, 0xf4, 0x6b, 0x9d, 0x3c, 0xe2, 0x40,
                                0xb7, 0x0f, 0x88, 0xd1, 0x66, 0x2b, 0xa9, 0x74, 0xce, 0x13, 0x5f, 0x92};

int64_t nowMillis()
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec();
}

int64_t nowSeconds()
{
    return nowMillis() / 1000;
}

// A count of a long time as an int: beyond the int's range it is held at its end.
int heldInInt(int64_t value)
{
    constexpr int64_t LOW = std::numeric_limits<int>::min();
    constexpr int64_t HIGH = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, LOW, HIGH));
}

int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days from 1970-01-01 to a proleptic Gregorian date (month 1..12).
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day)
{
    year -= month <= 2 ? 1 : 0;
    const int64_t era = floorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Breaks seconds down as UTC.
struct tm breakDownUtc(int64_t seconds)
{
    struct tm out {};
    const time_t t = static_cast<time_t>(seconds);
    gmtime_r(&t, &out);
    return out;
}

struct tm breakDownUtc9(int64_t ms)
{
    return breakDownUtc(ms / 1000 + UTC9_OFFSET_SEC);
}

struct tm breakDownLocal(int64_t seconds)
{
    struct tm out {};
    const time_t t = static_cast<time_t>(seconds);
    localtime_r(&t, &out);
    return out;
}

// Start of the UTC+9 day containing `ms`, read as UTC (i.e. UTC+9 midnight + 32400 s).
int64_t utc9MidnightAsUtc(int64_t ms)
{
    struct tm time = breakDownUtc9(ms);
    time.tm_hour = 0;
    time.tm_min = 0;
    time.tm_sec = 0;
    return CommonUtil::my_timegm(&time);
}

using FormatArg = std::variant<int, std::string>;

// printf-like formatting of a localised pattern with typed arguments. The
// patterns come from text files, so a conversion is never handed to
// snprintf with an argument of another type: a mismatch prints the argument
// as text, and an unknown conversion is copied as it stands.
std::string formatText(const std::string& pattern, const std::vector<FormatArg>& args)
{
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    size_t nextArg = 0;
    size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] != '%') {
            out.push_back(pattern[i++]);
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            out.push_back('%');
            i += 2;
            continue;
        }
        const size_t start = i++;
        size_t argIndex = nextArg;
        bool positional = false;
        size_t j = i;
        size_t position = 0;
        while (j < pattern.size() && isDigit(pattern[j]) && position < 100)
            position = position * 10 + size_t(pattern[j++] - '0');
        if (j > i && j < pattern.size() && pattern[j] == '$' && position > 0) {
            argIndex = position - 1;
            positional = true;
            i = j + 1;
        }
        bool leftAlign = false;
        bool zeroPad = false;
        while (i < pattern.size() && std::string("-+ 0#").find(pattern[i]) != std::string::npos) {
            leftAlign |= pattern[i] == '-';
            zeroPad |= pattern[i] == '0';
            ++i;
        }
        int width = 0;
        while (i < pattern.size() && isDigit(pattern[i])) {
            if (width < 100)
                width = width * 10 + (pattern[i] - '0');
            ++i;
        }
        if (i < pattern.size() && pattern[i] == '.') {
            ++i;
            while (i < pattern.size() && isDigit(pattern[i]))
                ++i;
        }
        while (i < pattern.size() && (pattern[i] == 'l' || pattern[i] == 'h' || pattern[i] == 'z'))
            ++i;
        if (i >= pattern.size()) {
            out.append(pattern, start, std::string::npos);
            break;
        }
        const char conversion = pattern[i++];
        if (conversion != 'd' && conversion != 'i' && conversion != 's') {
            out.append(pattern, start, i - start);
            continue;
        }
        if (!positional)
            ++nextArg;
        if (argIndex >= args.size())
            continue;
        const FormatArg& arg = args[argIndex];
        std::string text = std::holds_alternative<int>(arg) ? std::to_string(std::get<int>(arg))
                                                            : std::get<std::string>(arg);
        if (static_cast<int>(text.size()) < width) {
            const size_t pad = size_t(width) - text.size();
            if (leftAlign)
                text.append(pad, ' ');
            else if (zeroPad && conversion != 's' && std::holds_alternative<int>(arg) && text[0] == '-')
                text.insert(1, pad, '0');
            else
                text.insert(0, pad, zeroPad && conversion != 's' ? '0' : ' ');
        }
        out += text;
    }
    return out;
}

bool isEnglish()
{
    return LocalizedManager::getInstance()->getCurrentLanguage() == LanguageType::ENGLISH;
}

// A localised pattern of (month, day, hour, minute) in UTC+9; English takes the month abbreviation.
std::string monthDayTimeText(const char* key, int64_t ms)
{
    const struct tm time = breakDownUtc9(ms);
    const std::string pattern = getLocalizedString(key);
    if (isEnglish())
        return formatText(pattern, {std::string(MONTH_ABBREVIATIONS[time.tm_mon]), time.tm_mday, time.tm_hour, time.tm_min});
    return formatText(pattern, {time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min});
}

// Self-inverse: the same call scrambles and unscrambles.
void scramble(std::string& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t mask = SCRAMBLE_KEY[i % sizeof(SCRAMBLE_KEY)] ^ uint8_t(i * 0x9d + (i >> 8));
        bytes[i] = static_cast<char>(static_cast<uint8_t>(bytes[i]) ^ mask);
    }
}

} // namespace

// --- Delays ---

void CommonUtil::Delay(engine::Node* node, std::function<void()> func, float seconds)
{
    if (seconds <= 0.0f) {
        if (func)
            func();
        return;
    }
    if (!node || !func)
        return;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create(std::move(func)), nullptr));
}

void CommonUtil::DelayFrame(engine::Node* node, std::function<void()> func, int frames)
{
    Delay(node, std::move(func), FrameToSec(static_cast<float>(frames)));
}

float CommonUtil::FrameToSec(float frames)
{
    return frames * static_cast<float>(engine::Director::getInstance()->getAnimationInterval());
}

float CommonUtil::SecToFrame(float seconds)
{
    return seconds / static_cast<float>(engine::Director::getInstance()->getAnimationInterval());
}

// --- Durations ---

void CommonUtil::TimeDecode(int64_t ms, const std::function<void(int, int, int)>& func)
{
    func(static_cast<int>((ms / 3600000) % 100), static_cast<int>((ms / 60000) % 60),
         static_cast<int>((ms / 1000) % 60));
}

void CommonUtil::TimeDecode(int64_t ms, const std::function<void(int, int, int, int)>& func)
{
    func(heldInInt(ms / 86400000), static_cast<int>((ms / 3600000) % 24), static_cast<int>((ms / 60000) % 60),
         static_cast<int>((ms / 1000) % 60));
}

int CommonUtil::getTimeFormat(int64_t seconds)
{
    // Hours are cut just past the int's first so the packing cannot overflow; the largest int is itself a
    // packing (214748:36:47), at which a longer time is held.
    constexpr int64_t HOURS_BEYOND = std::numeric_limits<int>::max() / 10000 + 1;
    const int64_t hours = std::clamp<int64_t>(seconds / 3600, -HOURS_BEYOND, HOURS_BEYOND);
    const int64_t minutes = (seconds / 60) % 60;
    const int64_t secs = seconds % 60;
    return heldInInt(hours * 10000 + minutes * 100 + secs);
}

int CommonUtil::getTimeLeft(int64_t endMs)
{
    return getTimeFormat(endMs / 1000 - nowMillis() / 1000);
}

int CommonUtil::getTimeLeft()
{
    return getTimeFormat(getLastTimes() - nowSeconds());
}

// --- Calendar ---

int64_t CommonUtil::my_timegm(const struct tm* time)
{
    // Normalise the month first; days, hours, minutes and seconds roll over by plain addition.
    const int64_t monthIndex = int64_t(time->tm_year) * 12 + time->tm_mon;
    const int64_t year = floorDiv(monthIndex, 12) + 1900;
    const int64_t month = monthIndex - floorDiv(monthIndex, 12) * 12 + 1;
    const int64_t days = daysFromCivil(year, month, 1) + time->tm_mday - 1;
    return days * SEC_PER_DAY + int64_t(time->tm_hour) * 3600 + int64_t(time->tm_min) * 60 + time->tm_sec;
}

void CommonUtil::updateLastTimes()
{
    s_lastTimes = utc9MidnightAsUtc(nowMillis()) + (SEC_PER_DAY - 1 - UTC9_OFFSET_SEC);
}

int64_t CommonUtil::getLastTimes()
{
    if (s_lastTimes == 0)
        updateLastTimes();
    return s_lastTimes;
}

bool CommonUtil::isOverTheDay()
{
    return nowSeconds() > getLastTimes();
}

bool CommonUtil::isDateChanged(int64_t ms)
{
    const struct tm then = breakDownUtc9(ms);
    const struct tm now = breakDownUtc9(nowMillis());
    return then.tm_mday != now.tm_mday || then.tm_mon != now.tm_mon || then.tm_year != now.tm_year;
}

int CommonUtil::getDaysElapsed(int64_t ms, int64_t /*unused*/)
{
    struct tm day = breakDownLocal(ms / 1000);
    day.tm_hour = 0;
    day.tm_min = 0;
    day.tm_sec = 0;
    day.tm_isdst = -1;
    const int64_t midnight = static_cast<int64_t>(mktime(&day));
    return heldInInt((nowSeconds() - midnight) / SEC_PER_DAY);
}

bool CommonUtil::isOpenDelay(int64_t dateMs, int days, int hours, int openFlag)
{
    if ((days == 0 && hours == 0) || openFlag == 1)
        return true;
    return getDelayDate(dateMs, days, hours) / 1000 < nowSeconds();
}

int64_t CommonUtil::getDelayDate(int64_t dateMs, int days, int hours)
{
    // Days and hours roll over by plain addition, so they are added to the converted
    // seconds: master-data offsets of any size cannot overflow the int fields.
    const struct tm time = breakDownUtc9(dateMs);
    const int64_t seconds = my_timegm(&time) + int64_t(days) * SEC_PER_DAY + int64_t(hours) * 3600;
    // A date at an end of the range, moved on past it, stays at that end instead of wrapping round.
    constexpr int64_t LAST_SECOND = std::numeric_limits<int64_t>::max() / 1000;
    return std::clamp(seconds - UTC9_OFFSET_SEC, -LAST_SECOND, LAST_SECOND) * 1000;
}

bool CommonUtil::isValidPeriod(int64_t startMs, int64_t endMs)
{
    const int64_t now = nowMillis();
    return startMs <= now && now <= endMs;
}

// --- Shown texts ---

std::string CommonUtil::getEndDateText(int64_t ms)
{
    const struct tm time = breakDownUtc9(ms);
    const std::string pattern = getLocalizedString("LS_TEXT_FORMAT_END_DATE");
    if (isEnglish()) {
        return formatText(pattern, {std::string(MONTH_ABBREVIATIONS[time.tm_mon]), time.tm_mday,
                                    time.tm_year + 1900, time.tm_hour, time.tm_min});
    }
    return formatText(pattern, {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                                std::string(getLocalizedString(WEEKDAY_KEYS[time.tm_wday])), time.tm_hour,
                                time.tm_min});
}

void CommonUtil::setEndDateToDialog(AnimationPlayer* player, int64_t ms, const char* pivotPart, int fontSize)
{
    if (!player)
        return;
    SSFontData font;
    font.initPivotX(player, pivotPart ? pivotPart : "ui_dummy_systemfont_1");
    font.fontSize = fontSize;
    font.fontColor = engine::Color3B(255, 255, 255);
    font.setTTFText(player, "ui_systemfont_date", getEndDateText(ms));
}

void CommonUtil::setEndDateToGachaBanner(AnimationPlayer* player, int64_t ms, const char* pivotPart)
{
    setEndDateToDialog(player, ms, pivotPart, 20);
}

std::string CommonUtil::getDojoEndDateText(int64_t ms)
{
    return monthDayTimeText("LS_TEXT_FORMAT_END_DATE_DOJO", ms);
}

std::string CommonUtil::getCraftEndDateText(int64_t ms)
{
    return monthDayTimeText("LS_TEXT_FORMAT_END_DATE_CRAFT", ms);
}

std::string CommonUtil::timeToSmartString(int64_t ms)
{
    const struct tm time = breakDownLocal(ms / 1000);
    const std::string pattern = getLocalizedString("LS_TEXT_FORMAT_DATE_AND_TIME");
    if (isEnglish()) {
        const int day = time.tm_mday;
        const char* suffix = (day == 1 || day == 21 || day == 31) ? "st"
                             : (day == 2 || day == 22)            ? "nd"
                             : (day == 3 || day == 23)            ? "rd"
                                                                  : "th";
        return formatText(pattern, {std::string(MONTH_ABBREVIATIONS[time.tm_mon]), day, std::string(suffix),
                                    time.tm_hour, time.tm_min});
    }
    return formatText(pattern, {time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min});
}

std::string CommonUtil::getLogTimeString(int64_t offsetSeconds)
{
    const struct tm time = breakDownLocal(nowSeconds() + offsetSeconds);
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%d/%d/%d %02d:%02d:%02d", time.tm_year + 1900, time.tm_mon + 1,
                  time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
    return buffer;
}

std::string CommonUtil::formatText(const std::string& pattern,
                                   const std::vector<std::variant<int, std::string>>& args)
{
    return ::formatText(pattern, args);
}

// --- Downloads ---

namespace {

// The one batch download that may run (all on the main thread).
struct DownloadBatch {
    std::unique_ptr<engine::network::Downloader> downloader;
    std::function<void(bool)> completion;
    bool skipErrors = false;
    int requested = 0;
    int finished = 0;
};

DownloadBatch& downloadBatch()
{
    static DownloadBatch batch;
    return batch;
}

void endDownloadBatch(bool result)
{
    DownloadBatch& batch = downloadBatch();
    auto completion = std::move(batch.completion);
    batch.completion = nullptr;
    // May run inside the downloader's own callback: destroying it there drops its other tasks.
    batch.downloader.reset();
    if (completion)
        completion(result);
}

// A picture's local name holds ".png" (urlToPath makes no other), a query after it included.
bool isPicturePath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return path.find(".png", slash == std::string::npos ? 0 : slash) != std::string::npos;
}

// A picture cached under a ".png" name must be a whole one: a server error page or a cut file kept
// there would never be fetched again. The chunks are walked from the header to the end chunk, which
// must close the file.
bool isPngFile(const std::string& path)
{
    static const unsigned char SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const std::vector<unsigned char> data = engine::FileUtils::getInstance()->getDataFromFile(path);
    if (data.size() < sizeof SIGNATURE || !std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), data.begin()))
        return false;
    size_t at = sizeof SIGNATURE;
    bool first = true;
    while (data.size() - at >= 12) {
        const uint64_t length = (uint64_t(data[at]) << 24) | (uint64_t(data[at + 1]) << 16) |
                                (uint64_t(data[at + 2]) << 8) | uint64_t(data[at + 3]);
        const std::string type(reinterpret_cast<const char*>(&data[at + 4]), 4);
        if (first && type != "IHDR")
            return false;
        first = false;
        if (length > data.size() - at - 12)
            return false;
        at += 12 + size_t(length);
        if (type == "IEND")
            return at == data.size();
    }
    return false;
}

// What a batch may keep at a path: any file, but a picture only whole.
bool isUsableFile(const std::string& path)
{
    return !isPicturePath(path) || isPngFile(path);
}

void onDownloadTaskEnd(bool ok)
{
    DownloadBatch& batch = downloadBatch();
    if (!ok && !batch.skipErrors) {
        endDownloadBatch(false);
        return;
    }
    if (++batch.finished >= batch.requested)
        endDownloadBatch(true);
}

} // namespace

std::string CommonUtil::urlToPath(const std::string& url)
{
    if (url.find(".png") == std::string::npos)
        return {};
    const size_t slash = url.rfind('/');
    const std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    // The name comes from outside: it never names the directory itself or leaves it.
    if (name.empty() || name == "." || name == "..")
        return {};
    return CommonPlatform::getTmpDirectoryPath() + name;
}

void CommonUtil::downloadFile(const std::string& url, const std::function<void(bool)>& completion)
{
    if (url.empty()) {
        if (completion)
            completion(false);
        return;
    }
    downloadFile({{url, urlToPath(url)}}, completion, false);
}

void CommonUtil::downloadFile(const std::map<std::string, std::string>& urlToLocalPath,
                              const std::function<void(bool)>& completion, bool skipErrors)
{
    DownloadBatch& batch = downloadBatch();
    if (batch.downloader) {
        if (completion)
            completion(false);
        return;
    }
    batch.skipErrors = skipErrors;
    batch.completion = completion;
    // Pictures come from the game's own servers: the roots the client trusts for its requests apply.
    engine::network::DownloaderHints hints;
    hints.caFile = engine::network::HttpClient::getInstance()->getSSLVerification();
    batch.downloader = std::make_unique<engine::network::Downloader>(hints);
    batch.downloader->onFileTaskSuccess = [](const engine::network::DownloadTask& task) {
        const bool ok = isUsableFile(task.storagePath);
        if (!ok)
            engine::FileUtils::getInstance()->removeFile(task.storagePath);
        onDownloadTaskEnd(ok);
    };
    batch.downloader->onTaskError = [](const engine::network::DownloadTask&, int, int, const std::string&) {
        onDownloadTaskEnd(false);
    };

    auto* files = engine::FileUtils::getInstance();
    const std::string tmp = CommonPlatform::getTmpDirectoryPath();
    if (!files->isDirectoryExist(tmp))
        files->createDirectory(tmp);
    batch.requested = 0;
    batch.finished = 0;
    for (const auto& [url, path] : urlToLocalPath) {
        if (url.empty() || path.empty())
            continue;
        if (files->isFileExist(path)) {
            if (isUsableFile(path))
                continue;
            // An empty or broken picture (a power cut after its rename, a damaged copy) counts as missing.
            files->removeFile(path);
        }
        batch.downloader->createDownloadFileTask(url, path);
        ++batch.requested;
    }
    if (batch.requested == 0)
        endDownloadBatch(true);
}

std::string CommonUtil::createKey(const std::string& text)
{
    return std::to_string(std::hash<std::string>{}(text));
}

// --- Save strings and digests ---

void CommonUtil::saveXorString(const std::string& fileName, const std::string& verifyFileName,
                               const std::string& value)
{
    const std::string digest = getMD5(VERIFY_SALT + value);
    if (digest.empty())
        throw SaveXorStringError("failed make md5 hash");

    auto* files = engine::FileUtils::getInstance();
    const std::string dir = files->getWritablePath();
    const std::string valuePath = dir + fileName;
    const std::string verifyPath = dir + verifyFileName;
    const std::string valueTemp = valuePath + PENDING_SUFFIX;
    const std::string verifyTemp = verifyPath + PENDING_SUFFIX;

    // A kill at any step leaves a pair that loads (see loadXorString): both new
    // files are written whole (and synced) beside the old pair first, so until
    // the value's rename the old pair stands; between the two renames the new
    // value's check waits in the pending verify file; each rename is synced.
    std::string scrambledValue = value;
    scramble(scrambledValue);
    std::string scrambledDigest = digest;
    scramble(scrambledDigest);
    std::string error;
    if (!files->writeFile(scrambledValue.data(), scrambledValue.size(), valueTemp, error)) {
        throw SaveXorStringError("failed write file: " + fileName);
    }
    if (!files->writeFile(scrambledDigest.data(), scrambledDigest.size(), verifyTemp, error)) {
        files->removeFile(valueTemp);
        throw SaveXorStringError("failed write file: " + verifyFileName);
    }
    if (!files->renameFile(valueTemp, valuePath)) {
        files->removeFile(valueTemp);
        files->removeFile(verifyTemp);
        throw SaveXorStringError("failed write file: " + fileName);
    }
    // From here the pending verify file is the only check of the new value:
    // it stays even when its rename fails.
    if (!files->renameFile(verifyTemp, verifyPath))
        throw SaveXorStringError("failed write file: " + verifyFileName);
}

std::string CommonUtil::loadXorFile(const std::string& fullPath)
{
    auto* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(fullPath))
        throw LoadUserKeyError("file is not found");
    std::string bytes;
    std::string error;
    if (!files->readFile(fullPath, bytes, error))
        throw LoadUserKeyError("file is not found");
    scramble(bytes);
    return bytes;
}

std::string CommonUtil::loadXorString(const std::string& fileName, const std::string& verifyFileName)
{
    auto* files = engine::FileUtils::getInstance();
    const std::string dir = files->getWritablePath();
    const std::string valuePath = dir + fileName;
    if (!files->isFileExist(valuePath))
        return "";
    const std::string value = loadXorFile(valuePath);
    const std::string verifyPath = dir + verifyFileName;
    const std::string valueTemp = valuePath + PENDING_SUFFIX;
    const std::string verifyTemp = verifyPath + PENDING_SUFFIX;
    const auto verifies = [&files](const std::string& candidate, const std::string& checkPath) {
        return files->isFileExist(checkPath) && loadXorFile(checkPath) == getMD5(VERIFY_SALT + candidate);
    };

    if (verifies(value, verifyPath))
        return value;
    // A save cut between its two renames left the new value beside its
    // pending check; one cut after both pending files were complete left the
    // new pair whole beside the old one.
    if (verifies(value, verifyTemp))
        return value;
    if (files->isFileExist(valueTemp)) {
        const std::string pending = loadXorFile(valueTemp);
        if (verifies(pending, verifyTemp))
            return pending;
    }
    // The report names the failure only, never the value or its digest.
    if (!files->isFileExist(verifyPath)) {
        HttpInfo::getInstance()->reqSendErrorReport("[loadXorString] verify file missing.", nullptr);
        throw LoadUserKeyError("verify file is not found");
    }
    HttpInfo::getInstance()->reqSendErrorReport("[loadXorString] verify failed.", nullptr);
    throw LoadUserKeyError("verify failed");
}

std::string CommonUtil::getMD5(const std::string& text)
{
    char hex[MD5_DIGEST_STRING_LENGTH];
    if (!MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), hex))
        return "";
    return hex;
}

std::string CommonUtil::getSha256(const std::string& text)
{
    char hex[SHA256_DIGEST_STRING_LENGTH];
    if (!SHA256Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), hex))
        return "";
    return hex;
}
