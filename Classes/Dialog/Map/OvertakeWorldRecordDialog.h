#pragma once
// A new world record (or monthly best) on the stage just played: composes the record picture, saves it
// to the writable directory and offers to share or save it.

#include "Dialog/Map/OvertakeBaseDialog.h"
#include "Dialog/Map/ShareImage.h"

#include <functional>
#include <string>

class OvertakeWorldRecordDialog : public OvertakeBaseDialog
{
  public:
    /// The picture's file name in the writable directory.
    static constexpr const char* IMAGE_FILE = ShareImage::WORLD_RECORD_FILE;

    /// A new dialog, monthly for a monthly best; null when init fails.
    static OvertakeWorldRecordDialog* createWithData(bool monthly);
    bool initWithData(bool monthly);
    /// Draws the 750 x 750 record picture and writes it to the picture file.
    void makeImage();
    /// Copies the picture file into the gallery; completion runs after the saved notice closed.
    void saveImage(const std::function<void()>& completion);
    /// The date the picture shows: today on the server clock in UTC+9, "%d/%02d/%02d".
    [[nodiscard]] static std::string getDateText();

    [[nodiscard]] bool isMonthly() const { return _monthly; }

  protected:
    OvertakeWorldRecordDialog() = default;
    std::string getSsaeName() override;
    std::string getMotionName() override;

  private:
    /// My name, picture and score in a player.
    void setRecordOwner(AnimationPlayer* player) const;
    /// The picture's animation of this record and map.
    [[nodiscard]] std::string getPictureAnimation() const;

    bool _monthly = false;
};
