/*
 * Leads the player through a resource download: find the missing archives, probe their sizes, ask
 * for consent, download, and close. _state records the current phase, and the callbacks of
 * ResourceDownload and the dialogs move it on. A failure at the probe or the download meets in
 * showFailure, from where the player can start a fresh attempt. The window closes with E_RESULT_OK
 * when nothing is missing any more, or with E_RESULT_CANCEL when the player declines.
 */
#include "App/DownloadWnd.h"

#include "App/GameManager.h"
#include "App/ResourceDownload.h"
#include "Core/LocalizedManager.h"
#include "Data/ConfigInfo.h"
#include "Dialog/Stage/DownloadConfirmDialog.h"
#include "Data/GameInfo.h"
#include "Master/ResourceMast.h"
#include "UI/CommonDialog.h"
#include "engine/Log.h"

namespace {

// The text with its first "%d" replaced by the number; a text is never used as a format of its own.
std::string withNumber(const std::string& pattern, int number)
{
    // "Get %d MB" with 120 gives "Get 120 MB": the text before the match, the number, then the
    // rest after the two characters of "%d". A text without "%d" comes back unchanged.
    const size_t at = pattern.find("%d");
    if (at == std::string::npos)
        return pattern;
    return pattern.substr(0, at) + std::to_string(number) + pattern.substr(at + 2);
}

std::vector<const ResourceMast*> missingArchives()
{
    std::vector<std::unique_ptr<ResourceMast>> local;
    (void)GameManager::loadResourceVersionList(local);
    // Borrows the rows that local owns, so local has to live until the comparison below is done.
    std::vector<const ResourceMast*> installed;
    for (const auto& row : local)
        installed.push_back(row.get());
    return GameInfo::getInstance()->getNeedsResouceMastList(installed);
}

} // namespace

DownloadWnd* DownloadWnd::createWithCode(ECreateCode code)
{
    auto* wnd = new DownloadWnd();
    if (!wnd->initWithFile("ui/ui_download.ssbp", "anm_download", "download", code)) {
        delete wnd;
        return nullptr;
    }
    // The download ends the window, not the back key.
    wnd->setAndroidBackKeyDisable(true);
    wnd->autorelease();
    return wnd;
}

DownloadWnd::~DownloadWnd() = default;

// Gives 0 before the first download object exists and after a failed one has been dropped.
size_t DownloadWnd::getInstalledCount() const
{
    return _download ? _download->getInstalledCount() : 0;
}

void DownloadWnd::opened()
{
    SceneWnd::opened();
    // Only the first opening starts an attempt; a later call must not restart one that is under
    // way.
    if (_state == State::IDLE)
        beginAttempt();
}

// Works out the missing archives anew each time, so a retry does not reuse the list of the failed
// attempt.
void DownloadWnd::beginAttempt()
{
    ++_attempts;
    std::vector<const ResourceMast*> rows = missingArchives();
    // Nothing to fetch: the window closes at once and the player is asked nothing.
    if (rows.empty()) {
        _state = State::DONE;
        close(E_RESULT_OK);
        return;
    }
    _download = std::make_unique<ResourceDownload>(std::move(rows));
    // Set before the probe starts, so a callback that came at once would not have its newer state
    // overwritten.
    _state = State::PROBING;
    _download->probeSizes([this](bool ok, int64_t bytes) {
        if (!ok) {
            showFailure("", "the archive sizes could not be had");
            return;
        }
        askToConfirm(ResourceDownload::toMegabytes(bytes));
    });
}

void DownloadWnd::askToConfirm(int megabytes)
{
    _state = State::CONFIRMING;
    _megabytes = megabytes;
    // Shared by both dialogs below, so either one leads to the same two outcomes.
    auto answered = [this](EResultCode code) {
        // The dialog is closing, so the pointer is cleared before anything else happens.
        _confirm = nullptr;
        if (code == E_RESULT_OK)
            startDownload();
        else
            close(E_RESULT_CANCEL);
    };
    if (DownloadConfirmDialog* dialog = DownloadConfirmDialog::createWithMByte(megabytes)) {
        _confirm = dialog;
        openDialogToFront(dialog, answered);
        return;
    }
    // Without its own dialog the question still has to be asked, or the download would wait for ever.
    CommonDialog::showMessageDialog(withNumber(getLocalizedString("LS_TEXT_FORMAT_DOWNLOAD"), megabytes),
                                    getLocalizedString("LS_TEXT_DOWNLOAD"), CommonDialog::TYPE_OK_CANCEL,
                                    answered);
}

void DownloadWnd::startDownload()
{
    _state = State::DOWNLOADING;
    // Progress reports are dropped here; only the final result drives the window.
    _download->start([](size_t, int64_t, int64_t) {},
                     [this](bool ok, const std::string& failedFile, const std::string& error) {
                         onFinished(ok, failedFile, error);
                     });
}

void DownloadWnd::onFinished(bool ok, const std::string& failedFile, const std::string& error)
{
    if (ok) {
        _state = State::DONE;
        close(E_RESULT_OK);
        return;
    }
    showFailure(failedFile, error);
}

// An empty failedFile stands for a failed size probe, since no single archive is to blame then.
void DownloadWnd::showFailure(const std::string& failedFile, const std::string& error)
{
    _state = State::FAILED;
    engine::log("resource download failed at %s: %s", failedFile.empty() ? "the sizes" : failedFile.c_str(),
                error.c_str());
    std::string message = getLocalizedString("LS_MSG_FORMAT_DOWNLOAD_ERROR");
    // Test deployments name the file that failed.
    const std::string& serverType = ConfigInfo::getInstance()->getConfigData(ConfigInfo::SERVER_TYPE);
    // With an empty server type or "0" the player sees only the general message.
    if (!serverType.empty() && serverType != "0" && !failedFile.empty())
        message += "\n" + failedFile;
    // The player chooses: try again, or go on to the map with what is installed, as declining the size
    // question does; a server that keeps failing never locks the game.
    CommonDialog::showMessageDialog(message, getLocalizedString("LS_TEXT_ERROR"), CommonDialog::TYPE_OK_CANCEL,
                                    [this](EResultCode code) {
                                        // Dropped only once the player answers: showFailure itself
                                        // runs inside a callback of this object, which must not be
                                        // destroyed during its own call. A retry then builds a new
                                        // one.
                                        _download.reset();
                                        if (code == E_RESULT_OK) {
                                            beginAttempt();
                                            return;
                                        }
                                        close(E_RESULT_CANCEL);
                                    });
}
