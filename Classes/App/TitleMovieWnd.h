#pragma once
// The opening movie of a first launch, full screen; it closes when the movie ends, when the player skips
// it, when it fails, or at once when the movie file is not installed.

#include "App/SceneWnd.h"

namespace engine::ui {
class VideoPlayer;
}

class TitleMovieWnd : public SceneWnd
{
  public:
    static constexpr const char* MOVIE_FILE = "movie/opening.mp4";

    static TitleMovieWnd* create();
    void opened() override;
    /// The movie being shown, or null.
    [[nodiscard]] engine::ui::VideoPlayer* getVideoPlayer() const { return _video; }

  protected:
    TitleMovieWnd() = default;

  private:
    engine::ui::VideoPlayer* _video = nullptr;
};
