#pragma once
// The base of the scrolling area maps (the normal, event and dinner maps): all
// of MapBaseWnd, nothing added.

#include "Wnd/Map/MapBaseWnd.h"

class MapWnd : public MapBaseWnd
{
  public:
    ~MapWnd() override;

  protected:
    MapWnd();
};
