#pragma once
// The base of every map window: the map's own animation placed into the
// window, the currency header, the footer with its buttons and walking
// companions, the side buttons, badges and the event button column, the
// event-bus listeners, the tapability rule and the back key, stage buttons and
// the map's scroll view, the video button, the tutorial answers, the one- and
// five-second ticks and the companion mission display. The map kinds derive
// from it through MapWnd (scrolling maps) and IndoorMapWnd (single-screen
// maps). Main thread only.

#include "Data/MapInfo.h"
#include "Data/SimplePlayerData.h"
#include "UI/BasePurchaseWnd.h"
#include "Wnd/Map/EventButtonInfo.h"
#include "engine/RefPtr.h"
#include "engine/Types.h"
#include "engine/ui/ScrollView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AnimationPartSprite;
class AnimationPlayer;
class EventData;
class FriendData;
class GaugeSprite;
class MapMast;
class NumberSpriteCell;
class Pomu;

class MapBaseWnd : public BasePurchaseWnd, public engine::ui::ScrollViewDelegate
{
  public:
    using Continuation = std::function<void()>;
    using TapCallback = std::function<void(AnimationPartSprite*)>;

    /// The objects of one map area; the map kinds fill what they use.
    struct mapPlayers
    {
        AnimationPlayer* areaPlayer = nullptr;
        /// The video effect in the area's part "video_notice".
        AnimationPlayer* videoPlayer = nullptr;
        AnimationPlayer* cloudPlayer = nullptr;
        AnimationPlayer* signPlayer = nullptr;
        AnimationPlayer* riverPlayer = nullptr;
        AnimationPlayer* airshipPlayer = nullptr;
        engine::Node* stageButtonNode = nullptr;

        /// Removes every object from its parent and forgets it.
        void clear();
    };
    /// The friends shown on one icon.
    struct mapIconInfo
    {
        AnimationPlayer* player = nullptr;
        std::vector<SimplePlayerData> friends;
    };
    /// Display kinds of a stage button.
    enum EStageButtonKind : int { BUTTON_LOCKED = 0, BUTTON_UNLOCKED = 1, BUTTON_HIGH = 2, BUTTON_RAINBOW = 3 };
    /// What a stage button plays.
    enum EStageButtonAction : int {
        ACTION_SHOW = 0,
        ACTION_STOP = 1,
        ACTION_OPEN = 2,
        ACTION_STAR_CHANGE = 3,
        ACTION_GREAT_FLAG_CHANGE = 4,
        ACTION_RAINBOW_CHANGE = 5,
    };
    /// The companion mission panel shown.
    enum EOtomoMissionState : int { OTOMO_RUNNING = 0, OTOMO_CLEARED = 1, OTOMO_COMPLETED = 2 };

    static constexpr const char* LAYOUT_PART = "layout";
    static constexpr const char* HIT_AREA_PART = "button_hitarea";
    static constexpr const char* HEADER_PART = "menu_header_menu_header_1";
    /// Data key of every stage button's animation.
    static constexpr const char* STAGE_BUTTON_DATA_KEY = "ma_common";
    /// The part of the footer the walking companions stand on.
    static constexpr const char* FOOTER_POMU_PART = "ch_footer_ch_footer_wait_1";
    /// Seconds of the two ticks.
    static constexpr float TICK_SECONDS = 1.0f;
    static constexpr float LONG_TICK_SECONDS = 5.0f;

    ~MapBaseWnd() override;

    // --- the window ---

