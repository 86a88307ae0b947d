#pragma once
// The gacha window, the only window of the gacha scene: one page per gacha open
// now, side by side, one shown at a time and turned by flicks, arrows, pager dots
// and the gacha list. Each page is an animation player of its own in the main
// player's part "inside", with its draw buttons, prices, sale buttons and page
// widgets (pickup panels, the start gacha's strip, the box board, the spotlight's
// falling figures). The draw itself runs from doResourceCheck. Main thread only.

#include "Data/EGachaType.h"
#include "Http/HttpData.h"
#include "UI/BasePurchaseWnd.h"
#include "UI/GachaSaleEventChecker.h"
#include "engine/Event.h"
#include "engine/EventListener.h"
#include "engine/RefPtr.h"
#include "engine/ui/TableView.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class AnimationPlayer;
class BaseDialog;
class GachaLineupMast;
class GachaSerialData;
class NumberSpriteCell;
class PomuMast;

namespace engine::ui {
class VideoPlayer;
}

class GachaWnd : public BasePurchaseWnd, public GachaSaleEventChecker, public engine::ui::TableViewDelegate
{
  public:
    /// One page of the window, owned by the window.
    struct stGachaData
    {
        /// Position in the page list.
        int index = 0;
        EGachaType gachaType = GACHA_TYPE_RUBY;
        /// Spotlight pages 6 or 7; event pages eventOrdinal % 3; others 0.
        int slot = 0;
        /// Event pages: 0..9, the place among the open event gachas.
        int eventOrdinal = 0;
        int gachaId = -1;
        std::string mainAnimeName;
        std::string infoButtonName;
        std::string boxInfoButtonName;
        std::string leftOutAnimeName;
        std::string leftInAnimeName;
        std::string rightOutAnimeName;
        std::string rightInAnimeName;
        /// Event and start pages: the pickup characters in shown order.
        std::vector<int> pickupPomuIds;
        int selectedIndex = 0;
        int selectedPomuId = 0;
        /// Event pages show the values at the maximum level (else at level 1).
        bool isLevelMax = true;
    };
    /// The look of one box slot.
    enum BOX_ANIME : int {
        /// Just drawn.
        BOX_ANIME_ACT = 0,
        /// Drawn earlier.
        BOX_ANIME_GOT = 1,
        /// Not drawn yet.
        BOX_ANIME_WAIT = 2,
    };

    /// Most event pages.
    static constexpr int EVENT_PAGE_MAX = 10;
    /// Flick thresholds (points of finger travel) for pages and for the start gacha's strip.
    static constexpr float FLICK_THRESHOLD = 100.0f;
    static constexpr float STRIP_FLICK_THRESHOLD = 50.0f;
    /// The band of the start gacha's strip, around the strip's y.
    static constexpr float STRIP_BAND_BELOW = 140.0f;
    static constexpr float STRIP_BAND_ABOVE = 120.0f;
    /// Width of the start gacha's page slider, points.
    static constexpr float START_SLIDER_WIDTH = 600.0f;
    /// Gravity of the spotlight figures once the window is in (pixels / s^2), and the tilt factor.
    static constexpr float RESTING_GRAVITY_X = 1.0f;
    static constexpr float RESTING_GRAVITY_Y = -98.0f;
    static constexpr double TILT_GRAVITY_SCALE = 200.0;
    /// Seconds between accelerometer readings and before the first gravity is set.
    static constexpr float ACCELEROMETER_INTERVAL = 0.5f;
    /// Sale target of the triple gacha points for one gacha (9 gives double points).
    static constexpr int SALE_TARGET_GACHA_POINT_TRIPLE = 12;
    /// The gacha-point draw's commodity.
    static constexpr int GACHA_POINT_COMMODITY_ID = 11;
    /// The highest gacha-point count the counter shows.
    static constexpr int GACHA_POINT_SHOWN_MAX = 999;
    /// Where the start gacha line-up is kept.
    static constexpr int START_GACHA_LINEUP_ID = 4;

    /// The window as the gacha scene makes it; null when the creation step fails.
    static GachaWnd* create();
    static GachaWnd* createWithCode(ECreateCode code);
    ~GachaWnd() override;

