#pragma once
// The stage start dialog a map opens for a stage: the stage's missions, boss, flags, best score and
// world rank, the companions and their skill gauge, the boosts and campaigns that apply, the four
// before-play items with their prices, free periods and videos (whose prices are held as reserved
// currency while the dialog is open), the skip and clear tickets, and the play button that asks the
// server to start the stage of the map kind. It closes with the code that tells the map what to do:
// 1 closed, 3 a free period ended, 10 open it again, 251 play, 252 skipped, 253 cleared by ticket,
// 254 and 255 to the book or the gacha, 409 the board-game event ended, 601 the rainbow-flag
// challenge is over. The same class serves every map kind; the variants pick their own look.
// Main thread only.

#include "Dialog/Stage/UiStageBaseDialog.h"
#include "UI/EventNewlyInitiatedChecker.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class AnimationPartSprite;
class EventData;
class GaugeSprite;
class HttpData;
class NumberSpriteCell;
struct PlayerStageData;
class SSFontData;
class StageMast;

class StageInfoDialog : public UiStageBaseDialog, public EventNewlyInitiatedChecker
{
  public:
    /// Item slots: score up, rainbow, drum set, moves up.
    static constexpr int ITEM_SLOT_COUNT = 4;
    /// No slot (the slot whose text shows, at first).
    static constexpr int INVALID_SLOT = -1;
    /// The sale target of before-play items.
    static constexpr int SALE_TARGET = 5;
    /// Commodities the dialog names.
    static constexpr int COMMODITY_SCORE_UP = 301;
    static constexpr int COMMODITY_MOVES_UP = 304;
    static constexpr int COMMODITY_CLEAR_TICKET = 2101;
    static constexpr int COMMODITY_BONUS_DRINK = 2200;
    static constexpr int COMMODITY_CLEAR_CP_CONTINUE = 4000;
    static constexpr int COMMODITY_DRUM_PARTY_CONTINUE = 4010;
    static constexpr int COMMODITY_SUGOROKU_SKIP = 7101;
    /// Price type paid in coins; any other is paid in rubies.
    static constexpr int PRICE_TYPE_COIN = 10;
    /// Commodity types of the before-play items and of their tutorial twins.
    static constexpr int COMMODITY_TYPE_BEFORE_ITEM = 3;
    static constexpr int COMMODITY_TYPE_BEFORE_ITEM_TUTORIAL = 31;
    /// Result codes of the server the dialog tells apart.
    static constexpr int RESULT_EVENT_END = 10902;
    static constexpr int RESULT_FEST_TERM_END = 12002;
    static constexpr int RESULT_FEST_TERM_END_2 = 12003;
    static constexpr int RESULT_FEST_BAN = 12004;
    static constexpr int RESULT_SUGOROKU_EVENT_END = 17001;
    /// Frames between an accepted play and the mission change, and after it with or without a change.
    static constexpr int PLAY_ACCEPTED_WAIT_FRAMES = 50;
    static constexpr int MISSION_CHANGED_WAIT_FRAMES = 54;
    static constexpr int MISSION_UNCHANGED_WAIT_FRAMES = 28;
    /// Close codes.
    static constexpr EResultCode RESULT_FREE_END = static_cast<EResultCode>(3);
    static constexpr EResultCode RESULT_PLAY = static_cast<EResultCode>(251);
    static constexpr EResultCode RESULT_SKIP_TICKET = static_cast<EResultCode>(252);
    static constexpr EResultCode RESULT_CLEAR_TICKET = static_cast<EResultCode>(253);
    static constexpr EResultCode RESULT_BOOK = static_cast<EResultCode>(254);
    static constexpr EResultCode RESULT_GACHA = static_cast<EResultCode>(255);
    static constexpr EResultCode RESULT_SUGOROKU_EVENT_END_CLOSE = static_cast<EResultCode>(409);
    static constexpr EResultCode RESULT_RAINBOW_OVER = static_cast<EResultCode>(601);

    /// The before-play item selection: per slot its state and what the stage allows.
    class UseBeforeItemInfo
    {
      public:
        /// Allowed slots from the stage row's item columns; none without a row.
        void initWithStageMast(const StageMast* row);
        void initWithParameter(bool scoreUp, bool rainbow, bool drumSet, bool movesUp);
        /// The commodity of a slot: the k-th before-play item, or its tutorial twin while its tutorial runs.
        [[nodiscard]] int getCmdId(int slot) const;
        /// The paid units selected, one id per unit, slots in order.
        [[nodiscard]] std::vector<int> getCmdIdList() const;
        /// The free units.
        [[nodiscard]] std::vector<int> getFreeCmdIdList() const;

        /// 0 none, 1 one unit, 2 two units.
        std::array<int, ITEM_SLOT_COUNT> selectState{};
        /// 1 while the item is free.
        std::array<int, ITEM_SLOT_COUNT> freeCount{};
        std::array<bool, ITEM_SLOT_COUNT> allowed{};
        /// The slot takes a second unit (score up and moves up).
        std::array<bool, ITEM_SLOT_COUNT> canDouble{};
        /// A tap on the second button adds the second unit (true) or removes both (false).
        std::array<bool, ITEM_SLOT_COUNT> secondAddable{true, true, true, true};
        /// The slot a video granted a unit to, and that unit's commodity (0: none).
        int videoSlot = 0;
        int videoCommodityId = 0;
    };