    /// Builds the screen; true.
    bool initWithCode(ECreateCode code) override;
    /// The window's tappable flag; a scroll view takes touches only while tappable and split download is
    /// allowed.
    void setTapable(bool tapable) override;
    /// The window or the map player holds a window among its children.
    [[nodiscard]] bool checkHasWnd() override;
    /// Always asks whether to end the application: the back key never closes a map.
    void onAndroidBackKeyReleased() override;
    /// Just below the header part of the map player, so the currency bar stays above shops and dialogs.
    [[nodiscard]] int getZOrderForOpenShopDialog() override;
    /// The map player.
    [[nodiscard]] engine::Node* getDstForOpenShopDialog() override;
    /// Opens the dialog under the header, as a child of the map player.
    void openDialogUnderHeader(BaseWnd* dialog, const ResultCallback& callback);
    /// The opening animation ended: the opening chain runs and the ticks start.
    void opened() override;
    void closed() override;
    /// Any touch speeds up a running roll.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void rollingSpeedUp();
    /// Shows or hides the map, header and footer players together.
    void setVisibleUI(bool visible);

    // --- what the map kinds answer ---

    [[nodiscard]] virtual std::string getDataKey() { return ""; }
    [[nodiscard]] virtual std::string getMenuName() { return ""; }
    [[nodiscard]] virtual std::string getFooterName() { return ""; }
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;
    [[nodiscard]] virtual bool isGreatFlagMode(int mapId) = 0;
    [[nodiscard]] virtual bool isUnlockedStage(int stageId) = 0;
    /// The Y (pixels) in the content of the place scrollMap goes to: an area by its map id on the area maps.
    [[nodiscard]] virtual float getMapPosition(int id) = 0;
    /// The size (pixels) of that place.
    [[nodiscard]] virtual engine::Size getMapSize(int id) = 0;
    virtual void updateFriendIcon(int areaId) = 0;
    virtual void updateFriendIconInfo() = 0;
    /// Opens the stage-start dialog of a stage.
    virtual void dispStageDialog(int stageId);
    virtual void playMyIcon(AnimationPlayer* icon, bool move);
    virtual void playFlagOnStageBtn(const Continuation& next);
    virtual void dispGetUnlock(const Continuation& next);
    virtual void changeGreatFlagMode(int mapId, const Continuation& next);
    virtual void checkAndPlayTutorial(const Continuation& next);
    virtual bool checkAndPlayMapUnlockTutorial(int mapId);
    virtual bool checkAndPlayMapUnlockAfterTutorial(int mapId);
    virtual bool checkAndPlayDinnerMapUnlockTutorial();
    /// The video button of an area (its part "video_notice").
    virtual void makeVideoButton(int areaId);
    [[nodiscard]] virtual const std::string& getEventId() const { return _eventId; }
    virtual void setEventId(const std::string& eventId) { _eventId = eventId; }
    [[nodiscard]] virtual int getSubEventId() const { return _subEventId; }
    virtual void setSubEventId(int subEventId) { _subEventId = subEventId; }
    [[nodiscard]] virtual MapInfo::EMapType getMapType() = 0;
    /// The animation of a stage button for an action and kind; fills the part states (part -> kind).
    [[nodiscard]] virtual std::string getStageButtonAnimeName(int action, int kind,
                                                              std::map<std::string, int>& partStates,
                                                              int shownStars, int stageStars, bool gogoPomu);
    /// The unlock animation of a stage's button; the callback runs at its end.
    virtual void playStageButtonUnlock(int stageId, const Continuation& callback);
    virtual void makeMapUnlockButton(int /*mapId*/) {}
    virtual void setEnabledStageButtonAction(bool enabled);
    virtual void setUpButtonTutorialForSubMap(int /*tutorialId*/) {}
    virtual engine::Node* getTutorialFocusPartForSubMap(int /*tutorialId*/, EFocusAnime& /*anime*/)
    {
        return nullptr;
    }
    /// The player's own picture on the own icon.
    virtual void setPicture();
    /// The flag count of a stage (3 flag, 4 great flag, 5 rainbow flag).
    [[nodiscard]] virtual int getStageStarCount(int stageId) = 0;

    // --- footer, badges and side buttons ---

