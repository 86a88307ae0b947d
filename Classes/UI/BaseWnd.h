#pragma once
// The window: a screen or a dialog built from one animation, opened by playing
// its "open" to "opened" labels and closed by its "close" to "closed" labels,
// after which it hands its EResultCode to the opener's callback (exactly once)
// and removes itself. A window tracks its buttons, stacks the dialogs opened on
// it, answers the Android back key, keeps the scene's stack of shop dialogs,
// shows the maintenance countdown and plays tutorial steps. Main thread only.

#include "UI/ECreateCode.h"
#include "UI/EResultCode.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/UIBaseLayer.h"
#include "engine/EventListener.h"
#include "engine/RefPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ss {
class Player;
}
class AnimationPlayer;
class AnnounceData;
class BaseDialog;
class HttpData;
class MapHeaderUI;
class TutorialTextMast;

class BaseWnd : public UIBaseLayer
{
  public:
    using ResultCallback = std::function<void(EResultCode)>;
    using ButtonCallback = std::function<void(AnimationPartSprite*)>;
    using DialogFactory = std::function<BaseDialog*()>;

    /// Spotlight size class: 0 (2.0, 1.1), 1 (1.5, 1.0), 2 (1.0, 1.0), any other (0, 0).
    enum EFocusAnime : int { FOCUS_ANIME_LARGE = 0, FOCUS_ANIME_MIDDLE = 1, FOCUS_ANIME_SMALL = 2 };
    /// The finger over a spotlight.
    enum EFocusGuide : int {
        FOCUS_GUIDE_NONE = 0,
        FOCUS_GUIDE_TAP = 1,
        FOCUS_GUIDE_TAP_MIRRORED = 2,
        FOCUS_GUIDE_HOLD = 3
    };

    /// Node names of the spotlight and the guide character on the dialog layer.
    static constexpr const char* FOCUS_PLAYER_NAME = "nameFocusPlayer";
    static constexpr const char* POMUGAMI_PLAYER_NAME = "namePomugamiPlayer";
    /// Children at this local z or above (headers) stay above dialogs opened to the front.
    static constexpr int FRONT_Z_LIMIT = 1000;
    /// Seconds the window's own listeners rest after a back key, so a held key acts once.
    static constexpr float BACK_KEY_REST_SECONDS = 0.1f;

    /// A plain window with create code 0; null when init fails.
    static BaseWnd* create();
    static BaseWnd* createWithCode(ECreateCode code);
    ~BaseWnd() override;

    /// initWithCode(0).
    bool init() override;
    /// Base layer, untappable, the create code, and the back-key listener. True.
    virtual bool initWithCode(ECreateCode code);

    /// Builds the main player of an animation and starts its open labels.
    void initPlayer(const std::string& dataKey, const std::string& ssaeName, const std::string& motionName);
    /// The same, and the part (when named) becomes a button closing the window with 0.
    void initPlayer(const std::string& dataKey, const std::string& ssaeName, const std::string& motionName,
                    const std::string& closeButtonPart);

    /// Stores the callback (called once when the close labels end) and marks the window open.
    virtual void open(const ResultCallback& callback);
    /// Unless closing, plays the open labels (or the given ones) again.
    virtual void reOpen();
    virtual void reOpen(const std::string& startLabel, const std::string& endLabel);
    /// Starts closing with the code; ignored while already closing.
    virtual void close(EResultCode code);
    /// close, only while tappable.
    virtual void closeIfTapable(EResultCode code);
    virtual void setTapable(bool tapable) { _tapable = tapable; }
    [[nodiscard]] bool isTapable() const { return _tapable; }
    virtual void setAndroidBackKeyDisable(bool disable) { _backKeyDisabled = disable; }
    [[nodiscard]] virtual bool getAndroidBackKeyDisable() { return _backKeyDisabled; }
    [[nodiscard]] virtual std::string getOpenStartLabelName() { return "open"; }
    [[nodiscard]] virtual std::string getOpenEndLabelName() { return "opened"; }
    [[nodiscard]] virtual std::string getCloseStartLabelName() { return "close"; }
    [[nodiscard]] virtual std::string getCloseEndLabelName() { return "closed"; }
    /// Whether a direct child of the window is a window.
    [[nodiscard]] virtual bool checkHasWnd();
    /// What the back key does when this window may act: close(1).
    virtual void onAndroidBackKeyReleased();
    [[nodiscard]] virtual bool ignoreTutorialCheckOnAndroidBackKey() { return false; }
    [[nodiscard]] virtual bool enableToastOnAndroidBackKey() { return true; }
    /// Where shop dialogs open: local z, and the parent node (null: this window).
    [[nodiscard]] virtual int getZOrderForOpenShopDialog() { return 2; }
    [[nodiscard]] virtual engine::Node* getDstForOpenShopDialog() { return nullptr; }
    /// The main player reached the end of a play: "opened" or, while closing, "closed".
    virtual void playEndCallback(ss::Player* player);
    /// The open labels ended: tappable, and the running tutorial step resumes.
    virtual void opened();
    /// The close labels ended, before the result callback runs.
    virtual void closed() {}
    /// Runs the result callback with the result code.
    virtual void wndCallback();
    /// Enables or disables every tracked button (its look follows).
    virtual void setEnabledAllButton(bool enabled);
    /// Switches the actions of every tracked button on or off (their looks stay).
    virtual void setEnabledAllButtonAction(bool enabled);

