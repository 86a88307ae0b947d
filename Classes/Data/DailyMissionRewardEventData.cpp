/*
 * Gives the event record's virtual destructor its one out-of-line definition.
 */
#include "Data/DailyMissionRewardEventData.h"

DailyMissionRewardEventData::~DailyMissionRewardEventData() = default;