    /// The Pomukatu ticket count on the footer's ticket badge.
    void updatePomukatuTicket();
    /// The friend icons of every area, rebuilt.
    void updateFriendIcon();
    /// Records a friend standing on a stage of a map.
    void addFriendData(int mapId, int stageId, const FriendData* friendData);
    void updatePackButtonBadge();
    void updateGachaButtonBadge();
    void updateBadgeNewFriend();
    void updateBadgeGiftBox();
    void updateBadgeInvite();
    void updateBadgeClover();
    /// While stopped the gift badge changes nothing (the roll freezes it).
    void stopUpdateBadgeGiftBox() { _giftBadgeFrozen = true; }
    void restartUpdateBadgeGiftBox() { _giftBadgeFrozen = false; }
    void dispDailyMissionButton();
    void dispRightEventButton();
    /// Enables the footer buttons the tutorials have reached.
    void lockButtonWithTutorial();
    /// Removes expired side buttons, runs the setters and hangs the players again when anything changed.
    void updateEventButton(bool force);

    // --- stage buttons and scrolling ---

    /// Creates and shows the button of a stage (replacing an earlier one); the player, owned by the window.
    AnimationPlayer* makeStageButton(int stageId, bool force);
    /// Plays a button; the callback runs at the end of the animation, at once without a button.
    void playStageButton(int stageId, int action, int kind, const Continuation& callback);
    void playStageButton(int stageId, int action, const Continuation& callback);
    void playStageButtonStop(int stageId, int kind);
    /// Plays the star or flag gain of a stage's button after a play.
    void playStageButtonStarGet(int stageId, const Continuation& callback);
    /// Number, cells and tap of one sub-button of a stage button.
    void initStageButton(AnimationPlayer* player, const std::string& part, int kind, int number,
                         const TapCallback& tap);
    /// A button that ignores a touch the scroll view took as a drag.
    AnimationPartSprite* makeButtonScroll(AnimationPlayer* player, const std::string& part, const TapCallback& tap);
    /// The map's scroll view over the visible area (touches off until the window is tappable).
    engine::ui::ScrollView* makeScrollView();
    /// The offset that centres the last played stage.
    [[nodiscard]] engine::Vec2 getLastStageIdScrollOffset();
    /// Restores the stored scroll offset of this map kind.
    void adjustMapScrollOffset();
    /// Scrolls to the place of an id as getMapPosition takes it (-1: the top of the last area), the factor
    /// saying how far into it (1 its middle), over 20 frames; then waits 0.5 s, restores the tappable state
    /// and runs the callback.
    void scrollMap(int id, const Continuation& callback, float factor);
    /// The button player of a stage, or null.
    [[nodiscard]] AnimationPlayer* getStageButton(int stageId) const;

    // --- video button, tutorials, tick ---

    void playVideo();
    void afterPlayVideo(bool rewarded);
    void setEnabledAllButtonAction(bool enabled) override;
    void setUpButtonTutorial(int tutorialId) override;
    engine::Node* getTutorialFocusPart(int tutorialId, EFocusAnime& anime) override;
    AnimationPartSprite* getButtonForTutorial(int tutorialId) override;
    void update(float dt) override;

    // --- companion mission ---

    void dispOtomoMission(bool hide, bool force);
    void dispOtomoMissionStageId(AnimationPlayer* player);
    void dispOtomoMissionFirstMyPomu(AnimationPlayer* player);
    void dispOtomoMissionReward(AnimationPlayer* player, bool visible);
    void updateOtomoMissionTime(NumberSpriteCell* cell);
    void setOtomoPomuMissionCountText(AnimationPlayer* player, int current, int target);
    /// The count of the mission shown: current count over its row's target.
    void setOtomoPomuMissionCountText(AnimationPlayer* player);

    // --- footer actions ---

    void openLatestStageInfo();
    void openFriendSearch();
    /// Leaves the map for the gacha (the caller made the map untappable).
    void closeAndOpenGacha();
    void openPomukatuListDialog();
    /// The companion pieces of the last play fly into the mission gauge; done runs at its end.
    virtual void effectAddOtomoPomu(const Continuation& done);
    void effectAddOtomoPomuGauge(AnimationPlayer* gaugePlayer, GaugeSprite* gauge, const Continuation& next);
    void afterDispOtomoMission();

