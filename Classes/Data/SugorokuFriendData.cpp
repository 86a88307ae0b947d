/*
 * Fills a friend's board position in one call, overwriting all four fields without checking them.
 */
#include "Data/SugorokuFriendData.h"

SugorokuFriendData::~SugorokuFriendData() = default;

void SugorokuFriendData::set(const std::string& playerId, int sugorokuLap, int currentBoardMapId,
                             int currentBlockId)
{
    _playerId = playerId;
    _sugorokuLap = sugorokuLap;
    _currentBoardMapId = currentBoardMapId;
    _currentBlockId = currentBlockId;
}
