#pragma once
// The game-start loading: the master version check (all master data when it
// changed), the login or a new player, the resource list; then the resource
// download when archives are missing, else the map. Its window only shows that
// the game is loading.

#include "App/BaseScene.h"

#include <memory>
#include <string>

namespace engine::network {
class Downloader;
}

class LoadingScene : public BaseScene
{
  public:
    /// Map create codes after the loading: a login, a new player.
    static constexpr int MAP_CODE_AFTER_LOGIN = 8;
    static constexpr int MAP_CODE_AFTER_NEW_PLAYER = 9;

    /// Reads a downloaded resource list (one archive per line, comma-separated fields) into the game info
    /// holder, replacing its list; false, with the list as it was, when the file cannot be read.
    static bool setResourceMaster(const std::string& path);

    [[nodiscard]] static engine::Scene* createScene(ECreateCode code);
    [[nodiscard]] const char* getSceneName() const override { return "LoadingScene"; }
    ~LoadingScene() override;

  protected:
    LoadingScene() = default;
    BaseWnd* createWnd() override;
    void onWndClosed(EResultCode code) override;
    void startScene() override;

  private:
    void requestResourceList();
    void onResourceList(bool ok, const std::string& error);
    void finish();

    int _mapCode = MAP_CODE_AFTER_LOGIN;
    std::unique_ptr<engine::network::Downloader> _downloader;
};
