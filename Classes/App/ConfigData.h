#pragma once
// The local settings kept in "config.dat", an engine value-map file in the
// writable directory: volumes, push switches, quiet hours, the display
// language and the app version that wrote it. Getters and setters change only
// memory; `save` writes the file.

#include <string>

class ConfigData
{
  public:
    static constexpr const char* FILE_NAME = "config.dat";
    /// Layout version of the file this client writes.
    static constexpr int FILE_VERSION = 1;

    /// What `load` found.
    enum class LoadResult {
        /// The file was read.
        LOADED,
        /// There was no file: defaults were written.
        CREATED,
        /// The file could not be read as settings: defaults were written over it.
        REPLACED,
    };

    /// The settings singleton, created on first use with the defaults.
    static ConfigData* getInstance();
    /// Back to the defaults in memory (tests, and the title after a full reset).
    static void resetInstance();
    virtual ~ConfigData() = default;

    /// Reads "config.dat"; a missing, truncated or malformed file gives the defaults, written at once.
    LoadResult load();
    /// Writes every setting to "config.dat" atomically (file version, app version, volumes, switches,
    /// and the language id when it is not 0); false when the file could not be written.
    bool save() const;

    /// The app version that last wrote the settings; empty before any.
    [[nodiscard]] const std::string& getAppVersion() const { return _appVersion; }
    void setAppVersion(const std::string& version) { _appVersion = version; }
    /// Music and effect volume, 0 to 1.
    [[nodiscard]] float getBgmVolume() const { return _bgmVolume; }
    void setBgmVolume(float volume);
    [[nodiscard]] float getSeVolume() const { return _seVolume; }
    void setSeVolume(float volume);
    /// True when both volumes are 0.
    [[nodiscard]] bool isSoundMute() const { return _bgmVolume <= 0.0f && _seVolume <= 0.0f; }
    /// Remote push notifications on.
    [[nodiscard]] bool getRemotePush() const { return _remotePush; }
    void setRemotePush(bool on) { _remotePush = on; }
    /// Local notifications on.
    [[nodiscard]] bool getLocalPush() const { return _localPush; }
    void setLocalPush(bool on) { _localPush = on; }
    /// Quiet hours (manner mode) on: no local notification at night.
    [[nodiscard]] bool getLocalManner() const { return _localManner; }
    void setLocalManner(bool on) { _localManner = on; }
    /// Display language: 0 follows the device, 1 Japanese, 2 English, 3 Traditional Chinese.
    [[nodiscard]] int getLangId() const { return _langId; }
    void setLangId(int langId) { _langId = langId; }

  private:
    ConfigData() = default;
    [[nodiscard]] static std::string path();

    std::string _appVersion;
    float _bgmVolume = 1.0f;
    float _seVolume = 1.0f;
    bool _remotePush = true;
    bool _localPush = true;
    bool _localManner = true;
    int _langId = 0;
};