    // --- own and friend icons, area completion and flag modes ---

    /// What a friend icon plays.
    enum EIconAnime : int {
        ICON_WAIT = 0,
        ICON_WAIT_AGAIN = 1,
        ICON_KEEP = 2,
        ICON_BACK = 3,
        ICON_REFUGE = 4,
        /// The step-aside motion shown at its last frame.
        ICON_REFUGED = 5,
    };
    /// Where an icon stands in the scroll container: on a stage's button, or (stage -1) on the map's unlock
    /// board.
    [[nodiscard]] engine::Vec2 getIconPosition(int mapId, int stageId);
    [[nodiscard]] engine::Vec2 getMyIconPosition();
    /// A stage button's position in the scroll container's space.
    [[nodiscard]] engine::Vec2 convertStageBtnPosToMapPos(int stageId);
    /// A map's unlock board in the scroll container's space: the board node's position - (80, 122); (0, 0)
    /// without one.
    [[nodiscard]] engine::Vec2 convertBoardPosToMapPos(int mapId);
    /// The unlock-board node of a map (its area's unlock sign), or null.
    [[nodiscard]] virtual engine::Node* getUnlockBoardNode(int mapId);
    [[nodiscard]] bool containFriendsIcon(int mapId, int stageId) const;
    /// The friend icon recorded at a place, or null.
    [[nodiscard]] mapIconInfo* getFriendsIcon(int mapId, int stageId) const;
    /// Plays a friend icon's motion with its pictures and tap; onEnd becomes its play-end callback.
    void playFriendsIcon(mapIconInfo* icon, EIconAnime anime, const std::function<void(AnimationPlayer*)>& onEnd);
    void visibleMyIcon(bool visible);
    void visibleFriendsIcon(bool visible);
    /// The own icon waits at its place (made on first use).
    void playMyIconWait();
    /// After a first clear the own icon walks to the progress stage in 90 frames; next runs once it stands.
    virtual void playMyIconMove(const Continuation& next);
    /// A friend icon the own icon has left steps back onto its place; then next.
    void moveBackFriendIcon(int mapId, int stageId, const Continuation& next);
    /// The overtake scene over the own icon's place; next when it has closed.
    void overtakeProc(const Continuation& next);
    /// Scrolls to a stage of a map (-1: the map's unlock board).
    void scrollMap(int mapId, int stageId, const Continuation& next);
    /// The own icon's place, as the map kinds set it when they build the map.
    void setMyIconPlace(int mapId, int stageId);
    [[nodiscard]] int getMyIconMapId() const { return _myIconMapId; }
    [[nodiscard]] int getMyIconStageId() const { return _myIconStageId; }
    [[nodiscard]] AnimationPlayer* getMyIconPlayer() const { return _myIconPlayer; }
    /// The highest stage id that has a button on this map; 0 without buttons.
    [[nodiscard]] int getHighestButtonStageId() const;
    /// Fireworks and mode changes after a play raised the last played stage's flag level; then next.
    virtual void dispAreaComplete(const Continuation& next);
    /// Every stage button of the map turns to the great flag, the k-th k x interval frames after the first.
    void playStageButtonGreatFlagMode(int mapId, const Continuation& next, int intervalFrames);
    /// Tutorial 301 while it is due; next when it has completed (at once otherwise).
    void playGreatFlagTutorial(const Continuation& next);
    void changeRainbowFlagMode(const Continuation& next);
    void playStageButtonRainbowFlagMode(const Continuation& next);

