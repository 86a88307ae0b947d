#include "Data/DinnerInfo.h"

#include "App/GameManager.h"

DinnerInfo* DinnerInfo::getInstance()
{
    return GameManager::getInstance()->getDinnerInfo();
}

DinnerInfo::~DinnerInfo() = default;
