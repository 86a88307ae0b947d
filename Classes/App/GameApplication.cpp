/*
 * Brings the game up after launch and carries it through trips to the background and back. Launch
 * is one ordered sequence: stored data is cleaned and read first, then language and search path
 * are applied from the loaded configuration, and then the first scene runs. The background and
 * foreground handlers mirror each other around pausing the director and scheduling reminders. The
 * search path is rebuilt from the package path remembered at launch, so it can be applied again
 * after a language change.
 */
#include "App/GameApplication.h"

#include "App/ConfigData.h"
#include "App/GameManager.h"
#include "App/SplashScene.h"
#include "App/TitleScene.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/Platform/IAPManager.h"
#include "Core/Platform/LocalNotification.h"
#include "Core/Platform/OAuthManager.h"
#include "Data/GameInfo.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/network/Downloader.h"

const char* const GameApplication::APP_VERSION = GameManager::APP_VERSION;

const std::vector<std::string>& GameApplication::getOutdatedResourceFiles()
{
    // The resource list archive of an earlier start: a new version asks for its own list.
    static const std::vector<std::string> files = {"downloadtmp.pm2"};
    return files;
}

GameApplication::GameApplication() = default;
GameApplication::~GameApplication() = default;

GameApplication* GameApplication::getGameApplication()
{
    // The cast also gives null when the registered application is of another class.
    return dynamic_cast<GameApplication*>(engine::Application::getInstance());
}

void GameApplication::step(const char* name)
{
    if (_observer)
        _observer(name);
}

bool GameApplication::applicationDidFinishLaunching()
{
    step("AppLaunching");
    CommonPlatform::setCrashlyticsLog("AppLaunching", CommonUtil::getLogTimeString());

    // Before anything reads what it removes.
    if (GameManager::finishPlayerWipe())
        step("PlayerWipe");

    // Read only to choose the first scene; the crash reporter gets the player id after each login.
    step("UserKey");
    // The key itself is dropped at once; whether it is empty decides between title and splash at
    // the end of the launch.
    const bool hasUserKey = !GameManager::loadUserKeyForce().empty();

    step("PurchaseManager");
    IAPManager::getInstance()->init();
    step("SignInManager");
    OAuthManager::init();

    step("Config");
    ConfigData* config = ConfigData::getInstance();
    config->load();

    // Storing the new version makes the next start of the same version skip this cleanup.
    if (config->getAppVersion() != APP_VERSION) {
        step("AppVersion");
        config->setAppVersion(APP_VERSION);
        config->save();
        GameManager::deleteTmpDirectory();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        for (const std::string& name : getOutdatedResourceFiles()) {
            const std::string path = GameInfo::getResourceDirectory() + name;
            if (files->isFileExist(path))
                files->removeFile(path);
        }
    }

    // A picture download cut by a kill leaves its temporary; no download runs yet that could own one.
    engine::network::Downloader::removeStaleTemporaries(CommonPlatform::getTmpDirectoryPath());

    step("LanguageAndSearchPath");
    if (!_packagePathSet) {
        // Has to be read before applyLanguageAndSearchPath replaces the list, whose first entry is
        // then the resource directory's language folder.
        const std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        _packagePath = paths.empty() ? "" : paths.front();
        _packagePathSet = true;
    }
    // Needs the configuration loaded above, because the stored language id chooses the folders.
    applyLanguageAndSearchPath();

    step("Attribution");
    AppsFlyerUtil::init();
    step("Analytics");
    FirebaseManager::getInstance()->init();

    step(hasUserKey ? "TitleScene" : "SplashScene");
    engine::Director* director = engine::Director::getInstance();
    // Set before either scene is created, so code that runs during its creation already sees the
    // 750 x 1334 layout.
    director->setDesignResolutionSize(LAYOUT_WIDTH, LAYOUT_HEIGHT, engine::ResolutionPolicy::SHOW_ALL);
    director->runWithScene(hasUserKey ? TitleScene::createScene(E_CREATE_DEFAULT)
                                      : SplashScene::createScene(E_CREATE_DEFAULT));

    step("OpenUrl");
    GameManager::getInstance()->handleOpenUrl(CommonPlatform::getOpenedSchemeUrl());
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    CommonPlatform::setCrashlyticsLog("EnterBackground", CommonUtil::getLogTimeString());
    // Listeners hear both events while the director is still running; pausing comes last.
    EventManager::dispatch(EventName::EVENT_RESIGN_ACTIVE);
    EventManager::dispatch(EventName::EVENT_ENTER_BACKGROUND);
    LocalNotification::registPush();
    engine::Director::getInstance()->pause();
}

void GameApplication::applicationWillEnterForeground()
{
    CommonPlatform::setCrashlyticsLog("EnterForeground", CommonUtil::getLogTimeString());
    // Resumed before the events go out, so listeners react with a running director, the reverse of
    // the way into the background.
    engine::Director::getInstance()->resume();
    LocalNotification::cancelPush();
    GameManager::getInstance()->applicationWillEnterForeground();
    EventManager::dispatch(EventName::EVENT_BECOME_ACTIVE);
    EventManager::dispatch(EventName::EVENT_ENTER_FOREGROUND);
    GameManager::getInstance()->handleOpenUrl(CommonPlatform::getOpenedSchemeUrl());
}

engine::Vec2 GameApplication::getDesignResolutionGapPosition()
{
    const engine::Size design = engine::Director::getInstance()->getDesignResolutionSize();
    const float x = (design.width - LAYOUT_WIDTH) / 2.0f;
    const float y = (design.height - LAYOUT_HEIGHT) / 2.0f;
    // A design size of 750 x 1624 gives {0, 145}, from (1624 - 1334) / 2. An axis smaller than the
    // layout would give a negative half, which becomes 0.
    return {x > 0.0f ? x : 0.0f, y > 0.0f ? y : 0.0f};
}

void GameApplication::applyLanguageAndSearchPath()
{
    LocalizedManager* texts = LocalizedManager::getInstance();
    const int langId = ConfigData::getInstance()->getLangId();
    // A stored id of 0 means no language was chosen, so the default is taken.
    const engine::LanguageType language =
        langId != 0 ? LocalizedManager::getLanguage(langId) : LocalizedManager::getDefaultLanguage();
    texts->setCurrentLanguage(language);

    const std::string languageFolder = LocalizedManager::getLocalizedPath(language) + "/";
    const std::string resources = GameInfo::getResourceDirectory();
    // Downloaded files come before packaged ones, and within each root the language folder comes
    // first. The names are joined without a separator, so both roots must end with a slash.
    std::vector<std::string> paths = {resources + languageFolder, resources, _packagePath + languageFolder};
    // With an empty package path the working directory stands in as the last entry.
    paths.push_back(_packagePath.empty() ? std::string("./") : _packagePath);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths(paths);
    // File locations remembered from the old path would otherwise still be used, so this comes
    // before the texts are loaded.
    files->purgeCachedEntries();
    // The texts are read again along the new path: a language folder may carry its own.
    texts->loadLocalizedString();
}
