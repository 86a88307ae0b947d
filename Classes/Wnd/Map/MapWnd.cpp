/*
 * Defines the constructor and destructor out of line, both defaulted.
 */
#include "Wnd/Map/MapWnd.h"

MapWnd::MapWnd() = default;

MapWnd::~MapWnd() = default;
