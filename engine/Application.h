#pragma once
// The application object: life-cycle hooks the platform calls, the device
// locale, and links handed to the system browser.

#include <string>
#include <vector>

namespace engine {

enum class LanguageType {
    ENGLISH,
    CHINESE,
    CHINESE_TRADITIONAL,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    DUTCH,
    RUSSIAN,
    KOREAN,
    JAPANESE,
    HUNGARIAN,
    PORTUGUESE,
    ARABIC,
    NORWEGIAN,
    POLISH,
    TURKISH,
    UKRAINIAN,
    ROMANIAN,
    BULGARIAN,
    BELARUSIAN,
};

class Application {
public:
    /// The game's application object registers itself on construction (the first one made wins).
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The registered application object, or a plain stand-in while the game has made none; the
    /// stand-in never registers, so a game object made later still becomes the instance.
    static Application* getInstance();

    /// Called once after launch; false stops the run.
    virtual bool applicationDidFinishLaunching() { return true; }
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    /// The device locale as the platform reports it: ISO language and country codes.
    void setDeviceLocale(const std::string& languageCode, const std::string& countryCode);
    /// The device language: "zh-Hant", "zh-HK", "zh-TW" and "zh" in HK or TW are traditional
    /// Chinese, other "zh" simplified; "ja" Japanese; unknown codes English.
    [[nodiscard]] LanguageType getCurrentLanguage() const;
    /// The language part of the device locale, e.g. "ja".
    [[nodiscard]] std::string getCurrentLanguageCode() const;

    /// Hands a link to the system browser; there is none on the desktop, so links are kept
    /// for the host and tests to see.
    bool openURL(const std::string& url);
    [[nodiscard]] const std::vector<std::string>& getOpenedURLs() const { return _openedUrls; }
    void clearOpenedURLs() { _openedUrls.clear(); }

private:
    struct StandIn {};
    explicit Application(StandIn);

    std::string _language = "en";
    std::string _country;
    std::vector<std::string> _openedUrls;
};

} // namespace engine
