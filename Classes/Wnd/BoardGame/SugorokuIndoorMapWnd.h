#pragma once
// The map window of the board-game event: the event's board of 25 squares in
// a scroll view, my piece and my friends' pieces on it, the dice and special
// dice buttons with their counters, the lap-reward chest, the event-mission
// button with the time left, and the footer and side buttons. A turn replays
// the server's answer to a roll: the dice, the walk square by square, the
// dialogs of the squares, the goal and the second map, stop and bonus stages,
// and a last walk to where the server put the piece. Everything it shows comes
// from SugorokuInfo; the window never decides a roll. Main thread only.

#include "Data/RewardData.h"
#include "Data/SugorokuFriendData.h"
#include "Wnd/Map/IndoorMapWnd.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class EventAreaMissionButton;
class HttpData;
class EventSugorokuBoardBlockMast;
class ScrollBarView;
class SugorokuItemListDialog;

class SugorokuIndoorMapWnd : public IndoorMapWnd
{
  public:
    /// Squares on a board.
    static constexpr int BOARD_SQUARES = 25;
    /// The board part that draws each square index (the start and goal share one, as do 6 and 18).
    static const int SQUARE_PARTS[BOARD_SQUARES];
    /// Commodities of a die and of the special dice.
    static constexpr int COMMODITY_DICE = 7000;
    static constexpr int COMMODITY_POINT = 7010;
    /// Dice held from which no more fit.
    static constexpr int MAX_DICE = 99;
    static constexpr int RESULT_SUGOROKU_EVENT_END = 17001;
    static constexpr EResultCode CLOSE_NORMAL_MAP = static_cast<EResultCode>(401);
    static constexpr EResultCode CLOSE_SUGOROKU_MAP = static_cast<EResultCode>(409);
    /// "/tapjoy/sugorokuMovieDiceBonus" statuses.
    static constexpr int MOVIE_CLAIM = 0;
    static constexpr int MOVIE_OPENED = 1;
    static constexpr int MOVIE_NO_REWARD = 2;

    /// The window of a create code; null when the board cannot be built.
    static SugorokuIndoorMapWnd* createWithCode(ECreateCode code);
    SugorokuIndoorMapWnd();
    ~SugorokuIndoorMapWnd() override;

    bool initWithCode(ECreateCode code) override;
    void opened() override;
    void update(float dt) override;

    [[nodiscard]] std::string getDataKey() override { return "ui_menu_sugoroku"; }
    [[nodiscard]] std::string getMenuName() override { return "map_sugoroku/map_sugoroku_1_board"; }
    [[nodiscard]] std::string getFooterName() override { return "menu_footer_sugoroku"; }
    [[nodiscard]] MapInfo::EMapType getMapType() override { return MapInfo::SUGOROKU; }
    [[nodiscard]] int getStageStarCount(int /*stageId*/) override { return 0; }
    void scrollViewDidScroll(engine::ui::ScrollView* /*view*/) override {}
    engine::Node* getTutorialFocusPartForSubMap(int tutorialId, EFocusAnime& focusAnime) override;

    // --- the board ---

    void initBoard();
    /// Draws the squares of SugorokuInfo's board map: at once, or square by square 10 frames apart when the
    /// map changed; then the completion. False, with nothing drawn, when the map has no squares.
    bool setBoardBlock(const Continuation& completion, bool immediate);
    void setBoardBlockIndex(int index);
    /// The shown board's square of a block id, or null (owned by the holder).
    [[nodiscard]] const EventSugorokuBoardBlockMast* getBoardBlockMast(int blockId) const;
    /// The square index (0 to 24) a position (1-based, may pass 25) stands on.
    [[nodiscard]] static int getSquareIndex(int position);
    /// Where a position is drawn in the board player; (0, 0) when its part is missing.
    [[nodiscard]] engine::Vec2 getIconPosition(int position);
    using MapBaseWnd::getIconPosition;
    /// Scrolls the board to a position over the frames (immediate: at once); then the completion.
    void scrollBoard(int position, const Continuation& completion, bool immediate, int frames);

    // --- counters, pieces, chest, buttons ---

    void setDiceNum();
    void setSugorokuLap(AnimationPlayer* player, int lap, bool mine);
    void setPicture() override;
    void initMyIconWait();
    void playMyIconWait();
    void initFriendIconWait();
    void setTreasure();
    void initTreasure(int lapsLeft);
    void initButton();
    void setEventAreaMissionButton();
    void updateEventAreaMissionButton();
    /// The board-game stage dialog under the header; the completion runs after its close.
    void dispStageDialog(int stageId) override;
    void dispStageDialog(int stageId, const Continuation& completion);

    // --- the turn ---