    // Tutorial hooks: windows say where their buttons and board are.
    virtual void playTutorial(int step);
    virtual void playMatrixGuide(int /*step*/) {}
    virtual void setUpMatrixGuide(int /*step*/, engine::Vec2& /*position*/, engine::Size& /*size*/,
                                  int /*kind*/)
    {
    }
    virtual void setUpButtonTutorial(int /*kind*/) {}
    /// The part a tutorial step of the kind points at, and its spotlight size class; null: none.
    virtual engine::Node* getTutorialFocusPart(int /*kind*/, EFocusAnime& /*focusAnime*/) { return nullptr; }
    virtual void playDragGuide(int /*kind*/) {}
    /// The button a tutorial step of the kind waits for.
    virtual AnimationPartSprite* getButtonForTutorial(int kind);
    /// The tutorial's button was tapped: the tutorial moves on.
    virtual void buttonTutorialCallback(int kind);

    /// Makes a part a button of the player and tracks it; null when the part is missing.
    AnimationPartSprite* makeButton(AnimationPlayer* player, const std::string& part,
                                    const ButtonCallback& onTap, bool swallowTouches = true,
                                    bool oneShot = false, const ButtonCallback& onSelect = nullptr,
                                    const ButtonCallback& onUnselect = nullptr);
    /// Tracks a button made elsewhere; null is ignored.
    void setButton(AnimationPartSprite* button);
    [[nodiscard]] const std::vector<engine::RefPtr<AnimationPartSprite>>& getButtons() const
    {
        return _buttons;
    }

    /// Opens a dialog on this window at local z under the parent (null: the window). The window is
    /// untappable until the dialog closes; the callback then gets the dialog's code. Null is ignored.
    void openDialog(BaseWnd* dialog, const ResultCallback& callback, int zOrder, engine::Node* parent);
    /// openDialog above every child below z 1000.
    void openDialogToFront(BaseWnd* dialog, const ResultCallback& callback);
    /// openDialogToFront, only while tappable; false when the dialog was not opened.
    bool openDialogToFrontIfTapable(BaseWnd* dialog, const ResultCallback& callback);
    /// The same, calling the factory only while tappable.
    bool openDialogToFrontIfTapable(const DialogFactory& factory, const ResultCallback& callback);
    /// Whether a direct child of the node is a window.
    [[nodiscard]] static bool checkHasWndInChildren(const engine::Node* node);
    /// Asks whether to end the application; OK ends it.
    void confirmAndApplicationEnd();

    // Currency header and shops.
    /// The clover shop's code for "ask a friend".
    static constexpr int CLOVER_SHOP_TO_FRIENDS = 201;
    /// Puts the currency header on the player at z 3, with the "+" button listeners.
    void makeMapHeader(AnimationPlayer* player);
    /// Adds a stand-alone header at z 1001 (above dialogs opened to the front), no "+" listeners.
    void makeMapHeader();
    void removeMapHeader();
    [[nodiscard]] MapHeaderUI* getMapHeader() const { return _mapHeader; }
    void setShopOpeningAllowed(bool allowed) { _shopOpeningAllowed = allowed; }
    [[nodiscard]] bool isShopOpeningAllowed() const { return _shopOpeningAllowed; }
    /// The outermost window among this window and its ancestors.
    [[nodiscard]] BaseWnd* getRootWnd();
    /// The top of the root window's shop stack, or null.
    [[nodiscard]] BaseDialog* getShopDialog();
    void addShopDialog(BaseDialog* dialog);
    /// Opens a shop from the factory unless the stack refuses it; a close with 10 opens a fresh one.
    void openShopDialog(const DialogFactory& factory, const ResultCallback& callback, bool stackingAllowed);
    /// Routes a purchase reply by its result code: shop changes show their message and then the cancel
    /// callback; suspensions show theirs and close this window with getSuspendedResultCode; anything else
    /// goes to onSuccess, which asks isPurchased before it counts anything bought.
    void receiveBuyAnyHandler(HttpData* reply, const std::function<void(HttpData*)>& onSuccess,
                              const std::function<void()>& onCancel);
    /// The same; on a shop change the overlay closes and this window closes with 10 (it reopens fresh).
    void receiveBuyAnyHandler(HttpData* reply, const std::function<void(HttpData*)>& onSuccess);
    /// The code a suspended shop closes this window with: 1, as if left, so no opener takes it for a
    /// purchase.
    [[nodiscard]] virtual EResultCode getSuspendedResultCode() const { return E_RESULT_CANCEL; }
    /// Only an accepted reply is a purchase: a refusal its operation lets through (an event or festival over,
    /// a player barred) bought nothing.
    [[nodiscard]] static bool isPurchased(const HttpData* reply);
    /// Tells why the server refused a request: the festival's own notices for its codes, else the server error
    /// message with the code; `then` runs when it closes (at once when it cannot open).
    static void showRefusalMessage(int resultCode, const std::function<void()>& then);

