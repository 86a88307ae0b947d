/*
 * Gives the free item record's virtual destructor its one definition.
 */
#include "Data/FreeItemData.h"

FreeItemData::~FreeItemData() = default;
