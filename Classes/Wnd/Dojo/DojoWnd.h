#pragma once
// The dojo event's one-screen map: the season, my rank with its belt, picture
// and medal, the next rank's reward and the plays it still needs, a character
// that follows the play status, and the buttons to the normal map, the dojo
// stage, the ranking, the rank rewards, the past certificates and the help
// page. It shows the rank-up after a dojo stage and a finished season's
// certificate with its reward. It reads the dojo holder only, except that it
// clears the season result once shown. Main thread only.

#include "Wnd/Map/IndoorMapWnd.h"

#include <cstdint>
#include <string>

class AnimationPlayer;

class DojoWnd : public IndoorMapWnd
{
  public:
    /// The dojo map window of a create code; null when init fails.
    static DojoWnd* createWithCode(ECreateCode code);

    bool initWithCode(ECreateCode code) override;
    /// The map base's opening, then the dojo tutorial and a finished season's certificate.
    void opened() override;

    [[nodiscard]] std::string getDataKey() override { return "ui_menu_dojo"; }
    [[nodiscard]] std::string getMenuName() override;
    [[nodiscard]] std::string getFooterName() override;
    void scrollViewDidScroll(engine::ui::ScrollView* /*view*/) override {}
    [[nodiscard]] MapInfo::EMapType getMapType() override { return MapInfo::DOJO; }
    [[nodiscard]] int getStageStarCount(int /*stageId*/) override { return 0; }
    /// Starts the first-visit tutorial of the dojo event for the id (trigger 900) when it is due.
    bool checkAndPlayEvMapFirstDispTutorial(int id) override;

    /// Makes the buttons.
    void initButton();
    /// Draws rank, belt, next reward and plays left from the holder, without the rank-up's substitution.
    void updateDojoInfo();
    void openDojoRankingDialog();
    void openDojoRankRewardDialog();

    /// DojoInfo::PLAY_STATUS_... taken when the window was built.
    [[nodiscard]] int getPlayStatus() const { return _playStatus; }
    /// The end of the dojo event (Unix ms), 0 without one.
    [[nodiscard]] int64_t getEventEnd() const { return _eventEnd; }
    /// The rank and the plays left shown.
    [[nodiscard]] int getShownRank() const { return _shownRank; }
    [[nodiscard]] int getShownPlaysLeft() const { return _shownPlaysLeft; }
    /// The character's player, or null.
    [[nodiscard]] AnimationPlayer* getCharacterPlayer() const { return _character; }

  protected:
    DojoWnd() = default;

  private:
    /// Draws a rank: the next rank's reward, the plays left (1 while the rank-up is pending), the rank text
    /// and the belt.
    void showRank(int rank, bool rankUpPending);
    void makeLabels();
    void makeCharacter();
    /// The rank-up dialog when a dojo stage changed a known rank.
    void checkRankUp();
    /// A finished season's certificate, then its reward.
    void showSeasonResult();
    void openTutorialPage();

    int _playStatus = 0;
    int64_t _eventEnd = 0;
    int _shownRank = -1;
    int _shownPlaysLeft = 0;
    AnimationPlayer* _character = nullptr;
};
