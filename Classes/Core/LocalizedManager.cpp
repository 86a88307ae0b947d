/*
 * Keeps a table of keys and texts for the current language and answers lookups from it.
 * setCurrentLanguage stores the language and loads its file, or the Japanese one when that is
 * absent; the content is parsed into a fresh table, which replaces the old one under the mutex
 * that the lookups take too. A key without an entry comes back as its own text.
 */
#include "Core/LocalizedManager.h"

#include "engine/FileUtils.h"

namespace {

// chars is a set, not a sequence; a text made up wholly of those characters ends up empty.
void trimChars(std::string& text, const char* chars, bool leading, bool trailing)
{
    if (trailing) {
        const size_t last = text.find_last_not_of(chars);
        text.erase(last == std::string::npos ? 0 : last + 1);
    }
    if (leading) {
        const size_t first = text.find_first_not_of(chars);
        text.erase(0, first == std::string::npos ? text.size() : first);
    }
}

std::string unescapeLineBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash before any other character, or at the very end, is copied as it stands.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace

LocalizedManager* LocalizedManager::getInstance()
{
    static LocalizedManager* instance = new LocalizedManager();
    return instance;
}

std::string LocalizedManager::getText(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto it = _table.find(key);
    return it == _table.end() ? key : it->second;
}

const char* LocalizedManager::getStr(const char* key) const
{
    if (!key)
        return "";
    std::lock_guard<std::mutex> lock(_mutex);
    const auto it = _table.find(key);
    // On a miss the caller's own pointer comes back, so it lives only as long as the key passed
    // in.
    return it == _table.end() ? key : it->second.c_str();
}

bool LocalizedManager::setCurrentLanguage(LanguageType language)
{
    // The file name is built from _language, so it is set before loading; it stays set when
    // loading fails.
    _language = language;
    return loadLocalizedString();
}

LanguageType LocalizedManager::getDefaultLanguage()
{
    const LanguageType device = engine::Application::getInstance()->getCurrentLanguage();
    if (device == LanguageType::JAPANESE || device == LanguageType::CHINESE_TRADITIONAL)
        return device;
    return LanguageType::ENGLISH;
}

LanguageType LocalizedManager::getLanguage(int langId)
{
    switch (langId) {
    case 1:
        return LanguageType::JAPANESE;
    case 3:
        return LanguageType::CHINESE_TRADITIONAL;
    default:
        return LanguageType::ENGLISH;
    }
}

// Not a full inverse of getLanguage: a language without an id gives 0, and getLanguage turns 0
// into English.
int LocalizedManager::getLangId(LanguageType language)
{
    switch (language) {
    case LanguageType::JAPANESE:
        return 1;
    case LanguageType::ENGLISH:
        return 2;
    case LanguageType::CHINESE_TRADITIONAL:
        return 3;
    default:
        return 0;
    }
}

std::string LocalizedManager::getLanguageCode(LanguageType language)
{
    switch (language) {
    case LanguageType::JAPANESE:
        return "jp";
    case LanguageType::CHINESE_TRADITIONAL:
        return "zhtw";
    default:
        return "en";
    }
}

std::string LocalizedManager::getLocalizedFileName(LanguageType language)
{
    return std::string(LOCALIZED_DIR) + "/Localized_" + getLanguageCode(language);
}

std::string LocalizedManager::getLocalizedPath(LanguageType language)
{
    return std::string(LOCALIZED_DIR) + "/" + getLanguageCode(language);
}

bool LocalizedManager::loadLocalizedString()
{
    auto* files = engine::FileUtils::getInstance();
    std::string fileName = getLocalizedFileName(_language);
    if (!files->isFileExist(fileName))
        fileName = getLocalizedFileName(LanguageType::JAPANESE);
    const std::string content = files->getStringFromFile(fileName);
    if (content.empty())
        return false;
    // Parsing happens before the lock is taken, so lookups wait only for the move.
    auto table = parse(content);
    std::lock_guard<std::mutex> lock(_mutex);
    _table = std::move(table);
    return true;
}

std::map<std::string, std::string> LocalizedManager::parse(const std::string& content)
{
    std::map<std::string, std::string> table;
    size_t lineStart = 0;
    while (lineStart <= content.size()) {
        size_t lineEnd = content.find('\n', lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = content.size();
        const std::string line = content.substr(lineStart, lineEnd - lineStart);
        // Advanced before the continue below, or a line without an equals sign would repeat
        // forever.
        lineStart = lineEnd + 1;

        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string key = line.substr(0, equals);
        std::string text = line.substr(equals + 1);
        // The order matters: for "A" = "Hi;"; the carriage return and blanks go first to bare the
        // outer characters, then the opening quote, the last semicolon and the closing quote,
        // leaving Hi; with its inner semicolon.
        trimChars(text, "\r", false, true);
        trimChars(key, " \t", true, true);
        trimChars(text, " \t", true, true);
        trimChars(key, "\"", true, true);
        trimChars(text, "\"", true, false);
        trimChars(text, ";", false, true);
        trimChars(text, "\"", false, true);
        // emplace keeps the first text when a key appears twice.
        table.emplace(std::move(key), unescapeLineBreaks(text));
    }
    return table;
}

const char* getLocalizedString(const char* key)
{
    return LocalizedManager::getInstance()->getStr(key);
}
