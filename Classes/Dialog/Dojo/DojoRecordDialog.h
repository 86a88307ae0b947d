#pragma once
// One dojo certificate: the season's round, the rank reached with its belt,
// stamp and frame, my name, picture and medal. It is also written as the 750 x
// 750 picture "DojoRecord.png" in the writable directory, which the player can
// save to the gallery or share. Closes with 1.

#include "Data/DojoInfo.h"
#include "Dialog/Map/ShareImage.h"
#include "UI/BaseDialog.h"

#include <functional>
#include <string>
#include <vector>

class DojoRecordData;

class DojoRecordDialog : public BaseDialog
{
  public:
    /// The picture's file in the writable directory.
    static constexpr const char* IMAGE_FILE = ShareImage::DOJO_RECORD_FILE;

    /// The certificate of a stored record; null for a null record or when init fails.
    static DojoRecordDialog* createWithData(const DojoRecordData* record);
    /// The certificate of a finished season's result (sound effect 156 first); null when init fails.
    static DojoRecordDialog* createWithData2(const DojoInfo::SeasonFinishResult& result);
    bool initWithData(const DojoRecordData* record);
    bool initWithData2(const DojoInfo::SeasonFinishResult& result);

    /// Fills a certificate layout: rank text, belt, picture, medal, stamp and frame of the rank, the round of
    /// the event and the name.
    static void setDojoRecord(AnimationPlayer* player, int rank, const std::string& eventId, int pictureId,
                              int pictureIdFlg, int titleId, const std::string& userName);
    /// Draws the certificate alone into the picture file; the dialog takes no taps until it is written.
    void makeImage(int rank, const std::string& eventId, int pictureId, int pictureIdFlg, int titleId,
                   const std::string& userName);
    /// Copies the picture into the gallery; then, once the saved notice has closed, runs the follow-up.
    void saveImage(const std::function<void()>& then);
    /// The certificate's layout: the nested player "dlg_dojo_certificate".
    [[nodiscard]] AnimationPlayer* getLayout() const;

    [[nodiscard]] int getRank() const { return _rank; }
    [[nodiscard]] const std::string& getRecordEventId() const { return _eventId; }
    /// The season result a season certificate was built from (none marked for a stored record).
    [[nodiscard]] const DojoInfo::SeasonFinishResult& getSeasonResult() const { return _result; }

  protected:
    DojoRecordDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_dojo.ssbp"; }
    std::string getDataKey() override { return "ui_menu_dojo"; }
    std::string getSsaeName() override { return "anm_dlg_dojo_certificate"; }
    std::string getMotionName() override { return "dlg_dojo_certificate"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    /// Builds the dialog on the certificate's values.
    bool build(int rank, const std::string& eventId, int pictureId, int pictureIdFlg, int titleId,
               const std::string& userName);

    int _rank = 0;
    std::string _eventId;
    DojoInfo::SeasonFinishResult _result;
};