  protected:
    /// The map id of a stage of this map kind's stage rows; 0 without a row.
    [[nodiscard]] int mapIdOfStage(int stageId);
    /// Runs the continuation in the pending-step slot once and empties the slot.
    void runPendingStep();
    void onTapFriendsIcon(const mapIconInfo* icon);
    void onMyIconArrived();
    /// Opens a dialog to the front; when it cannot be made the map goes on as after a close: tappable again
    /// and the callback at once (code 1).
    void openToFrontOrGoOn(BaseWnd* dialog, const ResultCallback& callback);
    /// openDialogUnderHeader, going on the same way when the dialog cannot be made.
    void openUnderHeaderOrGoOn(BaseWnd* dialog, const ResultCallback& callback);
    /// Whether every stage of a map has the level (3 flags, 4 great flags, 5 rainbow flags).
    [[nodiscard]] bool isMapFlagsComplete(int mapId, int level);
    /// Hides the header players and plays fireworks of a type; ended runs after them.
    void playFireworks(int type, const Continuation& ended);

    // --- friend icons of the area maps ---

    /// Shows a recorded friend icon at its place in a parent node: its player made once there at z 100, the
    /// step-aside motion at its end where the own icon stands, waiting elsewhere. The icon's player, or null.
    AnimationPlayer* showFriendsIcon(mapIconInfo* icon, int mapId, int stageId, engine::Node* parent);
    /// Empties the friend list of every icon, before the friends are recorded again.
    void clearFriendsOfIcons();
    /// Deletes the icons left without friends (their players leave the map), then the maps left without icons.
    void dropEmptyFriendsIcons();

    /// The own icon's map and stage (-1: on that map's unlock board).
    int _myIconMapId = 0;
    int _myIconStageId = 0;

  public:

    // --- the opening chain, stage and result dialogs, map tutorials and notices ---
    // Every step takes a continuation and calls it exactly once: when its dialog has closed, or at once when
    // there is nothing to show or its dialog cannot be made. A step that hands the screen to a tutorial
    // drops it.

    /// Which stage-start dialog a close comes from.
    enum class EStageDialog { NORMAL, TRIAL, FEST, DOJO, CRAFT };

    /// A roll button when the roll is due; its result, 0 without companions.
    int createRollingButton();
    /// The map music back after the result (2.3 s after a failed stage, else 5.5 s), the dinner challenge
    /// notice, then the result dialog.
    void dispResultDialog(ECreateCode code);
    /// The festival's result dialog after the festival music delay.
    void dispFestResultDialog(ECreateCode code);
    virtual void checkAndChangeGreatFlagMode(const Continuation& next);
    virtual void checkAndChangeRainbowFlagMode(const Continuation& next);
    /// Puts a recorded rainbow stage back to its plain button and removes the rainbow icons.
    void revertRainbowFlagMode();
    virtual void checkAndDailyMissionNotice(const Continuation& next);
    virtual void dispPowerDailyMissionAchievementDialog(const Continuation& next);
    /// Runs the notice chain while news are due at the map (true), else the continuation (false).
    virtual bool tryCheckAndDispNotice(const Continuation& next);
    virtual void checkAndDispNotice(const Continuation& next);
    /// The interstitial after the notices, when the ad facade says it is due.
    void showInterstitial();

    virtual void dispTrialStageDialog(int stageId);
    virtual void dispFestStageDialog(int stageId);
    virtual void dispDojoStageDialog(int stageId);
    virtual void dispCraftStageDialog(int stageId);
    /// Opens a stage-start dialog of a kind under the header, its close going to onCloseStageDialog; without a
    /// dialog the map is tappable again.
    void openStageDialog(BaseWnd* dialog, EStageDialog kind, int stageId);
    /// The close of a normal stage-start dialog.
    virtual void onCloseStageDialog(int stageId, EResultCode code);
    /// The close of a stage-start dialog of a kind: leave the map, reopen the dialog, or nothing.
    void onCloseStageDialog(EStageDialog kind, int stageId, EResultCode code);
    /// On the dinner map with challenges just achieved, their notice first; then next.
    void openDinnerChallengeClearDialog(ECreateCode code, const Continuation& next);
    void openResultDialog(ECreateCode code);
    /// What a result dialog's close code starts.
    void onResultDialogClosed(ECreateCode code, EResultCode result);
    /// The follow-up chain after a result on a normal, event or dinner map; done after its last step.
    virtual void onCloseResultDialog(const Continuation& done);
    virtual void onCloseFestResultDialog(const Continuation& done);
    /// The road's end: the result's stars forgotten, the notices when news are due, then the shop and done.
    void endResultRoad(const Continuation& done);
    /// The result road's last steps: the next stage's dialog, the retried stage's, or the close.
    void openNextStageAfterResult();
    void openRetryStageAfterResult();
    void closeAfterResult();

