/*
 * Runs the start of the game as a chain of callbacks. Starting the scene triggers the master check
 * and login, whose answer picks the map code and starts the download of the resource list. Success
 * and failure both end in onResourceList, which either finishes or shows a message that leads back
 * to the download. Finishing closes the window with a result code, and the close handler turns
 * that code into the next scene, passing the map code along.
 */
#include "App/LoadingScene.h"

#include "App/ClearTextureCacheScene.h"
#include "App/GameManager.h"
#include "App/ResourceDownload.h"
#include "App/SceneWnd.h"
#include "Core/LocalizedManager.h"
#include "Data/GameInfo.h"
#include "UI/BaseWnd.h"
#include "UI/CommonDialog.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/network/Downloader.h"

#include <sstream>

namespace {

// The window's close result carries the destination to onWndClosed, so these two codes must stay
// different.
constexpr EResultCode E_RESULT_TO_MAP = E_RESULT_OK;
constexpr EResultCode E_RESULT_TO_DOWNLOAD = static_cast<EResultCode>(2);

} // namespace

bool LoadingScene::setResourceMaster(const std::string& path)
{
    std::string text;
    std::string error;
    if (!engine::FileUtils::getInstance()->readFile(path, text, error))
        return false;
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // getline splits at the newline only, so a list with Windows line ends would keep a
        // carriage return in the last field of each line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    GameInfo* info = GameInfo::getInstance();
    info->clearResourceMast();
    info->addResourceMastFromList(lines);
    return true;
}

engine::Scene* LoadingScene::createScene(ECreateCode code)
{
    auto* layer = new LoadingScene();
    // Until autorelease is called the layer belongs to this function, so a failed init has to
    // delete it here.
    if (!layer->initWithCode(code)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return wrap(layer);
}

LoadingScene::~LoadingScene() = default;

BaseWnd* LoadingScene::createWnd()
{
    SceneWnd* wnd =
        SceneWnd::create("ui/ui_now_loading.ssbp", "anm_now_loading", "now_loading", getCreateCode());
    // Only the loading itself closes this window.
    if (wnd)
        wnd->setAndroidBackKeyDisable(true);
    return wnd;
}

void LoadingScene::startScene()
{
    BaseScene::startScene();
    // The login answer can arrive after the scene is gone. The shared flag outlives the scene and
    // is checked before any member is touched.
    std::shared_ptr<const bool> alive = getAliveFlag();
    GameManager::getInstance()->reqCheckMasterAndLogin([this, alive](bool newPlayer) {
        if (!*alive)
            return;
        _mapCode = newPlayer ? MAP_CODE_AFTER_NEW_PLAYER : MAP_CODE_AFTER_LOGIN;
        requestResourceList();
    });
}

void LoadingScene::requestResourceList()
{
    const std::string url = ResourceDownload::getResourceUrl(ResourceDownload::RESOURCE_LIST_PATH);
    const std::string path = GameInfo::getResourceDirectory() + ResourceDownload::RESOURCE_LIST_FILE;
    // The folder must exist before the downloader writes the list into it.
    engine::FileUtils::getInstance()->createDirectory(GameInfo::getResourceDirectory());
    engine::network::DownloaderHints hints;
    hints.caFile = ResourceDownload::getCaFile();
    // A retry comes through here again, and the assignment replaces the downloader of the failed
    // attempt.
    _downloader = std::make_unique<engine::network::Downloader>(hints);
    // A finished download can still fail here when the stored file cannot be read; the fixed text
    // is used only in that case.
    _downloader->onFileTaskSuccess = [this](const engine::network::DownloadTask& task) {
        onResourceList(setResourceMaster(task.storagePath), "unreadable resource list");
    };
    _downloader->onTaskError = [this](const engine::network::DownloadTask&, int, int,
                                      const std::string& error) { onResourceList(false, error); };
    _downloader->createDownloadFileTask(url, path);
}

void LoadingScene::onResourceList(bool ok, const std::string& error)
{
    if (ok) {
        finish();
        return;
    }
    engine::log("resource list not loaded: %s", error.c_str());
    // The player retries: the list is fetched again when the message closes.
    CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_FORMAT_DOWNLOAD_ERROR"),
                                    getLocalizedString("LS_TEXT_ERROR"), CommonDialog::TYPE_CLOSE,
                                    [this](EResultCode) {
                                        if (isRunning())
                                            requestResourceList();
                                    });
}

void LoadingScene::finish()
{
    GameManager* manager = GameManager::getInstance();
    BaseWnd* wnd = getWnd();
    // Both conditions must hold for the download; otherwise the map comes next.
    const EResultCode next = manager->isValidSplitDownload() && manager->needsResourceDownload()
                                 ? E_RESULT_TO_DOWNLOAD
                                 : E_RESULT_TO_MAP;
    // Without a window nothing would report the close, so the handler is called directly.
    if (wnd)
        wnd->close(next);
    else
        onWndClosed(next);
}

void LoadingScene::onWndClosed(EResultCode code)
{
    GameManager* manager = GameManager::getInstance();
    const auto scene =
        code == E_RESULT_TO_DOWNLOAD ? ClearTextureCacheScene::DOWNLOAD : ClearTextureCacheScene::MAP;
    manager->replaceSceneAfterClearCache(scene, static_cast<ECreateCode>(_mapCode));
}
