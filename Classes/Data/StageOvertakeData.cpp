/*
 * Defines the virtual destructor outside the class, with no extra cleanup.
 */
#include "Data/StageOvertakeData.h"

StageOvertakeData::~StageOvertakeData() = default;
