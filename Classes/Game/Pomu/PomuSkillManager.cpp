#include "Game/Pomu/PomuSkillManager.h"

PomuSkillManager* PomuSkillManager::getInstance()
{
    static PomuSkillManager* instance = new PomuSkillManager();
    return instance;
}

PomuSkillManager::~PomuSkillManager() = default;

int PomuSkillManager::getNumSkillTarget(int skillType) const
{
    // The player taps the piece these skills act on.
    switch (skillType) {
    case 2: case 3: case 101: case 102: case 111: case 112: case 114: case 202: case 211:
    case 301: case 302: case 304: case 401: case 402: case 451:
        return 1;
    default:
        return 0;
    }
}
