/*
 * Defines the virtual destructor; the accessors are inline in the header.
 */
#include "Data/ScoreOvertakeData.h"

ScoreOvertakeData::~ScoreOvertakeData() = default;
