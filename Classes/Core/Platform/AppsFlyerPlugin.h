#pragma once
// Our own narrow view of the attribution SDK's engine plug-in, so the facade's
// rules hold without the SDK: the build links a plug-in that does nothing
// unless the deployment (or a test) installs a real one.

#include "engine/Value.h"

#include <functional>
#include <string>

class AppsFlyerPlugin {
public:
    /// Attribution data: text keys to values.
    using DataCallback = std::function<void(const engine::ValueMap&)>;
    /// A failure text.
    using FailCallback = std::function<void(const std::string&)>;

    /// The installed plug-in; a do-nothing one until set().
    static AppsFlyerPlugin* get();
    /// Installs a plug-in (not owned; null restores the do-nothing one).
    static void set(AppsFlyerPlugin* plugin);

    virtual ~AppsFlyerPlugin() = default;
    /// Stops (true) or un-stops (false) all measurement.
    virtual void stop(bool /*stopped*/) {}
    virtual void setDebugLog(bool /*on*/) {}
    virtual void setUninstallSandbox(bool /*on*/) {}
    virtual void setDevKey(const std::string& /*key*/) {}
    virtual void setCurrencyCode(const std::string& /*code*/) {}
    virtual void setInviteOneLinkTemplateId(const std::string& /*id*/) {}
    virtual void setConversionDataCallbacks(DataCallback /*success*/, FailCallback /*failure*/) {}
    virtual void setAppOpenAttributionCallbacks(DataCallback /*success*/, FailCallback /*failure*/) {}
    virtual void setUninstallSenderId(const std::string& /*senderId*/) {}
    virtual void start() {}
    /// One in-app event with its parameters.
    virtual void trackEvent(const std::string& /*name*/, const engine::ValueMap& /*values*/) {}
};
