/*
 * Defines the virtual destructor out of line; the members clean up themselves.
 */
#include "Data/AdminMessageData.h"

AdminMessageData::~AdminMessageData() = default;
