/*
 * Builds a window around one animation file. create() gives back an autoreleased window, so a
 * caller that keeps it must retain or attach it.
 */
#include "App/SceneWnd.h"

#include "UI/Player/AnimationResourceManager.h"

SceneWnd* SceneWnd::create(const std::string& ssbpPath, const std::string& ssaeName,
                           const std::string& motionName, ECreateCode code)
{
    auto* wnd = new SceneWnd();
    if (!wnd->initWithFile(ssbpPath, ssaeName, motionName, code)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

bool SceneWnd::initWithFile(const std::string& ssbpPath, const std::string& ssaeName,
                            const std::string& motionName, ECreateCode code)
{
    if (!BaseWnd::initWithCode(code))
        return false;
    AnimationResourceManager* animations = AnimationResourceManager::getInstance();
    const std::string key = AnimationResourceManager::getDataKey(ssbpPath);
    // Animation data is shared under its key, so a file that an earlier window loaded is not added
    // a second time.
    if (!animations->isDataKeyExists(key))
        animations->addData(ssbpPath);
    initPlayer(key, ssaeName, motionName);
    return true;
}
