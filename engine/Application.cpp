#include "engine/Application.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {
Application* g_registered = nullptr;
// The object getInstance answers with while the game has registered none.
Application* g_standIn = nullptr;

std::string lower(std::string s)
{
    // tolower is undefined for negative values other than EOF, so the bytes are passed as unsigned
    // char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

Application::Application()
{
    // A second object neither takes over nor copies the locale; it keeps its defaults.
    if (g_registered)
        return;
    g_registered = this;
    // The device locale is the platform's: what it told the stand-in holds for the game's object too.
    if (g_standIn) {
        _language = g_standIn->_language;
        _country = g_standIn->_country;
    }
}

Application::Application(StandIn) {}

Application::~Application()
{
    // Destroying an unregistered object must not clear the registration of another.
    if (g_registered == this)
        g_registered = nullptr;
}

Application* Application::getInstance()
{
    if (g_registered)
        return g_registered;
    // Never destroyed, like the director: callers may hold it to the end.
    static Application* standIn = g_standIn = new Application(StandIn{});
    return standIn;
}

void Application::setDeviceLocale(const std::string& languageCode, const std::string& countryCode)
{
    _language = languageCode;
    _country = countryCode;
}

std::string Application::getCurrentLanguageCode() const
{
    const std::string code = lower(_language);
    // "zh-Hant" and "zh_TW" both give "zh"; "ja" has no separator and is returned whole.
    const size_t dash = code.find_first_of("-_");
    return dash == std::string::npos ? code : code.substr(0, dash);
}

LanguageType Application::getCurrentLanguage() const
{
    const std::string full = lower(_language);
    const std::string country = lower(_country);
    const std::string code = getCurrentLanguageCode();
    if (code == "zh") {
        // The script or region is gone from the short code, so the full string is compared; a bare
        // "zh" is decided by the country, where "TW" gives traditional.
        if (full == "zh-hant" || full == "zh-hk" || full == "zh-tw" || full == "zh_hant" || full == "zh_hk" ||
            full == "zh_tw" || country == "hk" || country == "tw")
            return LanguageType::CHINESE_TRADITIONAL;
        return LanguageType::CHINESE;
    }
    static const std::pair<const char*, LanguageType> CODES[] = {
        {"ja", LanguageType::JAPANESE},   {"fr", LanguageType::FRENCH},     {"it", LanguageType::ITALIAN},
        {"de", LanguageType::GERMAN},     {"es", LanguageType::SPANISH},    {"nl", LanguageType::DUTCH},
        {"ru", LanguageType::RUSSIAN},    {"ko", LanguageType::KOREAN},     {"hu", LanguageType::HUNGARIAN},
        {"pt", LanguageType::PORTUGUESE}, {"ar", LanguageType::ARABIC},     {"nb", LanguageType::NORWEGIAN},
        {"pl", LanguageType::POLISH},     {"tr", LanguageType::TURKISH},    {"uk", LanguageType::UKRAINIAN},
        {"ro", LanguageType::ROMANIAN},   {"bg", LanguageType::BULGARIAN},  {"be", LanguageType::BELARUSIAN},
    };
    for (const auto& [c, language] : CODES)
        if (code == c)
            return language;
    // "en" has no table entry and ends up here, as does an empty code.
    return LanguageType::ENGLISH;
}

bool Application::openURL(const std::string& url)
{
    if (url.empty())
        return false;
    _openedUrls.push_back(url);
    return true;
}

} // namespace engine
