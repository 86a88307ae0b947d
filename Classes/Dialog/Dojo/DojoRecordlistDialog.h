#pragma once
// The past certificates: the latest and the best certificate (each opens its
// certificate), one row per past season, highest rank first, and the previous
// season's ranking while a dojo event runs. The rows are the dialog's own
// copy; the holder's list stays as it is. Closes with 1.

#include "Data/DojoRecordData.h"
#include "Dialog/Dojo/DojoListBaseDialog.h"

#include <string>
#include <vector>

class DojoRecordlistDialog : public DojoListBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static DojoRecordlistDialog* create();
    bool init() override;

    engine::ui::TableView* makeListLayer() override;
    /// Rows take no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}

    /// The records listed, highest rank first (of equal ranks, the holder's order).
    [[nodiscard]] const std::vector<DojoRecordData>& getRecords() const { return _records; }

  protected:
    DojoRecordlistDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_dojo_recordlist"; }
    std::string getMotionName() override { return "dlg_dojo_recordlist"; }

  private:
    /// A certificate of the panel from a record (rank 1 and nothing else without one), its button opening the
    /// record's certificate.
    void setCertificate(const std::string& part, const std::string& button, const DojoRecordData* record);

    std::vector<DojoRecordData> _records;
};