    /// A free period counting down in a slot.
    struct freeItemTimeInfo
    {
        int commodityId = 0;
        /// Unix ms.
        int64_t endTime = 0;
        /// The number part that shows the time left.
        AnimationPlayer* player = nullptr;
    };

    /// The dialog of a stage; null when init fails.
    static StageInfoDialog* createWithStageId(int stageId);
    /// Builds the dialog; true.
    virtual bool initWithStageId(int stageId);
    using UiStageBaseDialog::initWithStageId;
    ~StageInfoDialog() override;

    // Modes.
    [[nodiscard]] AnimationPlayer* getLayout() override;
    [[nodiscard]] bool isTrialMode() override { return false; }
    [[nodiscard]] bool isFestMode() override { return false; }
    [[nodiscard]] bool isDojoMode() override { return false; }
    [[nodiscard]] bool isCraftMode() override { return false; }
    [[nodiscard]] bool isDinnerMode() override;
    [[nodiscard]] bool isSugorokuMode() override { return false; }
    [[nodiscard]] bool isSendResultRetry() override { return false; }
    [[nodiscard]] const EventData* getContinueClearCpEventData() override;
    [[nodiscard]] int getTargetType() override { return SALE_TARGET; }
    [[nodiscard]] bool isRainbowFlagMode();
    [[nodiscard]] bool isGreatFlagMode();
    /// The drum-party event of the stage (owned by the event holder), or null.
    [[nodiscard]] const EventData* getDrumPartyEventData();
    /// Forgets (and unloads) the animation files the dialog loaded.
    virtual void removeSsbp();

    // Window hooks.
    void opened() override;
    void closed() override;
    void cleanup() override;
    void setUpButtonTutorial(int kind) override;
    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;
    void buttonTutorialCallback(int kind) override;
    /// The seconds and the festival gauge.
    void update(float dt) override;

    // Sections.
    /// Reveals the real mission pieces; true when a mission piece changed.
    bool playMissionChange();
    void setClearCpEvent(bool forced);
    void setDrumPartyEvent(bool tutorial, int level);
    void setRank(int rank);
    void setScoreupBonusGauge(int value);
    void playClearCpTutorial(bool only);
    void setClearCpEventEndDate(AnimationPlayer* player);
    void updateClearCpEventEndDate();
    void updateOtomoBoostTime();
    /// True when the companion's skill cannot be used on the stage (its no-skill badge shows).
    [[nodiscard]] bool isUsableActiveSkill(int stageId, int pomuId);

    // Before-play items.
    void initItemButton(const StageMast* row, bool campaignBonus);
    void makeVideoButton(AnimationPlayer* player, int commodityId);
    void initClearTicketBtn(bool skipTicketShown, int stageId);
    void initBonusMaxDrinkBtn();
    void updateFreeItemTime();
    void puzzleItemProc1(int slot);
    void puzzleItemProc2(int slot);
    void puzzleVideoItemProc2(int slot);
    void updateItemButton(int slot);
    void updateItemNumber(int slot);
    void selectItem(int slot);
    void unselectItem(int slot);
    void setItemText(int slot);
    void clearPuzzleItemButton();
    [[nodiscard]] bool isVideoButtonVisible();
    void playVideo(int commodityId);
    void afterPlayVideo(bool completed, int commodityId);
    void getVideoItemEffect(int commodityId);

    // Play.
    void onTapPlayButton(int stageId);
    void sendStagePlay(int stageId);
    void reqStagePlay(int stageId);
    void reqRainbowFlagStagePlay(int stageId);
    void reqFestStagePlay(int stageId);
    void reqDojoStagePlay();
    void reqCraftStagePlay();
    void reqSugorokuStagePlay();
    void reqUseSugorokuStageSkip();
    void reqUseSkipTicket(int stageId);
    void reqUseClearTicket(int stageId);
    void reqUseBonusMaxDrink();

    // Dialogs opened from the buttons.
    void onTapCloseButton();
    void openClearCpEventContinueDialog();
    void openDrumPartyEventContinueDialog();
    void openItemFreeEndDialog();
    void onTapClearTicketButton();
    void onTapBonusMaxDrinkButton();
    void onTapSkipTicketButton();
    void onTapSugorokuSkipButton();
    void onTapVideoButton(int commodityId);
    void onTapDrumPartyInfoButton();
    void onTapFestBonusInfoButton();
    void onTapDinnerChallengeButton();
    void onTapEventBoostButton();

