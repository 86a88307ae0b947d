#include "Data/SugorokuInfo.h"

#include "App/GameManager.h"

SugorokuInfo* SugorokuInfo::getInstance()
{
    return GameManager::getInstance()->getSugorokuInfo();
}