    /// Creation step: box preparation, page list, first page, main player and fixed buttons.
    bool initWithCode(ECreateCode code) override;
    /// Enter step: page players, banner downloads, sale display, the beginner ruby sale note,
    /// accelerometer and listeners.
    void onEnter() override;
    /// Exit step: accelerometer off and no gravity.
    void onExit() override;
    void update(float dt) override;
    /// Accelerometer reading (g): the scene's gravity follows the tilt.
    virtual void onAcceleration(engine::Acceleration* acceleration, engine::Event* event);
    void opened() override;
    [[nodiscard]] bool checkHasWnd() override;
    /// Just below the header.
    [[nodiscard]] int getZOrderForOpenShopDialog() override;
    /// The main player.
    [[nodiscard]] engine::Node* getDstForOpenShopDialog() override;

    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    // --- The window (pages, pickup loop, movie) ---

    [[nodiscard]] EGachaType getGachaType() const;
    [[nodiscard]] int getGachaId() const;
    /// The current page's player, or null.
    [[nodiscard]] AnimationPlayer* getCurrentGachaPlayer() const;
    /// The first page of a gacha, or null.
    [[nodiscard]] stGachaData* getGachaData(int gachaId) const;
    [[nodiscard]] stGachaData* getCurrentGachaData() const;
    /// The page player of a gacha, or null.
    [[nodiscard]] AnimationPlayer* getGachaPlayer(int gachaId) const;
    /// The movie switch.
    void visibleMovie(bool on);
    /// Movie off: the switch off, the movie stopped and hidden.
    void stopMovie();
    void removeMovie();
    /// Presents the next row of the pickup loop.
    void playPickupLoop();
    void clearPickupLoopList();

    // --- Pages ---

    /// One page player per page with its buttons, then the current page opens.
    void openGacha();
    /// Records the sale state and shows the draw buttons that match it and my gacha points.
    void updateGachaSaleShowing(AnimationPlayer* page, EGachaType kind, int gachaId);
    /// Makes a fresh page player look like the page of the gacha, without any action.
    void setLayout(AnimationPlayer* page, int gachaId, EGachaType kind);
    void initGachaButton(AnimationPlayer* page, const std::string& part, int gachaId);
    void initSaleGachaButton(AnimationPlayer* page, const std::string& part, int gachaId);
    void initSerialGachaButton(AnimationPlayer* page, const std::string& part, int gachaId);
    void initSaleSerialGachaButton(AnimationPlayer* page, const std::string& part, int gachaId);
    void initBoxGachaButton(AnimationPlayer* page, const std::string& part, int gachaId);
    void initSaleBoxGachaButton(AnimationPlayer* page, const std::string& part, int gachaId);
    void setPartVisible_GachaTypePomugami(AnimationPlayer* page, stGachaData* data);
    void setPartVisible_GachaTypeTapioka(AnimationPlayer* page, stGachaData* data);
    void setPartVisible_GachaTypeBox(AnimationPlayer* page, stGachaData* data);
    void setPartVisible_GachaTypeEvent(AnimationPlayer* page, stGachaData* data);
    void setPartVisible_GachaTypeStart(AnimationPlayer* page, stGachaData* data);
    void setPartVisible_GachaTypeSpotlight(AnimationPlayer* page, stGachaData* data);
    /// The event page's pickup character.
    void setPickupPomu(AnimationPlayer* page, int gachaId);
    /// The event page's level and score panel, at the maximum level or at level 1.
    void setGachaPomu(AnimationPlayer* page, int gachaId, bool levelMax);
    /// The start gacha's chosen character.
    void setStartGachaPickupPomu(AnimationPlayer* page);
    /// The start gacha's strip of seven characters around the index.
    void setStartGachaPickupPmlist(AnimationPlayer* page, int index);
    /// The pickup page arrows, by the page's selection.
    void setVisibleButtonPagePomu(AnimationPlayer* pickup, stGachaData* data);
    /// The box page (null: the current box's page).
    void updateBoxGacha(AnimationPlayer* page);
    /// The window background of a kind.
    void changeBg(EGachaType kind);

    // --- Paging, banners and page widgets ---

