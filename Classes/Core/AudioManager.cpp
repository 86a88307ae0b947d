#include "Core/AudioManager.h"

#include "engine/AudioEngine.h"

#include <cstdio>
#include <string>

namespace {
int playFile(const char* format, int id, bool loop)
{
    char name[64];
    std::snprintf(name, sizeof name, format, id);
    return engine::AudioEngine::play2d(name, loop);
}
} // namespace

AudioManager* AudioManager::getInstance()
{
    static AudioManager instance;
    return &instance;
}

int AudioManager::playME(ME id, int, bool, bool loop) { return playFile("sound/me/me_%03d.ogg", id, loop); }

int AudioManager::playSE(SE id, int, bool, bool loop)
{
    // Only the tap sound is known so far.
    return id == 1 ? engine::AudioEngine::play2d("sound/se/01_tap.ogg", loop) : engine::AudioEngine::INVALID_AUDIO_ID;
}

int AudioManager::playSkillSE(int skillId, int, bool) { return playFile("sound/se/skill_%03d.ogg", skillId, false); }

int AudioManager::playGimmickSE(int gimmickId, int, bool) { return playFile("sound/se/gi_%05d.ogg", gimmickId, false); }