    virtual bool checkEventMapFirstTutorial();
    /// Starts an event map's first-visit tutorial (event tutorial kind 900 of the id) when it is due: the row
    /// exists, no tutorial is playing and the event's own log does not hold it. True when it started.
    bool startEventFirstVisitTutorial(int id, const std::string& eventId);

    virtual void dispLoginBonusDialog(const Continuation& next);
    virtual void dispFriendInviteDialog(const Continuation& next);
    virtual void dispRankingDialog(const Continuation& next);
    virtual void dispBannerDialog(const Continuation& next);
    /// The banner series from a banner of the pop-up list.
    void dispBannerDialog(size_t index, const Continuation& next);
    virtual void dispPackNewsDialog(const Continuation& next);
    /// The pack-news series from an index of the window's copy of the list.
    void dispPackNewsDialog(size_t index, const Continuation& next);
    virtual void dispSpecialEventDialog(const Continuation& next);
    virtual void dispDailyMissionDialog(const Continuation& next);
    virtual void dispGiftGetNpcCloverDialog(const Continuation& next);
    virtual void dispPackNoticeDialog(const Continuation& next);
    /// The pack-notice series from an index of the pack-notice id list.
    void dispPackNoticeDialog(size_t index, const Continuation& next);
    /// The Kotobuki super offer first (superOffer), then an unannounced Kotobuki sale.
    virtual void dispKotobukiShop(const Continuation& next, bool superOffer);

    // The overtake notices of the result road.
    virtual void dispOvertake(const Continuation& next);
    virtual void dispOvertakeDialogScore(const Continuation& next);
    virtual void dispOvertakeDialogStage(const Continuation& next);

    /// Set when the additional-download offer was just made: the result road opens no stage dialog then.
    [[nodiscard]] bool isResourceDownloadPending() const { return _resourceDownloadPending; }

    // --- state the tests and the map kinds read ---

    [[nodiscard]] AnimationPlayer* getMapPlayer() const { return _mapPlayer; }
    [[nodiscard]] AnimationPlayer* getHeaderPlayer() const { return _headerPlayer; }
    [[nodiscard]] AnimationPlayer* getFooterPlayer() const { return _footerPlayer; }
    [[nodiscard]] engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    [[nodiscard]] engine::Node* getScrollContainer() const { return _scrollContainer; }
    [[nodiscard]] bool isFooterEnabled() const { return _footerEnabled; }
    [[nodiscard]] bool isOpened() const { return _opened; }
    [[nodiscard]] int getRainbowStage() const { return _rainbowStage; }
    [[nodiscard]] int getGiftBadgeCount() const { return _giftBadgeCount; }
    [[nodiscard]] int getInviteBadgeCount() const { return _inviteBadgeCount; }
    [[nodiscard]] const std::vector<EventButtonInfo*>& getEventButtons() const { return _eventButtons; }
    [[nodiscard]] const std::vector<engine::RefPtr<Pomu>>& getFooterPomus() const { return _footerPomus; }
    [[nodiscard]] AnimationPlayer* getOtomoMissionPlayer() const { return _otomoMissionPlayer; }
    [[nodiscard]] GaugeSprite* getOtomoMissionGauge() const { return _otomoGauge; }
    [[nodiscard]] int getOtomoMissionState() const { return _otomoState; }
    [[nodiscard]] int getOtomoMissionTargetStage() const { return _otomoTargetStage; }
    [[nodiscard]] NumberSpriteCell* getOtomoMissionTimeCell() const { return _otomoTimeCell; }
    [[nodiscard]] NumberSpriteCell* getDailyMissionTimeCell() const { return _dailyMissionTimeCell; }
    [[nodiscard]] mapPlayers* getAreaPlayers(int areaId) const;

