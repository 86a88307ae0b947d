#pragma once
// The collection window, the one window of the collection scene: the room view
// with my companions in the formation of the chosen background above, the
// character or background book below, the save slots, the sort dialogs and
// the detail, level-up and garden dialogs. The companion line-up and the room
// go to the server when the window closes (every close, changed or not) and
// before the storage or garden screens open; my records change only from the
// server's accepted reply. Main thread only.

#include "UI/BasePurchaseWnd.h"
#include "Wnd/Collection/MyPomuManager.h"

#include "Core/EventManager.h"
#include "engine/RefPtr.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class AnimationPartSprite;
class AnimationPlayer;
class BgListBook;
class NumberSpriteCell;
class PmlistBook;
class Pomu;
class PomuBackgroundData;
class PomuMast;

namespace engine {
class EventListenerTouchOneByOne;
class Texture2D;
class Touch;
} // namespace engine

class PomuListWnd : public BasePurchaseWnd
{
  public:
    /// The knob's travel (points) on the page slider.
    static constexpr float SLIDER_WIDTH = 596.0f;
    /// A touch younger than this (ms) is a flick; an older one starts a drag.
    static constexpr int64_t DRAG_DELAY_MS = 200;
    /// A touch that leaves this circle (points) is no tap.
    static constexpr float TAP_RADIUS = 10.0f;
    /// A background dropped above the room line minus this (points) becomes the room.
    static constexpr float ROOM_LINE_MARGIN = 30.0f;
    static constexpr int PAGE_ENTRIES = 8;
    /// The beginner-mission jump code that opens the profile card.
    static constexpr int BEGINNER_JUMP_PROFILE = 9406;
    /// The tutorial that teaches the background book.
    static constexpr int BG_TUTORIAL_ID = 501;
    /// Local z of the drag image and the background drag icon on the window.
    static constexpr int DRAG_IMAGE_Z = 20;

    /// Null when the window cannot be built.
    static PomuListWnd* create();
    static PomuListWnd* createWithCode(ECreateCode code);
    ~PomuListWnd() override;

    bool initWithCode(ECreateCode code) override;
    [[nodiscard]] bool checkHasWnd() override;
    void onAndroidBackKeyReleased() override;
    [[nodiscard]] int getZOrderForOpenShopDialog() override;
    [[nodiscard]] engine::Node* getDstForOpenShopDialog() override;
    void opened() override;
    void closed() override;
    void setEnabledAllButtonAction(bool enabled) override;
    void setUpButtonTutorial(int kind) override;
    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;
    void playDragGuide(int kind) override;
    AnimationPartSprite* getButtonForTutorial(int kind) override;
    void buttonTutorialCallback(int kind) override;

    /// The close path: refuses an empty set, else sends the set and closes with the code after the reply.
    void closeProc(EResultCode code);
    /// Sends the line-up and the room; done runs once the server has taken them (never on a failure).
    void setMyPomuDataToServer(const std::function<void()>& done);
    void reloadWnd();
    void updateBackgroundDataList();
    void sortList();
    void sortPomu(int sortId, bool ownedOnly);
    void sortBg(int sortId);
    void reloadList();
    /// Page number (1-based) in the knob; moveKnob also moves the knob.
    void setPage(int page, bool moveKnob);
    void setSliderValue(int page);
    /// The slider's report (0..1 of its travel).
    void onSliderChanged(float value);
    void gotoPageRapid(int page);
    void setPageNum();
    void setSortText();
    void setBadgeIconNew();
    void setBadgeScoreUpSale();
    void changeListMode(int mode);
    void openPomuDetailDialog(int pomuId, int pageMode);
    void openBgDetailDialog(int backgroundId, int pageMode);
    void openGardenMainDialog(int pomuId, int direction, int lineNo, int stepNo);
    void openPomuLevelUpConfirmDialog(int pomuId);
    void changeRoomBg();
    void makeOtomoArea();
    /// A slot's character: display only, with the slot's touch handlers.
    Pomu* makeMyPomuImg(int pomuId);
    /// The drag image of a character.
    Pomu* makePomuImg(int pomuId);

    // Save slots (slot 1 to 3).
    void saveDeck(int slot);
    void loadDeck(int slot);
    void undo();
    void openSaveDialog(bool save);
    void openSortDialog();
    /// The automatic choice of the companions.
    void setOmakase();

    // Touches of book images and slots.
    void onPomuTapped(int pomuId, PomuBase* pomu, bool allowed, bool fromSlot);
    void onPomuTouchBegan(Pomu* image, engine::Touch* touch);
    void onPomuTouchMoved(Pomu* image, int pomuId, engine::Touch* touch);
    void onPomuTouchEnded(engine::Touch* touch);
    void onMyPomuTapped(Pomu* node);
    void onMyPomuTouchBegan(Pomu* node, engine::Touch* touch);
    void onMyPomuTouchMoved(Pomu* node, engine::Touch* touch);
    void onBgTouchBegan(int backgroundId, engine::Touch* touch);
    void onBgTouchMoved(int backgroundId, engine::Touch* touch);
    void onBgTouchEnded(int backgroundId, engine::Touch* touch);

