#pragma once
// The current language. Only what the animation player's texts ask is declared
// here so far.

#include "engine/Application.h"

using LanguageType = engine::LanguageType;

class LocalizedManager {
public:
    static LocalizedManager* getInstance();
    virtual ~LocalizedManager() = default;

    /// Stores the language; true when a table was read.
    bool setCurrentLanguage(LanguageType language);
    [[nodiscard]] LanguageType getCurrentLanguage() const { return _language; }
    /// Language to id (1 Japanese, 2 English, 3 traditional Chinese, else 0).
    [[nodiscard]] static int getLangId(LanguageType language);
    /// Id of the current language.
    [[nodiscard]] int getLangId() const { return getLangId(_language); }

private:
    LocalizedManager() = default;
    LanguageType _language = LanguageType::ENGLISH;
};
