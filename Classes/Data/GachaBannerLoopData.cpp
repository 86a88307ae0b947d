/*
 * Defines the banner picture record's virtual destructor outside its header.
 */
#include "Data/GachaBannerLoopData.h"

GachaBannerLoopData::~GachaBannerLoopData() = default;
