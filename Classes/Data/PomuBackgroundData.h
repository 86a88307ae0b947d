#pragma once

#include <cstdint>

/// A character background I own; character id 0 stands for the default background.
class PomuBackgroundData
{
  public:
    PomuBackgroundData() = default;
    virtual int getPomuId() const { return _pomuId; }
    virtual void setPomuId(int value) { _pomuId = value; }
    /// Whether the background is the one set on my profile.
    virtual bool getDeckSetFlag() const { return _deckSetFlag; }
    virtual void setDeckSetFlag(bool value) { _deckSetFlag = value; }
    /// When I got it, Unix ms.
    virtual int64_t getGetDate() const { return _getDate; }
    virtual void setGetDate(int64_t value) { _getDate = value; }
    virtual ~PomuBackgroundData();

    void set(int pomuId, bool deckSetFlag, int64_t getDate);

  private:
    int _pomuId = 0;
    bool _deckSetFlag = false;
    int64_t _getDate = 0;
};