    /// Changes to the first page of the kind and gacha, playing the old page's out label.
    void changeGacha(EGachaType kind, int gachaId, const std::string& outLabel, bool closeFirst);
    /// Left or right change to a page index; nothing for the current one.
    void changeGacha(int index);
    /// Changes to the page of the gacha.
    void changeGachaByGachaList(int gachaId);
    /// Change to a page index (-1: the neighbour), with the banner flip.
    void changeLeftGacha(int index);
    void changeRightGacha(int index);
    [[nodiscard]] bool hasPrevPage() const;
    [[nodiscard]] bool hasNextPage() const;
    void changeLeftGachaBanner(int index);
    void changeRightGachaBanner(int index);
    void changeGachaBanner(int index);
    void changeGachaBanner(int targetIndex, int currentIndex, const std::string& outLabel,
                           const std::string& inLabel);
    /// Redraws the banner strip for a page index.
    void updateGachaBanner(int index, bool playOpen);
    /// Fills the three banner slots of a strip player around a page index.
    void setGachaBanner(AnimationPlayer* strip, int index, bool showParts);
    void updateGachaButton();
    void updateGachaBannerPager();
    /// The display slot of the current page.
    [[nodiscard]] int getEventGachaType() const;
    /// Whether a page of the kind (and for kinds 3 and 5 of the slot) exists.
    [[nodiscard]] bool existGachaType(EGachaType kind, int slot) const;
    void setPartVisible(AnimationPlayer* page, stGachaData* data);
    void setPartVisible_GachaTypeBeginner(AnimationPlayer* page, stGachaData* data);
    void setPartVisible_GachaPointBadge(AnimationPlayer* page, stGachaData* data);
    /// My gacha points (at most 999) and the point draw's price.
    void updateGachaPoint(AnimationPlayer* counter);
    void initBeginnerButton(AnimationPlayer* page, const std::string& part, int gachaId);
    /// Draws every slot of the current box.
    void setBoxIcon(AnimationPlayer* board);
    void updateBoxPomu(AnimationPlayer* board, int pomuId, int order, BOX_ANIME state);
    [[nodiscard]] static const std::string& getBoxAnimeLabel(BOX_ANIME state);
    void setSelectedPomuIndex(int index);
    /// The start gacha's page number (1-based) and, when asked, its slider knob.
    void setPage(int pageNumber, bool moveKnob);
    void setPageNum();
    void pagePomuLeft(AnimationPlayer* page, stGachaData* data);
    void pagePomuRight(AnimationPlayer* page, stGachaData* data);
    /// True when the start gacha has nothing left to give (then says so once).
    bool checkCompleteStartGacha();
    /// The start gacha slider's value (0..1) as a list index.
    [[nodiscard]] static int sliderIndex(float value, int listSize);

    // --- Spotlight figures ---

    /// The glass and the figures of the characters still to be won, on a spotlight page.
    void setSpotlightPhysicsBodyPomu(AnimationPlayer* page, stGachaData* data);

    // --- The draw ---

    using ResultCompletion = std::function<void(EResultCode)>;
    /// Result codes of the draw's replies.
    static constexpr int RESULT_GACHA_TERM_OVER = 11002;
    static constexpr int RESULT_GACHA_COMPLETE = 11103;
    static constexpr int RESULT_GACHA_SOLD_OUT = 11001;
    static constexpr int RESULT_BOX_GACHA_COMPLETE = 11101;
    /// Tutorial steps of the first coin draw and of leaving the gacha.
    static constexpr int TUTORIAL_COIN_DRAW = 5001;
    static constexpr int TUTORIAL_CLOSE = 1001;
    /// Local z of the roll players and presentations.
    static constexpr int ROLL_Z_ORDER = 3;

    /// Starts or re-enters a draw of the gacha: sale check, payability, then the confirm dialog or a shop.
    virtual void doResourceCheck(int gachaId, bool serial, bool usePoints, bool recheck);
    /// The draw requests by kind; the window is untappable until the reply has been handled.
    void reqBuyGacha(int gachaId, int commodityId, bool discount);
    void reqBuySerialGacha(int gachaId, int commodityId, bool discount, int selectedPomuId);
    void reqBuyStartGacha(int gachaId, int commodityId, int selectedPomuId);
    void reqBuyBoxGacha(int gachaId, int commodityId, bool discount);
    /// The result dialogs of one drawn character; the completion gets the last dialog's close code.
    void dispGachaResultDialog(int gachaId, bool serial, int pomuId, int skillLevel, bool boostFlag,
                               const ResultCompletion& completion);
    /// The one-by-one presentation of the ten-draw's results, then the ten-result dialog.
    void openSerialGachaResultDialog(int gachaId);
    /// Presents one result row, then the next; after the last (or on skip all) the completion.
    void openSerialGachaResultDialog(int gachaId, const GachaSerialData* row,
                                     const std::function<void()>& completion);
    /// Ends a draw: 0 draws again, 1 goes back to idle (after the box bonus when the box is empty).
    void gachaResultFinish(EResultCode code, int gachaId, bool serial, bool usePoints);
    void setUpButtonTutorial(int step) override;
    engine::Node* getTutorialFocusPart(int step, EFocusAnime& focusAnime) override;

