/*
 * Lays a video player over the window once its opening has run, and closes the window when the
 * player reports an end.
 */
#include "App/TitleMovieWnd.h"

#include "App/ConfigData.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ui/VideoPlayer.h"

TitleMovieWnd* TitleMovieWnd::create()
{
    auto* wnd = new TitleMovieWnd();
    if (!wnd->initWithFile("ui/ui_title_movie.ssbp", "anm_title_movie", "title_movie", E_CREATE_DEFAULT)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

void TitleMovieWnd::opened()
{
    SceneWnd::opened();
    // A second opened() keeps the player that is already there.
    if (_video)
        return;
    if (!engine::FileUtils::getInstance()->isFileExist(MOVIE_FILE)) {
        close(E_RESULT_OK);
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    _video = engine::ui::VideoPlayer::create();
    _video->setContentSize(director->getVisibleSize());
    _video->setAnchorPoint({0.5f, 0.5f});
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    // The visible area need not start at zero, so its origin is added: origin (0, 100) and size
    // 720 x 1280 give the centre (360, 740).
    _video->setPosition({origin.x + size.width / 2.0f, origin.y + size.height / 2.0f});
    _video->setFullScreenEnabled(true);
    _video->setKeepAspectRatioEnabled(true);
    _video->setUserInputEnabled(true);
    _video->setVolume(ConfigData::getInstance()->getBgmVolume());
    // Set before play(), so that an early error also closes the window.
    _video->addEventListener([this](engine::Ref*, engine::ui::VideoPlayer::EventType type) {
        using Type = engine::ui::VideoPlayer::EventType;
        if (type == Type::COMPLETED || type == Type::STOPPED || type == Type::ERROR)
            close(E_RESULT_OK);
    });
    addChild(_video);
    _video->setFileName(MOVIE_FILE);
    _video->play();
}
