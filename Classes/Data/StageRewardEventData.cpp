/*
 * Defines the virtual destructor outside the class, with no extra cleanup.
 */
#include "Data/StageRewardEventData.h"

StageRewardEventData::~StageRewardEventData() = default;
