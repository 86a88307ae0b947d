/*
 * Holds one friend's place as a lap, a board map and a block. SugorokuData makes an entry, calls
 * set() and then stores it, and later finds it by player id.
 */
#pragma once

#include <string>

/// Where a friend stands on the board game.
class SugorokuFriendData
{
  public:
    // Until set() or the setters run, the player id is empty and the numbers are 0.
    SugorokuFriendData() = default;
    virtual const std::string& getPlayerId() const { return _playerId; }
    virtual void setPlayerId(const std::string& value) { _playerId = value; }
    virtual int getSugorokuLap() const { return _sugorokuLap; }
    virtual void setSugorokuLap(int value) { _sugorokuLap = value; }
    virtual int getCurrentBoardMapId() const { return _currentBoardMapId; }
    virtual void setCurrentBoardMapId(int value) { _currentBoardMapId = value; }
    virtual int getCurrentBlockId() const { return _currentBlockId; }
    virtual void setCurrentBlockId(int value) { _currentBlockId = value; }
    virtual ~SugorokuFriendData();

    /// Every field, in order.
    void set(const std::string& playerId, int sugorokuLap, int currentBoardMapId, int currentBlockId);

  private:
    std::string _playerId;
    int _sugorokuLap = 0;
    int _currentBoardMapId = 0;
    int _currentBlockId = 0;
};
