#include "Core/Platform/CommonPlatform.h"

namespace {

// Updated by the music check of the bridge; false until another app is seen playing.
bool s_otherMusicActive = false;

} // namespace

bool CommonPlatform::isOtherMusicActive()
{
    return s_otherMusicActive;
}

void CommonPlatform::setCrashlyticsLog(const std::string& /*key*/, int /*value*/) {}

void CommonPlatform::setCrashlyticsLog(const std::string& /*key*/, const std::string& /*value*/) {}