    [[nodiscard]] const UseBeforeItemInfo& getBeforeItemInfo() const { return _beforeItemInfo; }
    [[nodiscard]] bool isSaleOpen() const { return _saleOpen; }
    [[nodiscard]] bool isRewardBoostDouble() const { return _rewardBoostDouble; }
    [[nodiscard]] bool isRewardBoostTriple() const { return _rewardBoostTriple; }
    [[nodiscard]] int getShownTextSlot() const { return _shownTextSlot; }
    [[nodiscard]] int getLastTouchedSlot() const { return _lastTouchedSlot; }
    [[nodiscard]] const std::vector<std::string>& getLoadedFiles() const { return _loadedFiles; }
    [[nodiscard]] const std::vector<freeItemTimeInfo>& getFreeItemTimers() const { return _freeItemTimers; }
    [[nodiscard]] int getFestBonusGauge() const { return _festBonusGauge; }

  protected:
    StageInfoDialog() = default;
    std::string getSsbpPath() override;
    std::string getDataKey() override;
    std::string getSsaeName() override;
    std::string getMotionName() override;
    /// The name of the layout part, by mode.
    [[nodiscard]] virtual std::string getLayoutName();

    // The stage record of the map kind: the record, whether the stage is cleared, the progress and the
    // cleared stage of its holder.
    [[nodiscard]] const PlayerStageData* getStageRecord(int stageId) const;
    [[nodiscard]] bool isStageCleared(int stageId) const;
    [[nodiscard]] int getProgressStageId() const;
    [[nodiscard]] int getHolderClearedStageId() const;
    /// Loads an animation file and keeps it for removeSsbp; false when it did not load.
    bool loadSsbp(const std::string& path);

    // The build steps.
    void initCompanions();
    void initMissions(bool boss, const StageMast* row);
    void initFrames(bool hard);
    void initTurnImages(const StageMast* row);
    void initFlags(const PlayerStageData* record);
    void initCampaign(const PlayerStageData* record, int festScore, int festRank);
    void initEventBoostBadge();
    void initModeExtras();
    void refreshClearTicketBadge();
    void refreshBonusMaxDrinkCount();
    void switchBonusMaxDrinkButton();

    // Item slot parts.
    [[nodiscard]] static std::string slotPart(const char* format, int slot);
    [[nodiscard]] const char* getItemPricePart(int slot) const;
    [[nodiscard]] const char* getItemSalePricePart(int slot) const;
    [[nodiscard]] int getItemPrice(int slot) const;
    [[nodiscard]] int getItemPriceType(int slot) const;
    void updateItemButtonFromVideo(int slot);
    void setButtonOn(AnimationPartSprite* button, const std::string& part, bool visible, bool on);
    /// Takes back every unit selected in the slot, releasing what each reserved.
    void dropItemSelection(int slot);
    /// The campaign tutorial's end: the forced level shown, then the dialog tappable and its slots rebuilt.
    void showClearCpForcedLevel(bool only);
    void finishClearCpTutorial();

    // The play request steps.
    /// The play requests by map kind: which stage id goes out, which result codes they know, how they end.
    enum EPlayKind : int { PLAY_NORMAL, PLAY_FEST, PLAY_DOJO, PLAY_CRAFT, PLAY_SUGOROKU };
    void runPlayButtonChecks(int stageId);
    void startPlayRequest(EPlayKind kind, int stageId);
    [[nodiscard]] int playStageId(EPlayKind kind, int stageId) const;
    void sendPlayRequest(EPlayKind kind, int stageId, bool forcePlay);
    void receivePlayReply(EPlayKind kind, int stageId, bool forcePlay, const std::vector<int>& used,
                          HttpData* reply);
    void receivePlayResult(EPlayKind kind, const std::vector<int>& used, HttpData* reply);
    /// The accepted play's payment: analytics, the plus buttons, the reserved currency taken off.
    void payAcceptedPlay(const std::vector<int>& paidIds);
    void showTermEndAndGoToMap();
    void showFestBanAndGoToNormalMap();
    /// The event-end notice in front; then `after` (may be empty).
    void openEventEnd(const std::function<void()>& after);
    void prepareTicketPlay(int stageId);
    void receiveTicketReply(HttpData* reply, EResultCode code);
    void buyTicketOrDrink(int commodityId, bool sale, const char* updateEvent);

    int _festBonusGauge = 0;
    NumberSpriteCell* _clearCpTimeCell = nullptr;
    SSFontData* _clearCpDateText = nullptr;
    bool _rewardBoostDouble = false;
    bool _rewardBoostTriple = false;
    bool _saleOpen = false;
    int _lastTouchedSlot = 0;
    /// A rebuild is showing the selection again: what it reserved stays as it was.
    bool _showingSelectionAgain = false;
    std::vector<AnimationPartSprite*> _itemButtons;
    std::vector<AnimationPartSprite*> _secondItemButtons;
    std::vector<AnimationPartSprite*> _videoItemButtons;
    AnimationPlayer* _layoutPlayer = nullptr;
    int _shownTextSlot = INVALID_SLOT;
    UseBeforeItemInfo _beforeItemInfo;
    GaugeSprite* _skillGauge = nullptr;
    std::vector<std::string> _loadedFiles;
    float _secondTimer = 0;
    SSFontData* _boostTimeText = nullptr;
    std::vector<freeItemTimeInfo> _freeItemTimers;
    /// The video offer's part, shown again when the offer is declined.
    std::string _videoOfferPart;
};
