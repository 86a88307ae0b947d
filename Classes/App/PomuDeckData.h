#pragma once

#include <vector>

/// One of my saved companion decks: the pomu ids in slot order and the room background.
struct PomuDeckData
{
    /// 0-based deck number ("deckNo").
    int deckNo = 0;
    std::vector<int> pomuIdList;
    int backgroundId = 0;
};