    // Maintenance notices and the announcement ticker.
    /// Per-frame update: the one-second maintenance check (for windows that schedule their update).
    void update(float dt) override;
    /// Shows the banner of the next countdown step of an announced maintenance.
    void checkMaintenanceNotice();
    /// Shows the maintenance banner for the minutes (the remaining ms pick the minutes when first seen).
    void playMaintenanceNotice(int minutes, int64_t remainingMs);
    /// Advances the ticker: up to four announcements, one above the other.
    void controllShowAnnounce();
    /// Starts one ticker banner; null while the window is untappable.
    AnimationPlayer* playAnnounce(AnnounceData* announcement);
    /// Queues the announcements of sales, pack sales and limited characters ending in 3, 2 or 1 hours.
    void checkSaleAnnounce();
    /// The maintenance banner while it plays, or null.
    [[nodiscard]] AnimationPlayer* getNoticePlayer() const { return _noticePlayer; }

    // Tutorial steps.
    void startTutorial(int step);
    void playButtonGuide(int kind);
    void playFocus(const engine::Vec2& position, float scaleX, float scaleY, int guide);
    void playFocusGuide(int guide, int waitFrames);
    void stopFocus();
    [[nodiscard]] bool isPlayingFocus() const;
    void enabledButtonForTutorial(int kind);
    void playPomugamiTutorial(int tutorialId, int seq);
    void stopPomugamiTutorial();
    void onClosePomugamiTutorial();
    /// The hook with focus anime 2.
    engine::Node* getTutorialFocusPart(int kind);

    [[nodiscard]] bool isOpen() const { return _open; }
    [[nodiscard]] bool isClosing() const { return _closing; }
    [[nodiscard]] EResultCode getResultCode() const { return _resultCode; }
    [[nodiscard]] ECreateCode getCreateCode() const { return _createCode; }
    [[nodiscard]] int getOpenDialogCount() const { return _openDialogCount; }
    /// Expires when the window is destroyed: callbacks kept by nodes that may outlive the window (or that
    /// the window owns, where holding it would keep it alive for ever) check it instead of holding the
    /// window.
    [[nodiscard]] std::weak_ptr<bool> getAliveHandle() const { return _alive; }

  protected:
    BaseWnd() = default;

    /// The back-key decision every window runs on a release of the back key (the key's event, or null).
    void onBackKey(engine::Event* event);
    /// The plays of the main player: the open labels, the close labels.
    bool playMainLabels(const std::string& startLabel, const std::string& endLabel);
    /// Ends the close: closed, the result callback, removal.
    void finishClose();
    void playTalkTutorial(int step);
    void onTalkDialogClosed(int step, EResultCode code);
    void listenTutorialEndOnce();
    /// Drops the ticker entries whose banners this window shows (they go with it).
    void forgetOwnAnnouncements();
    /// Plays the animations one after another; the last one loops.
    static void playChain(AnimationPlayer* player, std::vector<std::string> animations);

    AnimationPlayer* _noticePlayer = nullptr;
    bool _showsAnnouncements = false;
    float _noticeTimer = 0;
    bool _backKeyDisabled = false;
    bool _closing = false;
    EResultCode _resultCode = E_RESULT_OK;
    ECreateCode _createCode = E_CREATE_DEFAULT;
    int _openDialogCount = 0;
    bool _tapable = false;
    ResultCallback _resultCallback;
    bool _open = false;
    MapHeaderUI* _mapHeader = nullptr;
    std::vector<engine::RefPtr<AnimationPartSprite>> _buttons;
    engine::EventListenerCustom* _tutorialEndListener = nullptr;
    engine::EventListenerCustom* _tutorialPlayListener = nullptr;
    const TutorialTextMast* _tutorialTextRow = nullptr;
    bool _shopOpeningAllowed = true;
    std::vector<engine::RefPtr<BaseDialog>> _shopDialogs;
    engine::RefPtr<engine::EventListenerKeyboard> _keyListener;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
