#pragma once
// The download window: it asks the resource server for the sizes of the
// missing archives, has the player confirm them in megabytes, downloads and
// unpacks them one by one, and closes when all are installed (or the player
// declines). A failed size probe or archive shows the download error with a
// choice: try again with what is still missing, or go on without it.

#include "App/SceneWnd.h"
#include "engine/RefPtr.h"

#include <memory>

class BaseDialog;
class ResourceDownload;

class DownloadWnd : public SceneWnd
{
  public:
    static DownloadWnd* createWithCode(ECreateCode code);
    ~DownloadWnd() override;

    void opened() override;

    /// Where the download stands (tests and the host's log).
    enum class State { IDLE, PROBING, CONFIRMING, DOWNLOADING, FAILED, DONE };
    [[nodiscard]] State getState() const { return _state; }
    /// Megabytes the player was asked about; archives installed by the current attempt.
    [[nodiscard]] int getConfirmedMegabytes() const { return _megabytes; }
    [[nodiscard]] size_t getInstalledCount() const;
    /// Attempts started (1 for the first).
    [[nodiscard]] int getAttemptCount() const { return _attempts; }
    /// The size question while it is open, or null.
    [[nodiscard]] BaseDialog* getConfirmDialog() const { return _confirm.get(); }

  protected:
    DownloadWnd() = default;

  private:
    void beginAttempt();
    void askToConfirm(int megabytes);
    void startDownload();
    void onFinished(bool ok, const std::string& failedFile, const std::string& error);
    // The download error with its choice; `failedFile` is empty when the sizes could not be had.
    void showFailure(const std::string& failedFile, const std::string& error);

    State _state = State::IDLE;
    int _megabytes = 0;
    int _attempts = 0;
    std::unique_ptr<ResourceDownload> _download;
    engine::RefPtr<BaseDialog> _confirm;
};
