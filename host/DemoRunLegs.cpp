#include "host/DemoRunLegs.h"

#include "App/BaseScene.h"
#include "UI/BaseDialog.h"
#include "UI/BaseWnd.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Map/MapBaseWnd.h"

#include "engine/Director.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <thread>
#include <typeinfo>
#include <vector>

namespace pomuhost::maplegs {

std::string sceneName()
{
    BaseScene* scene = BaseScene::getRunningBaseScene();
    return scene ? scene->getSceneName() : "";
}

MapBaseWnd* runningMap()
{
    BaseScene* scene = BaseScene::getRunningBaseScene();
    return scene ? dynamic_cast<MapBaseWnd*>(scene->getWnd()) : nullptr;
}

bool ready(MapBaseWnd* map)
{
    return map && map->isOpened() && map->isTapable();
}

BaseDialog* dialogIn(engine::Node* root)
{
    for (engine::Node* child : root ? root->getChildren() : std::vector<engine::Node*>()) {
        if (auto* dialog = dynamic_cast<BaseDialog*>(child))
            return dialog;
        if (BaseDialog* inner = dialogIn(child))
            return inner;
    }
    return nullptr;
}

std::string typeName(const engine::Node& node)
{
    int status = 0;
    const char* mangled = typeid(node).name();
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

bool press(AnimationPlayer* player, const std::string& part)
{
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    if (!sprite || !sprite->onTap || !sprite->isEnabledButton())
        return false;
    sprite->activateButton();
    return true;
}

bool runMapLeg(const std::function<void(const std::string& line)>& print,
               std::chrono::steady_clock::time_point deadline, const std::string& what,
               const std::function<LegStep(MapBaseWnd* map)>& step,
               const std::function<DialogAnswer(MapBaseWnd* map, BaseDialog* shown)>& answer)
{
    const auto say = [&print](const std::string& line) {
        if (print)
            print(line);
    };
    engine::Director* director = engine::Director::getInstance();
    std::string scene = sceneName();
    while (std::chrono::steady_clock::now() < deadline && !director->isEndRequested()) {
        director->mainLoop();
        std::this_thread::yield();
        const std::string now = sceneName();
        if (now != scene) {
            scene = now;
            say("scene " + scene);
        }
        engine::Node* layer = BaseDialog::getDialogLayer();
        if (auto* message = layer ? layer->getChildByName<CommonDialog*>(CommonDialog::NODE_NAME) : nullptr;
            message && !message->isClosing()) {
            say("pomu_host: the game showed a message: " + message->getTitle() + ": " + message->getMessage());
            return false;
        }
        MapBaseWnd* map = scene == "MapScene" ? runningMap() : nullptr;
        // The notices a map opens with are read and closed, as a player closes them.
        if (BaseDialog* shown = dialogIn(map)) {
            if (!shown->isTapable() || shown->isClosing())
                continue;
            const DialogAnswer answered = answer ? answer(map, shown) : DialogAnswer::NOTICE;
            if (answered == DialogAnswer::FAILED)
                return false;
            if (answered == DialogAnswer::NOTICE) {
                say("map notice " + typeName(*shown) + ": closed");
                shown->close(E_RESULT_CANCEL);
            }
            continue;
        }
        switch (step(map)) {
        case LegStep::DONE:
            return true;
        case LegStep::FAILED:
            return false;
        case LegStep::GO_ON:
            break;
        }
    }
    say("pomu_host: the walk to " + what + " and back stopped in " + scene);
    return false;
}

} // namespace pomuhost::maplegs
