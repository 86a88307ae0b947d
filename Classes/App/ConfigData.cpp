#include "App/ConfigData.h"

ConfigData* ConfigData::getInstance()
{
    static ConfigData* instance = new ConfigData();
    return instance;
}
