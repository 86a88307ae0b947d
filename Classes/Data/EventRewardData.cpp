/*
 * Defines the virtual destructor out of line, with default member cleanup.
 */
#include "Data/EventRewardData.h"

EventRewardData::~EventRewardData() = default;