  protected:
    MapBaseWnd();

    /// Adds a button to the event column (owned from now on) and sorts the column.
    void addEventButton(EventButtonInfo* button);
    /// Takes a button out of the column, detaches its player and deletes it.
    void removeEventButton(EventButtonInfo* button);
    /// The area record of an id, made when missing.
    mapPlayers* areaPlayersOf(int areaId);
    /// Whether a tap on a footer or side button may act.
    [[nodiscard]] bool footerActs() const { return _footerEnabled && _tapable; }
    /// The setters of the event column, in their fixed order; each answers whether it changed the list.
    virtual bool setGogoPomuMission();
    virtual bool setBeginnerMission();
    virtual bool setKotobukiEvent();
    virtual bool setBeginnerRubySale();
    virtual bool setRainbowEvent();
    virtual bool setHappyLoginEvent();
    virtual bool setPowerDailyMissionButton();
    virtual bool setEventButton();
    virtual bool setGreeAdsButton();
    virtual bool setEventListButton();
    virtual bool setOfferWallButton() { return false; }

  public:
    // --- side event buttons and the roll (MapBaseWndEventButton.cpp, MapBaseWndRolling.cpp) ---

    /// Builds a button record (player retained, may be null), makes its button, appends and sorts; the record.
    EventButtonInfo* addEventButton(EventButtonInfo::EVENT_BUTTON_TYPE type, const std::string& eventId,
                                    int dispOrder, int64_t startDate, int64_t endDate, AnimationPlayer* player,
                                    const TapCallback& callback, int work);
    /// The button of one server event, or null when the event makes none.
    EventButtonInfo* addEventButton(const EventData& event);
    /// A special login bonus's button, named "%03d" of the picture id.
    EventButtonInfo* addHappyLoginButton(EventButtonInfo::EVENT_BUTTON_TYPE type, int pictureId, int dispOrder,
                                         int64_t startDate, int64_t endDate, AnimationPlayer* player,
                                         const TapCallback& callback);
    [[nodiscard]] bool isEventButton(const std::string& eventId) const;
    /// The first button of a kind, or null.
    [[nodiscard]] EventButtonInfo* getEventButtonInfo(EventButtonInfo::EVENT_BUTTON_TYPE type) const;
    /// Shown buttons first, higher order first, earlier end first; at most three players show.
    void sortEventButtonList();
    /// The event maps' return button: a place in the column without a player.
    void addReturnButton();
    void loadEventTexture(const std::string& eventId);
    void onClickRainbowFlagEventButton(AnimationPartSprite* sprite);
    void onCloseRainbowFlagEventDialog(EResultCode code);
    /// What a tap on a server event's button opens.
    void onTapEventButton(const std::string& eventId, int eventType, EventButtonInfo::EVENT_BUTTON_TYPE kind);
    /// Runs the step when map 2 is unlocked, else opens the not-reached notice.
    void afterMap2(const Continuation& step);
    /// The roll: untappable, badge paused, "/rolling/drawLotsRolling", then the scene.
    void rollingAnimation();
    /// A fresh roll player (the previous one removed) at z 100, at the current speed.
    AnimationPlayer* player_set();
    void player_speed_set(AnimationPlayer* player);
    /// Plays frames from..to of the label once with companions below `split` facing left; `end` at its end.
    void rollingPomuChangeDirectionAndPlay(AnimationPlayer* player, const std::string& label, int split, int from,
                                           int to, const Continuation& end);
    void rollingPomuVisible(bool visible);
    /// One result dialog per filled companion slot from `slot` on, then the map is handed back.
    void openRollingResult(int slot, AnimationPlayer* player);
    void rollingAfterProc();
    [[nodiscard]] bool isRollingSpeedUp() const { return _rollingSpeedUp; }
    [[nodiscard]] AnimationPlayer* getRollingPlayer() const { return _rollingPlayer; }
    [[nodiscard]] int getRollingButton() const { return _rollingButton; }

