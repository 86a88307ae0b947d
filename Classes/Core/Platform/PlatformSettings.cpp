/*
 * Provides the one shared settings object, built on first use.
 */
#include "Core/Platform/PlatformSettings.h"

PlatformSettings& PlatformSettings::getInstance()
{
    static PlatformSettings settings;
    return settings;
}