    // --- Roll animations and page presentations ---

    /// The single draw's roll; the completion runs at its end or on skip.
    virtual void playRollGacha(int gachaId, int pomuId, const std::function<void()>& completion);
    /// Adds the full-screen skip button to a roll player.
    void makeSkipPlayer(AnimationPlayer* roll, const std::function<void(AnimationPlayer*)>& skip);
    /// The ten-draw's roll; the completion gets true when it was skipped.
    virtual void playRollSerialGacha(int gachaId, const std::function<void(bool)>& completion);
    /// One character inside the ten-draw presentation; the completion gets true for skip all.
    virtual void playRollGetPomu(int pomuId, const std::function<void(bool)>& completion);
    /// The box draw's roll of the slot.
    virtual void playRollBoxGacha(int boxId, int order, const std::function<void()>& completion);
    /// One step of the pickup cycle; the completion continues the cycle.
    virtual void playPickup(AnimationPlayer* page, const std::string& label, int startFrame, int endFrame,
                            int loop, const std::function<void()>& completion);
    /// The skill panel of a character.
    virtual void setSkillPart(const PomuMast* pomu, bool levelMax, AnimationPlayer* panel);
    /// The skill movie of a character (0: none).
    virtual void setSkillMovie(int pomuId);
    /// Shows the movie panel of the kinds that have one (event and start pages).
    void setMovieLayout(AnimationPlayer* page, EGachaType kind);
    /// Builds the movie, or its still picture when the file is missing, in the movie panel.
    void playerMovie(AnimationPlayer* panel);
    int getPomuMaxScore(int& bonus, int& maxLevel, int pomuId) const;
    int getPomuLv1Score(int& maxLevel, int pomuId) const;
    [[nodiscard]] const std::string& getMoviePath() const { return _moviePath; }
    [[nodiscard]] engine::ui::VideoPlayer* getMoviePlayer() const { return _moviePlayer; }
    /// The label and the frame ranges (first, last) the last roll asked for, in order.
    [[nodiscard]] const std::string& getRollLabel() const { return _rollLabel; }
    [[nodiscard]] const std::vector<std::pair<int, int>>& getRollRanges() const { return _rollRanges; }

    // --- State, for the scene and tests ---

    [[nodiscard]] const std::vector<std::unique_ptr<stGachaData>>& getGachaDataList() const
    {
        return _gachaDataList;
    }
    [[nodiscard]] int getCurrentIndex() const { return _currentIndex; }
    [[nodiscard]] bool isChangingPage() const { return _isChangingPage; }
    [[nodiscard]] bool isMovieOn() const { return _isMovieOn; }
    [[nodiscard]] bool isStartGachaComplete() const { return _isStartGachaComplete; }
    [[nodiscard]] const std::vector<std::unique_ptr<GachaLineupMast>>& getPickupLoopList() const
    {
        return _pickupLoopList;
    }
    [[nodiscard]] const GachaLineupMast* getPickupLineupMast() const { return _pickupLineupMast; }
    [[nodiscard]] engine::Vec2 getPickupStripPos() const { return _pickupStripPos; }
    [[nodiscard]] NumberSpriteCell* getPageNumberCell() const { return _pageNumberCell; }
    /// The sale flags of the last sale display refresh.
    [[nodiscard]] bool getIsRubySale() const { return _isRubySale; }
    [[nodiscard]] bool getIsCoinSale() const { return _isCoinSale; }
    [[nodiscard]] bool getIsBoxSale() const { return _isBoxSale; }
    [[nodiscard]] bool getIsEventSale() const { return _isEventSale; }

  protected:
    GachaWnd() = default;

    // Creation step.
    void prepareBoxGacha();
    void makeGachaDataList();
    void chooseFirstPage();
    void initMainPlayer();
    void initGachaBanner();
    /// The flick on the flick area.
    void onFlickBegan(engine::Touch* touch);
    void onFlickMoved(engine::Touch* touch);
    // Enter step.
    void startBannerDownloads();
    void showBeginnerRubySaleInfo();
    void startAccelerometer();
    void addListeners();
    void onUpdatePickup(int gachaId);
    void setPhysicsGravity(const engine::Vec2& gravity);