    // What the books and tests read.
    [[nodiscard]] const std::vector<const PomuMast*>& getPomuList() const { return _pomuList; }
    [[nodiscard]] const std::vector<const PomuBackgroundData*>& getBgList() const { return _bgList; }
    [[nodiscard]] bool isPomuSeen(int pomuId) const;
    [[nodiscard]] bool isBgSeen(int backgroundId) const;
    [[nodiscard]] MyPomuManager& getMyPomuManager() { return _manager; }
    /// Pages of the character list (0) or the background list (1).
    [[nodiscard]] int getPageCount(int mode) const { return _pageCount[mode == 1 ? 1 : 0]; }
    [[nodiscard]] int getListMode() const { return _listMode; }
    [[nodiscard]] int getSortId() const { return _sortId; }
    [[nodiscard]] int getBgSortId() const { return _bgSortId; }
    [[nodiscard]] bool getOwnedOnly() const { return _ownedOnly; }
    [[nodiscard]] bool isChanged() const { return _changed; }
    [[nodiscard]] bool hasNewFlag(int index) const { return _newFlags[index == 0 ? 0 : 1]; }
    [[nodiscard]] PmlistBook* getPmlistBook() const { return _pmlistBook; }
    [[nodiscard]] BgListBook* getBgListBook() const { return _bgListBook; }
    [[nodiscard]] AnimationPlayer* getFormationPlayer() const { return _formationPlayer; }
    [[nodiscard]] AnimationPlayer* getSliderPlayer() const { return _sliderPlayer; }
    [[nodiscard]] int getShownPage() const { return _shownPage; }
    [[nodiscard]] Pomu* getDragImage() const { return _dragImage.get(); }
    [[nodiscard]] AnimationPlayer* getBgDragIcon() const { return _bgDragIcon.get(); }

  protected:
    PomuListWnd();

  private:
    void makeButtons();
    void addListeners();
    [[nodiscard]] bool isBgTutorialLock() const;
    void stepDetail(int pomuId, EResultCode code, const std::function<void(int, int)>& open);
    void finishOtomoExpand(int count);
    void onDragGuideDone(AnimationPlayer* guide);
    /// The drag image follows the finger.
    void moveUnderFinger(engine::Node* node, engine::Touch* touch);

    // A press (and its drag) belongs to the finger that began it: other fingers neither take it over nor
    // start another while it lasts.
    /// A touch began on a character or a background: whether it may start the press.
    [[nodiscard]] bool takePress(const engine::Touch* touch);
    [[nodiscard]] bool ownsPress(const engine::Touch* touch) const;
    void endPomuPress();
    /// The background press ends; with the touch, a lift that may open its detail or set the room.
    void endBgPress(engine::Touch* touch);
    /// Ends a press whose finger's end will not reach its handlers, as that end would, without a place.
    void endLostPress();
    /// Hears every finger's end first, so a press whose node lost the touch is still ended.
    void watchPressFinger();

    int _listMode = 0;
    int _sortId = 0;
    int _bgSortId = 0;
    bool _ownedOnly = false;
    std::array<bool, 2> _newFlags{false, false};
    std::vector<const PomuMast*> _pomuList;
    std::vector<const PomuBackgroundData*> _bgList;
    std::vector<int> _undoIds = std::vector<int>(3, 0);
    bool _changed = false;
    MyPomuManager _manager;

    engine::Vec2 _touchStart;
    bool _moved = false;
    bool _dragPending = false;
    bool _tapInput = true;
    bool _pomuDragInput = true;
    bool _bgDragInput = true;
    int64_t _touchStartTime = 0;
    static constexpr int NO_TOUCH = -1;
    /// The id of the finger holding the press, NO_TOUCH without one.
    int _pressTouchId = NO_TOUCH;
    /// Tells a press from the next one of the same finger.
    uint64_t _pressSerial = 0;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _fingerWatch;
    // Held: a rebuild of the book or the slots may drop the node while its finger is down.
    engine::RefPtr<Pomu> _pressedPomu;
    engine::RefPtr<Pomu> _dragImage;
    std::function<void()> _dragEnd;
    int _pressedBgId = -1;
    engine::RefPtr<AnimationPlayer> _bgDragIcon;

    AnimationPlayer* _formationPlayer = nullptr;
    int _formationId = 0;
    std::vector<AnimationPartSprite*> _otomoButtons;
    engine::Texture2D* _roomTexture = nullptr;

    AnimationPlayer* _pmlistPlayer = nullptr;
    AnimationPlayer* _bgPlayer = nullptr;
    PmlistBook* _pmlistBook = nullptr;
    BgListBook* _bgListBook = nullptr;
    AnimationPlayer* _sliderPlayer = nullptr;
    NumberSpriteCell* _pageCell = nullptr;
    int _pageCount[2] = {1, 1};
    std::map<int, bool> _pomuSeen;
    std::map<int, bool> _bgSeen;
    int _bgAtOpen = 0;
    int _shownPage = 1;
    EventManager _eventManager;
};
