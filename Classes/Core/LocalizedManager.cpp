#include "Core/LocalizedManager.h"

LocalizedManager* LocalizedManager::getInstance()
{
    static LocalizedManager* instance = new LocalizedManager();
    return instance;
}

bool LocalizedManager::setCurrentLanguage(LanguageType language)
{
    _language = language;
    return false;
}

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