    // Pages.
    AnimationPlayer* makePagePlayer(stGachaData& data);
    void initPageButtons(AnimationPlayer* page, stGachaData& data);
    void initEventPage(AnimationPlayer* page, stGachaData& data);
    void initStartPage(AnimationPlayer* page, stGachaData& data);
    void initBoxPage(AnimationPlayer* page, int gachaId);
    void applyBoxTexture(AnimationPlayer* page);
    /// The pickup list of the start gacha from its line-up; returns the index of the first choice.
    static int makeStartGachaPickupList(std::vector<int>& pickup);
    /// Hides the pickup panel's parts on a display-only page copy.
    static void hidePickupWaitParts(AnimationPlayer* page);
    /// A page button's action when the window is tappable.
    void onSingleDraw(int gachaId, bool movieOff);
    void onSerialDraw(int gachaId, bool movieOff);
    void onPointDraw(int gachaId, bool movieOff);
    void onPointLack(bool eventPage);
    void openPomuDetail(int pomuId);
    [[nodiscard]] stGachaData* startGachaData() const;
    [[nodiscard]] AnimationPlayer* startGachaPlayer() const;

    // The draw's steps.
    void openConfirmDialog(int gachaId, int commodityId, bool discount, bool serial, EGachaType kind,
                           bool usePoints);
    void onConfirmResult(EResultCode code, int gachaId, int commodityId, bool discount, bool serial,
                         EGachaType kind, bool usePoints);
    void openShortageShop(int priceType);
    void resetConsecutiveCount();
    /// The shop-change and suspension codes end in their own dialogs; any other reply runs the handler.
    HttpData::Callback buyReply(const std::function<void(HttpData*)>& handler);
    /// The codes every draw reply shares; true when the code was one of them (handled).
    bool handleDrawCode(int code, bool boxDraw);
    void showResultMessage(const char* message, const char* title, const std::function<void()>& onClose);
    void onBuyGacha(HttpData* reply, int gachaId, int commodityId);
    void onBuySerialGacha(HttpData* reply, int gachaId);
    void onBuyStartGacha(HttpData* reply, int gachaId);
    void onBuyBoxGacha(HttpData* reply, int gachaId);
    void openSerialResult(int gachaId);
    void afterBoxRoll(int gachaId, int pomuId);
    void openBoxReward(const std::function<void()>& completion);
    void termOver();
    /// A roll player on the window's file, at the roll z order; null when it cannot be made.
    AnimationPlayer* makeRollPlayer();
    /// Plays frames of the roll player; the completion runs at their end (at once when it cannot play).
    void playRollFrames(AnimationPlayer* roll, const std::string& label, int start, int end,
                        const std::function<void()>& completion);
    void startMovie(int skillId);

    // Dialogs of the draw flow opened from a page.
    virtual BaseDialog* makeGachaPointLackDialog(int gachaId);
    virtual BaseDialog* makeBoxGachaInfoDialog();
    virtual BaseDialog* makeBeginnerRubySaleInfoDialog();

    std::vector<std::unique_ptr<stGachaData>> _gachaDataList;
    int _currentIndex = 0;
    std::unordered_map<int, AnimationPlayer*> _gachaPlayerMap;
    std::vector<std::unique_ptr<GachaLineupMast>> _pickupLoopList;
    int _pickupLoopIndex = 0;
    const GachaLineupMast* _pickupLineupMast = nullptr;
    const PomuMast* _pickupPomuMast = nullptr;
    bool _isRubySale = false;
    bool _isCoinSale = false;
    bool _isBoxSale = false;
    bool _isEventSale = false;
    bool _isChangingPage = false;
    bool _isFlicking = false;
    float _flickStartX = 0;
    NumberSpriteCell* _pageNumberCell = nullptr;
    engine::Vec2 _pickupStripPos;
    engine::ui::VideoPlayer* _moviePlayer = nullptr;
    bool _isMovieOn = true;
    std::string _moviePath;
    int _movieSkillId = 0;
    bool _isMovieReady = false;
    bool _isStartGachaComplete = false;
    /// The first page's kind, for the parts that the creation step sets before the page players exist.
    EGachaType _firstGachaType = GACHA_TYPE_RUBY;
    engine::RefPtr<engine::EventListenerAcceleration> _accelerationListener;
    engine::EventListenerCustom* _updatePickupListener = nullptr;
    bool _pagerButtonsMade = false;
    /// Pages (by gacha id) whose pickup detail button is made.
    std::unordered_set<int> _pickupDetailPages;
    std::string _rollLabel;
    std::vector<std::pair<int, int>> _rollRanges;
};