  protected:

    /// Runs something later unless the window is gone by then.
    [[nodiscard]] std::function<void()> whileAlive(std::function<void()> step) const;

    const char* _layoutPartName = LAYOUT_PART;
    const char* _hitAreaPartName = HIT_AREA_PART;
    bool _rollingSpeedUp = false;
    AnimationPlayer* _rollingPlayer = nullptr;
    std::vector<engine::RefPtr<Pomu>> _footerPomus;
    std::map<int, engine::RefPtr<AnimationPlayer>> _stageButtons;
    bool _footerEnabled = true;
    AnimationPlayer* _mapPlayer = nullptr;
    AnimationPlayer* _footerPlayer = nullptr;
    AnimationPlayer* _headerPlayer = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
    engine::Node* _scrollContainer = nullptr;
    engine::Size _mapSize;
    int _rollingButton = 0;
    std::map<int, std::map<int, std::unique_ptr<mapIconInfo>>> _friendIcons;
    std::map<int, std::unique_ptr<mapPlayers>> _areaPlayers;
    std::string _eventId;
    int _subEventId = 0;
    NumberSpriteCell* _dailyMissionTimeCell = nullptr;
    bool _giftBadgeFrozen = false;
    int _giftBadgeCount = 0;
    int _inviteBadgeCount = 0;
    std::vector<const MapMast*> _mapRows;
    int _areaCount = 0;
    std::vector<EventButtonInfo*> _eventButtons;
    int _rainbowStage = 0;
    bool _resourceDownloadPending = false;
    AnimationPlayer* _otomoMissionPlayer = nullptr;
    NumberSpriteCell* _otomoTimeCell = nullptr;
    GaugeSprite* _otomoGauge = nullptr;
    int _otomoState = OTOMO_RUNNING;
    int _otomoTargetStage = 0;
    /// The map-unlock button the map kinds make, or null.
    AnimationPartSprite* _mapUnlockButton = nullptr;
    /// The player's own icon on the map, or null until the map kind makes it.
    AnimationPlayer* _myIconPlayer = nullptr;
    /// The continuation of a running map animation.
    Continuation _pendingStep;
    /// The window's copy of the pack-news ids while their series runs.
    std::vector<int> _packNewsIds;
    /// The pack-notice ids while their series runs (each notice is shown once).
    std::vector<std::string> _packNoticeIds;
    bool _opened = false;
    float _tickSeconds = 0;
    float _longTickSeconds = 0;

  private:
    /// What a dialog's close does, for a dialog that could not be made: the map tappable, the callback (code 1).
    void goOnWithoutDialog(const ResultCallback& callback);
    void makeFooterButtons();
    void listenToEvents();
    void hideBadgesBeforeRefresh();
    void updateBadgeNewPomu();
    void makeFooterPomus();
    void runOneSecondWork();
    void checkVideoButtons();
    void onVideoButtonTapped();
    void openMapVideoRewardDialog();
    void requestMovieBonusAndReward();
    void onOpenDialogGiftBox();
    void openDailyMissionDialog();
    void hangEventButtonPlayers();
    // The roll's scene steps and its request watch.
    void rollingRollIn(size_t segment);
    void rollingCutIn();
    void rollingCollect();
    void rollingRollOut(size_t segment);
    void fillRollingLanes(AnimationPlayer* player);
    void onRollingRequestFailed();
    bool _rollingRequestPending = false;
    /// The companion-add effect's gauge after a completed mission's reward: empty, then the next mission.
    void refillOtomoGauge(AnimationPlayer* gaugePlayer, GaugeSprite* gauge, const Continuation& next);
    /// The roll button part of the number of companions.
    [[nodiscard]] std::string rollingButtonPart() const;
};
