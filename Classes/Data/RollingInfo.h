#pragma once

#include "Data/RollingResult.h"

/// The rolling object animation that shows a rolling prize. Holds no data: a process-wide singleton made on
/// first use and never destroyed, outside the game manager.
class RollingInfo
{
  public:
    static RollingInfo* getInstance();
    virtual ~RollingInfo();

    /// A random rolling object for the animation before the prize is known: coin, letter or item (one draw of
    /// the shared engine).
    [[nodiscard]] const char* getRollingItemPath() const;
    /// The rolling object of a prize by its commodity, or null for a commodity without one.
    [[nodiscard]] const char* getRollingItemPath(const RollingResult& result) const;
    /// Whether the prize's character (its count-or-id) has the oracle letter as its score-up item.
    [[nodiscard]] bool isScoreupLetter(const RollingResult& result) const;

  private:
    RollingInfo() = default;
};
