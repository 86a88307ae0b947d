#pragma once
// The one-screen map of the festival event: my name, picture and place, the running term's stage badge
// and clock, the time left to the term's aggregation (or, while it aggregates, to the term's end), the
// festival points, the two boosted characters, and buttons to the term's stage, the rankings, the point
// missions and the normal map. Its layout follows the festival's status; the first frame that sees the
// status change shows the five-second wait and closes the window with 404, so the map scene fetches the
// ranking and builds it again with code 3. Entered with code 3 it shows each finished term's result and
// the rewards it gave, then the point ranking's rewards once. Main thread only.

#include "Wnd/Map/IndoorMapWnd.h"

#include <cstdint>
#include <memory>
#include <string>

class NumberSpriteCell;
class SSFontData;

class MapWndFest : public IndoorMapWnd
{
  public:
    /// The window's close codes: back to the normal map, and the festival's status changed.
    static constexpr int CLOSE_NORMAL_MAP = 401;
    static constexpr int CLOSE_STATUS_CHANGED = 404;
    /// The create code of a map entered afresh (its finished terms' results show).
    static constexpr int CODE_ENTERED = 3;
    /// The points the header counts to at most.
    static constexpr int MAX_SHOWN_POINTS = 9999;

    /// A festival map window of a create code; null when init fails.
    static MapWndFest* createWithCode(ECreateCode code);
    ~MapWndFest() override;

    bool initWithCode(ECreateCode code) override;
    void update(float dt) override;
    void opened() override;
    [[nodiscard]] std::string getDataKey() override { return "ui_menu_fes"; }
    [[nodiscard]] std::string getMenuName() override;
    [[nodiscard]] std::string getFooterName() override { return "menu_footer_fes"; }
    void scrollViewDidScroll(engine::ui::ScrollView* /*view*/) override {}
    [[nodiscard]] MapInfo::EMapType getMapType() override { return MapInfo::FEST; }
    void setPicture() override;
    [[nodiscard]] int getStageStarCount(int /*stageId*/) override { return 0; }

    void initButton();
    void setUserName();
    void setFestRank();
    void setFestStage();
    void setFestPomuBoost();
    void setMissionButton();
    void updateMissionButton();
    /// My place, then the term's parts.
    void updateRanking();
    /// The point ranking's received rewards, once per entry of the map and only while the holder has some;
    /// the holder forgets them when the list closes.
    void openPointRewardGetDialog();
    /// The five-second wait, then the close with 404.
    void openWaitDialog();
    /// The term rankings, on the running term's tab.
    void openFestRankingDialog();

    // --- state the tests read ---

    [[nodiscard]] int getFestStatus() const { return _festStatus; }
    [[nodiscard]] int getTermId() const { return _termId; }
    [[nodiscard]] int64_t getEventEndTime() const { return _eventEndTime; }
    [[nodiscard]] const std::string& getResourceName() const { return _resourceName; }
    [[nodiscard]] NumberSpriteCell* getMissionTimeCell() const { return _missionTimeCell; }
    [[nodiscard]] NumberSpriteCell* getPointCell() const { return _pointCell; }
    [[nodiscard]] NumberSpriteCell* getTermTimeCell() const { return _termTimeCell; }
    [[nodiscard]] AnimationPlayer* getEventEndPlayer() const { return _eventEndPlayer; }
    [[nodiscard]] AnimationPlayer* getMissionButtonPlayer() const;
    /// The text of the remaining days in the mission button ("" when none shows).
    [[nodiscard]] const std::string& getRemainingDaysText() const { return _remainingDaysShown; }

  protected:
    MapWndFest();

  private:
    /// The reward chain of a finished term after its result closed: rank rewards, lucky rewards, then the
    /// term's rewards forgotten and the point ranking's rewards.
    void openTermRewards(int term, int kind);
    void endTermRewards(int term);
    void updateEventPoint();
    /// The stage button of the window's status.
    [[nodiscard]] const char* stageButtonName() const;

    int _festStatus = 0;
    int _termId = 0;
    int64_t _eventEndTime = 0;
    std::string _resourceName;
    NumberSpriteCell* _missionTimeCell = nullptr;
    std::unique_ptr<SSFontData> _remainingDaysText;
    std::string _remainingDaysShown;
    AnimationPlayer* _eventEndPlayer = nullptr;
    NumberSpriteCell* _pointCell = nullptr;
    NumberSpriteCell* _termTimeCell = nullptr;
    bool _pointRewardsShown = false;
};
