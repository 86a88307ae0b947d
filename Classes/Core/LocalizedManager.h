#pragma once
// The current language and its key-to-text table, read from
// "localized/Localized_<code>". Keys: "LS_TEXT_" titles and labels,
// "LS_MSG_" messages.

#include "engine/Application.h"

#include <map>
#include <mutex>
#include <string>

using LanguageType = engine::LanguageType;

class LocalizedManager {
public:
    /// Directory of the text files and of the per-language resource folders.
    static constexpr const char* LOCALIZED_DIR = "localized";

    /// The singleton (English, empty table until setCurrentLanguage).
    static LocalizedManager* getInstance();
    virtual ~LocalizedManager() = default;

    /// The text of a key, owned by the table until the next reload; the key pointer itself when absent.
    [[nodiscard]] const char* getStr(const char* key) const;
    /// A copy of the text of a key (the key when absent), safe on any thread while the table reloads.
    [[nodiscard]] std::string getText(const std::string& key) const;
    /// Stores the language and reloads the table; true when a table was read.
    bool setCurrentLanguage(LanguageType language);
    [[nodiscard]] LanguageType getCurrentLanguage() const { return _language; }

    /// The device language when it is English, traditional Chinese or Japanese, else English.
    [[nodiscard]] static LanguageType getDefaultLanguage();
    /// Language id to language: 1 Japanese, 2 English, 3 traditional Chinese, anything else English.
    [[nodiscard]] static LanguageType getLanguage(int langId);
    /// Language to id (1 Japanese, 2 English, 3 traditional Chinese, else 0); also sent to the server.
    [[nodiscard]] static int getLangId(LanguageType language);
    /// Id of the current language.
    [[nodiscard]] int getLangId() const { return getLangId(_language); }
    /// File code: "jp", "en", "zhtw" ("en" for any other language).
    [[nodiscard]] static std::string getLanguageCode(LanguageType language);
    /// "localized/Localized_" + file code.
    [[nodiscard]] static std::string getLocalizedFileName(LanguageType language);
    /// "localized/" + file code: the language's own resource folder.
    [[nodiscard]] static std::string getLocalizedPath(LanguageType language);
    [[nodiscard]] std::string getLocalizedPath() const { return getLocalizedPath(_language); }

    /// Reads the current language's file (the Japanese one when it is missing); false keeps the old table.
    bool loadLocalizedString();

    /// Parses text-file content into a table; lines without "=" are skipped, the first line of a key wins.
    [[nodiscard]] static std::map<std::string, std::string> parse(const std::string& content);

private:
    LocalizedManager() = default;

    LanguageType _language = LanguageType::ENGLISH;
    std::map<std::string, std::string> _table;
    // The Java layer looks texts up from its own thread.
    mutable std::mutex _mutex;
};

/// The text of a key in the current language; the key itself when absent.
[[nodiscard]] const char* getLocalizedString(const char* key);
