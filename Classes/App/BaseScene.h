#pragma once
// The scene layer of every scene: the engine scene's first child. It holds the
// scene's one window (below z 200), the dialog layer (a centred node at z 200),
// the touch-effect layer (z 400, handed to the game manager) and a front node at
// z 600 placed at the design-resolution offset. The loading overlay is opened
// when the layer leaves the scene and closed when it enters.

#include "UI/ECreateCode.h"
#include "UI/EResultCode.h"

#include "engine/Layer.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Scene;
}
class BaseWnd;
class TouchEffectLayer;

class BaseScene : public engine::Layer
{
  public:
    static constexpr int WND_Z = 0;
    static constexpr int DIALOG_LAYER_Z = 200;
    static constexpr int TOUCH_EFFECT_LAYER_Z = 400;
    static constexpr int FRONT_LAYER_Z = 600;

    /// Makes the window of a scene in place of the scene's own (tests, and screens built elsewhere).
    using WndFactory = std::function<BaseWnd*(ECreateCode code)>;
    /// Registers a window factory for the scene of that name; an empty function removes it.
    static void setWndFactory(const std::string& sceneName, WndFactory factory);

    /// An engine scene whose first child is the layer; null when the layer is null.
    [[nodiscard]] static engine::Scene* wrap(BaseScene* layer);
    /// The scene layer of the running scene, or null.
    [[nodiscard]] static BaseScene* getRunningBaseScene();

    /// The crash-log name of the scene ("TitleScene", "MapScene", ...).
    [[nodiscard]] virtual const char* getSceneName() const = 0;
    [[nodiscard]] ECreateCode getCreateCode() const { return _createCode; }
    /// The scene's window (a child of the layer), or null before it is shown or after it closed.
    [[nodiscard]] BaseWnd* getWnd() const { return _wnd; }
    [[nodiscard]] engine::Node* getDialogLayer() const { return _dialogLayer; }
    [[nodiscard]] TouchEffectLayer* getTouchEffectLayer() const { return _touchEffectLayer; }
    [[nodiscard]] engine::Node* getFrontLayer() const { return _frontLayer; }

    void onEnter() override;
    void onExit() override;
    ~BaseScene() override;

  protected:
    BaseScene() = default;
    /// Builds the three layers; false when one cannot be made.
    virtual bool initWithCode(ECreateCode code);
    /// The scene's own window; null when it cannot be made (the player is then sent to the title).
    virtual BaseWnd* createWnd() = 0;
    /// The window closed with a code: the scene turns it into the next scene.
    virtual void onWndClosed(EResultCode code) = 0;
    /// Runs once, on the first entry: shows the window. Scenes that fetch first override it.
    virtual void startScene();
    /// Adds and opens the window made by the registered factory or by createWnd.
    void showWnd();
    /// A scene that cannot show its screen leaves nothing to tap: the error message sends the player to the
    /// title (at once when not even the message can be shown).
    static void showErrorAndGoToTitle();
    /// True while the layer exists: a completion that may outlive the scene (a request's) tests it first.
    [[nodiscard]] std::shared_ptr<const bool> getAliveFlag() const { return _alive; }

  private:
    ECreateCode _createCode = E_CREATE_DEFAULT;
    bool _started = false;
    BaseWnd* _wnd = nullptr;
    engine::Node* _dialogLayer = nullptr;
    TouchEffectLayer* _touchEffectLayer = nullptr;
    engine::Node* _frontLayer = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
