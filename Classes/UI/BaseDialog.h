#pragma once
// The base of every dialog: a window whose animation file, animation names,
// result buttons and fixed texts come from overridable settings, so that most
// dialogs are a handful of one-line overrides. It plays the dialog sounds and
// owns the notion of the dialog layer: one node per scene above the scene's
// window, for dialogs that belong to no window (messages, errors, the loading
// overlay, tutorial spotlights). Main thread only.

#include "UI/BasePurchaseWnd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BaseDialog : public BasePurchaseWnd
{
  public:
    /// One result button: a part of the main player (player part null) or of the nested player of
    /// an instance part, and the code the dialog closes with when it is tapped.
    struct ButtonResult
    {
        const char* playerPart;
        std::string buttonPart;
        EResultCode resultCode;
    };
    /// One fixed text put into a part.
    struct TextArea
    {
        const char* playerPart;
        std::string textPart;
        std::string text;
    };
    using Callback = std::function<void(EResultCode)>;

    /// Name the scene layer gives its dialog node.
    static constexpr const char* DIALOG_LAYER_NAME = "DialogLayer";
    /// Fixed texts: size and colour.
    static constexpr float TEXT_AREA_FONT_SIZE = 18.0f;

    /// The dialog node of the running scene's scene layer; the running scene itself when it has no
    /// scene layer; null while no scene runs.
    [[nodiscard]] static engine::Node* getDialogLayer();
    /// Adds the dialog to the dialog layer at z and opens it; the callback runs when it closes.
    /// False for a null dialog; without a running scene the dialog cannot show and the callback runs at
    /// once with 1, so no opener waits for ever.
    static bool openDialog(BaseDialog* dialog, const Callback& callback, int zOrder);

    bool init() override;
    bool initWithCode(ECreateCode code) override;
    void open(const ResultCallback& callback) override;
    void reOpen() override;
    void reOpen(const std::string& startLabel, const std::string& endLabel) override;

    [[nodiscard]] virtual bool isAutoRemoveSsbp() { return false; }
    [[nodiscard]] virtual std::string getSsbpPath() { return ""; }
    [[nodiscard]] virtual std::string getDataKey() { return ""; }
    [[nodiscard]] virtual std::string getSsaeName() { return ""; }
    [[nodiscard]] virtual std::string getMotionName() { return ""; }
    virtual void getButtonSettings(std::vector<ButtonResult>& /*settings*/) {}
    virtual void getTextAreaSettings(std::vector<TextArea>& /*settings*/) {}
    /// Makes the part a tracked button closing the dialog with the code, only while tappable.
    virtual void makeButtonWithResultCode(AnimationPlayer* player, const std::string& part, EResultCode code);
    /// Sound effect 2 when opening, 3 when closing.
    virtual void playDialogSE(bool opening);

    /// Runs a button's action once after 0.2 s and blocks the screen for two seconds; nothing while
    /// the dialog is untappable.
    void openWithPreventRepeatTap(const std::function<void()>& action);
    /// Shows the part when the map after my current map allows more friends, else hides it.
    void updateMaxFriendCountUpVisible(AnimationPlayer* player, const std::string& part);

    /// Whether the close labels have ended (the dialog answered).
    [[nodiscard]] bool isClosed() const { return _closed; }

  protected:
    BaseDialog() = default;
    void closed() override;
    /// A dialog that goes while its repeat-tap block runs still closes the overlay it opened.
    void onExit() override;
    /// The player a setting names: the main player, or the nested player of its part.
    [[nodiscard]] AnimationPlayer* settingPlayer(const char* playerPart) const;

  private:
    /// Closes the overlay of the repeat-tap block once, if that overlay is still the one shown.
    void endPreventRepeatTap();

    bool _closed = false;
    /// The overlay opened by openWithPreventRepeatTap while its two seconds run; null otherwise.
    BaseWnd* _repeatTapOverlay = nullptr;
    std::weak_ptr<bool> _repeatTapOverlayAlive;
};
