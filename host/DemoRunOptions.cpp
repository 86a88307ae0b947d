/*
 * Walks the option menu and its help dialogs as a finger would, one engine frame at a time. The
 * walk is a state machine: a pass of the loop runs one frame, looks at what is open and takes at
 * most one step, so a dialog that is not ready is just looked at again on the next frame. Control
 * goes from the map down to the menu and the help index, then unwinds from the front dialog back.
 * Dialogs are held by counted references, so they can still be asked for their parent once closed.
 */
#include "host/DemoRunOptions.h"
#include "host/DemoRunLegs.h"

#include "App/BaseScene.h"
#include "App/ConfigData.h"
#include "Dialog/Gift/LoginBonusDialog.h"
#include "UI/BaseDialog.h"
#include "Dialog/Option/OptionDialog.h"
#include "Dialog/Option/OptionTutorialIndexDialog.h"
#include "Dialog/Option/OptionTutorialPageDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Map/MapBaseWnd.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/RefPtr.h"

#include <thread>

namespace pomuhost {

using namespace maplegs;

bool walkOptions(const std::function<void(const std::string& line)>& print,
                 std::chrono::steady_clock::time_point deadline)
{
    // An empty print function is allowed; the walk then runs the same way and its result alone
    // tells how it went.
    const auto say = [&print](const std::string& line) {
        if (print)
            print(line);
    };
    engine::Director* director = engine::Director::getInstance();
    BaseScene* scene = BaseScene::getRunningBaseScene();
    // A missing scene, a window of another kind or a map without a player all end as null here, so
    // the one check below covers them.
    auto* map = scene ? dynamic_cast<MapBaseWnd*>(scene->getWnd()) : nullptr;
    AnimationPartSprite* button = map && map->getMapPlayer() ? map->getMapPlayer()->spriteOfPart("button_all_option_1")
                                                             : nullptr;
    if (!map || !button || !button->onTap) {
        say("pomu_host: the map has no option button");
        return false;
    }
    // The loop uses the plain map pointer after each frame, so a reference is held until the walk
    // returns.
    engine::RefPtr<MapBaseWnd> held(map);
    enum class Step { MAP, MENU, INDEX_AT_TOP, INDEX_AT_PAGE, PAGE, CLOSING };
    Step step = Step::MAP;
    engine::RefPtr<OptionDialog> menu;
    engine::RefPtr<OptionTutorialIndexDialog> index;
    // The deadline is compared between frames, not during one. Falling out of this loop is the
    // timeout path and returns false.
    while (std::chrono::steady_clock::now() < deadline && !director->isEndRequested()) {
        director->mainLoop();
        std::this_thread::yield();
        if (step == Step::MAP) {
            // Notices the map shows first are read and closed, as a player closes them.
            if (BaseDialog* shown = openIn<BaseDialog>(map)) {
                if (shown->isTapable()) {
                    say("map notice: closed");
                    shown->close(E_RESULT_CANCEL);
                }
                // A notice that takes no taps yet also holds the walk here, so the option button
                // is not pressed behind it.
                continue;
            }
            if (!map->isOpened() || !map->isTapable())
                continue;
            say("open options");
            button->activateButton();
            step = Step::MENU;
            continue;
        }
        if (!menu)
            menu = openIn<OptionDialog>(map);
        // The menu takes taps only while nothing is open in front of it.
        if (!menu || (step == Step::MENU && !menu->isTapable()))
            continue;
        AnimationPlayer* panel = menu->getPanel();
        switch (step) {
        case Step::MAP:
            break;
        case Step::MENU: {
            engine::Label* version = menu->getVersionLabel();
            if (!version || !version->isVisible())
                break;
            say("option menu: " + version->getString() + ", login bonus entry " +
                (LoginBonusDialog::isReadyLoginBonusDialog() ? "enabled" : "disabled"));
            AnimationPartSprite* help = panel ? panel->spriteOfPart("button_all_opt_tutorial_1") : nullptr;
            if (!help || !help->onTap) {
                say("pomu_host: the option menu has no help entry");
                return false;
            }
            say("open help index");
            help->activateButton();
            step = Step::INDEX_AT_TOP;
            break;
        }
        case Step::INDEX_AT_TOP:
            if (!index)
                index = openIn<OptionTutorialIndexDialog>(menu.get());
            if (!index || !index->isTapable())
                break;
            say("help index at page " + std::to_string(index->getPage()) + ": closed");
            index->close(E_RESULT_OK);
            // Dropping the reference makes the next step look the index up again; otherwise it
            // would go on asking the one just closed.
            index = nullptr;
            // What the gardening help's button does: the index at page 9, in front.
            say("open help index at page 9");
            menu->openDialogToFront(OptionTutorialIndexDialog::createWithPage(9), nullptr);
            step = Step::INDEX_AT_PAGE;
            break;
        case Step::INDEX_AT_PAGE: {
            if (!index)
                index = openIn<OptionTutorialIndexDialog>(menu.get());
            OptionTutorialPageDialog* page = index ? openIn<OptionTutorialPageDialog>(index.get()) : nullptr;
            if (!page || !page->isTapable())
                break;
            say("help page " + std::to_string(page->getPage()) + " on top of the index: closed");
            page->close(E_RESULT_CANCEL);
            step = Step::PAGE;
            break;
        }
        case Step::PAGE:
            // The index takes taps again once the page in front of it has gone, which is the sign
            // that it can be closed in turn.
            if (!index->isTapable())
                break;
            say("help index at page 9: closed");
            index->close(E_RESULT_OK);
            step = Step::CLOSING;
            break;
        case Step::CLOSING:
            if (index && index->getParent())
                break;
            // The menu is closed while it takes taps; on a later frame, when it takes none, losing
            // its parent shows that it has gone.
            if (menu->isTapable()) {
                say("close options");
                menu->close(E_RESULT_OK);
                break;
            }
            if (menu->getParent())
                break;
            // The settings file is looked for after the menu has left the tree. Its absence is
            // reported but does not fail the walk.
            say(std::string("pomu_host: the options closed; config.dat ") +
                (engine::FileUtils::getInstance()->isFileExist(engine::FileUtils::getInstance()->getWritablePath() +
                                                                ConfigData::FILE_NAME)
                     ? "written"
                     : "missing"));
            return true;
        }
    }
    say("pomu_host: the options leg stopped");
    return false;
}

} // namespace pomuhost
