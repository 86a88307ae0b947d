#pragma once
// The currency header of the map screens: clovers with their recovery timer,
// coins, rubies and, while the dinner event is open, dinner tickets; sale
// badges, "+" buttons that open the matching shop, gain and loss animations,
// and the reward animation after a stage. Main thread only.

#include "UI/MapHeaderMiniUI.h"

class MapHeaderUI : public MapHeaderMiniUI
{
  public:
    /// Clovers at or above this show the "full" text.
    static constexpr int CLOVER_FULL = 5;

    /// A header with its own player; null when init fails.
    static MapHeaderUI* create();
    /// A header on a player the window already shows; null when init fails.
    static MapHeaderUI* createWithPlayer(AnimationPlayer* player);

    bool initWithPlayer(AnimationPlayer* player) override;
    [[nodiscard]] std::string getMotionName() override { return "menu_header/menu_header"; }

    /// Counts the shown coins towards n.
    void setCoinCountNumber(int n);
    /// My coins, owned minus reserved, at most 99999999.
    [[nodiscard]] static int getMyCoin();
    /// The achievement animation after a stage of a normal, event or craft map.
    void playGetRewardAnime(bool cleared);
    /// The same after a festival stage.
    void playGetFestRewardAnime(bool cleared);
    /// Whether the dinner event is open and its "+" button works.
    [[nodiscard]] bool isDinnerAvailable() const { return _dinnerAvailable; }

    [[nodiscard]] NumberSpriteCell* getCoinCell() const { return _coinCell; }
    [[nodiscard]] NumberSpriteCell* getCloverCell() const { return _cloverCell; }
    [[nodiscard]] NumberSpriteCell* getCloverTimerCell() const { return _cloverTimerCell; }
    [[nodiscard]] NumberSpriteCell* getTicketCell() const { return _ticketCell; }
    [[nodiscard]] NumberSpriteCell* getTicketTimerCell() const { return _ticketTimerCell; }

    void update(float dt) override;

  protected:
    MapHeaderUI() = default;

  private:
    /// A timer cell in the nested player of the part (beside that player, which it holds).
    NumberSpriteCell* makeTimerCell(const std::string& part);
    void showCloverCount();
    void showTicketCount();
    /// Plays an animation of the header's file on the header once; the player goes at its end.
    void playOnHeader(const std::string& animation);
    /// Plays an achievement animation of a file in a new player on the header, which goes at its end.
    AnimationPlayer* playAchievement(const std::string& path, const std::string& animation);

    NumberSpriteCell* _coinCell = nullptr;
    NumberSpriteCell* _cloverCell = nullptr;
    NumberSpriteCell* _cloverTimerCell = nullptr;
    NumberSpriteCell* _ticketCell = nullptr;
    NumberSpriteCell* _ticketTimerCell = nullptr;
    bool _dinnerAvailable = true;
};