    /// Spends a die (7000) or a special die (7001 to 7006) on a roll the server makes.
    void rollDice(int commodityId);
    /// The walk and the squares' dialogs of the reply; the completion runs once at the very end.
    void playMyIconMoveAndOpenRewardDialog(const Continuation& completion);
    /// Walks my piece from where it stands to a position, a step a square.
    void playMyIconMove(int position, const Continuation& completion);
    using MapBaseWnd::playMyIconMove;
    /// The dialog of the square the reply names; then the completion.
    void openRewardDialog(const Continuation& completion);
    void openRewardDialog(int type, int blockId, const Continuation& completion);
    void openPointGetListDialog(const Continuation& completion);
    void openRewardGetListDialog(const Continuation& completion);
    void openGoalRewardDialog(const Continuation& completion);
    void openSugorokuOpenSecondMapDialog(const Continuation& completion);
    void openSugorokuRewardDialog(const Continuation& completion);
    /// The video die: only while a board-game video is ready.
    void playVideo();
    void afterPlayVideo(bool completed);

    // --- state the tests and the host read ---

    [[nodiscard]] const std::string& getResourceName() const { return _resourceName; }
    [[nodiscard]] bool isEventEnded() const { return _eventEnded; }
    [[nodiscard]] int64_t getEventEndDate() const { return _eventEndDate; }
    [[nodiscard]] bool isBusy() const { return _busy; }
    /// Where my piece stands now (1-based; past 25 during a walk over the goal).
    [[nodiscard]] int getMyIconBlock() const { return _iconPosition; }
    /// The positions my piece stepped onto in the last turn, in order (a square that shares the spot it comes
    /// from takes no step and is not among them).
    [[nodiscard]] const std::vector<int>& getWalkedSquares() const { return _walked; }
    [[nodiscard]] int getShownBoardMapId() const { return _shownBoardMapId; }
    [[nodiscard]] AnimationPlayer* getBoardPlayer() const { return _boardPlayer; }
    [[nodiscard]] AnimationPlayer* getTreasurePlayer() const { return _treasurePlayer; }
    [[nodiscard]] const std::map<int, AnimationPlayer*>& getFriendIconPlayers() const
    {
        return _friendIconPlayers;
    }
    [[nodiscard]] const std::map<int, std::vector<SugorokuFriendData>>& getFriendGroups() const
    {
        return _friendGroups;
    }
    [[nodiscard]] const EventAreaMissionButton& getMissionButton() const { return *_missionButton; }
    [[nodiscard]] AnimationPlayer* getVideoPlayer() const { return _videoPlayer; }

  protected:
    /// Scrolls, dialogs and steps of a turn leave the window untappable until the turn ends.
    void setTapableUnlessBusy();

  private:
    void onRollReply(HttpData* reply, int commodityId);
    void endTurn();
    /// Opens a dialog of the turn to the front; after its close (at once when it could not be made) the
    /// window is untappable again while the turn runs, then next.
    void openTurnDialog(BaseWnd* dialog, const Continuation& next);
    void correctAndEnd(const Continuation& completion, bool lapAdjust);
    void stopCheckAndEnd(const Continuation& completion);
    void walkPassingGoal(const Continuation& completion);
    /// The pending rewards of the kinds not shown yet, marked shown; the points among them added up.
    std::vector<RewardData> takePendingRewards(std::initializer_list<int> rewardTypes, int& points);
    /// The points effect when points were got; then the follow-up.
    void playPointEffect(int points, const Continuation& next);
    void openDiceShop();
    void onTapDice();
    void onTapSpecialDice();
    void onTapVideo();
    [[nodiscard]] int diceOwned() const;
    [[nodiscard]] int specialDiceOwned() const;

    std::string _resourceName;
    int64_t _eventEndDate = 0;
    bool _eventEnded = false;
    AnimationPlayer* _boardPlayer = nullptr;
    std::vector<const EventSugorokuBoardBlockMast*> _blockRows;
    int _shownBoardMapId = 0;
    int _boardMapIdBeforeRoll = 0;
    int _iconPosition = 0;
    std::vector<int> _walked;
    /// Whether a square of the running turn has opened its stage dialog.
    bool _stageShownThisTurn = false;
    ScrollBarView* _boardScrollBar = nullptr;
    std::map<int, std::vector<SugorokuFriendData>> _friendGroups;
    std::map<int, AnimationPlayer*> _friendIconPlayers;
    bool _busy = false;
    AnimationPlayer* _treasurePlayer = nullptr;
    AnimationPlayer* _videoPlayer = nullptr;
    std::unique_ptr<EventAreaMissionButton> _missionButton;
    /// The special dice list while it is open.
    engine::RefPtr<SugorokuItemListDialog> _itemList;
};
