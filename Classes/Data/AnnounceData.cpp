/*
 * Defines the virtual destructor, which leaves the animation player undeleted.
 */
#include "Data/AnnounceData.h"

AnnounceData::~AnnounceData() = default;
