/*
 * Anchors the pack record's virtual destructor in one translation unit.
 */
#include "Data/PackSaleData.h"

PackSaleData::~PackSaleData() = default;
