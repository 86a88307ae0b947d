/*
 * Keeps the installed plug-in pointer and answers with a shared idle instance while it is null.
 */
#include "Core/Platform/AppsFlyerPlugin.h"

namespace {

AppsFlyerPlugin* s_plugin = nullptr;

} // namespace

AppsFlyerPlugin* AppsFlyerPlugin::get()
{
    static AppsFlyerPlugin idle;
    return s_plugin ? s_plugin : &idle;
}

void AppsFlyerPlugin::set(AppsFlyerPlugin* plugin)
{
    s_plugin = plugin;
}
