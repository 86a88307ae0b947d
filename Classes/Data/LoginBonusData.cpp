/*
 * Gives the virtual destructor its body; the fields need no cleanup.
 */
#include "Data/LoginBonusData.h"

LoginBonusData::~LoginBonusData() = default;
