#pragma once
// The local settings of "config.dat" as the platform bridge reads them: the
// push switches and the quiet hours. Getters and setters change only memory.

class ConfigData {
public:
    /// The settings singleton, created on first use.
    static ConfigData* getInstance();
    virtual ~ConfigData() = default;

    /// Remote push notifications on.
    [[nodiscard]] bool getRemotePush() const { return _remotePush; }
    void setRemotePush(bool on) { _remotePush = on; }
    /// Local notifications on.
    [[nodiscard]] bool getLocalPush() const { return _localPush; }
    void setLocalPush(bool on) { _localPush = on; }
    /// Quiet hours (manner mode) on: no local notification before 07:00.
    [[nodiscard]] bool getLocalManner() const { return _localManner; }
    void setLocalManner(bool on) { _localManner = on; }

private:
    ConfigData() = default;

    bool _remotePush = true;
    bool _localPush = true;
    bool _localManner = true;
};
