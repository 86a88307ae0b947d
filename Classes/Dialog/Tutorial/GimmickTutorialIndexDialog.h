#pragma once
// The help index of the gimmicks on the stage being played, opened by the puzzle window's info button: one
// button a gimmick, each with that gimmick's button picture (the event's or the dinner map's own when there
// is one); a tap opens the gimmick's help page. The pictures stay loaded until the index is destroyed.

#include "Dialog/Tutorial/GimmickTutorialBaseDialog.h"

#include "engine/RefPtr.h"
#include "engine/Texture2D.h"

#include <map>
#include <string>
#include <vector>

class GimmickTutorialIndexDialog : public GimmickTutorialBaseDialog
{
  public:
    /// A new index; null when init fails.
    static GimmickTutorialIndexDialog* create();
    ~GimmickTutorialIndexDialog() override;

    std::string getLayoutName() override { return "dlg_tuto_gi_dlg_tuto_gi_index_1"; }
    /// Refills the rows from the current stage, loads the missing pictures and builds the list.
    void onEnter() override;
    /// Opens the help page of the touched row's gimmick.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// The gimmick ids of the rows, shared by every index and its rows.
    [[nodiscard]] static const std::vector<int>& getGimmickIdList() { return s_gimmickIds; }
    /// The button picture of a gimmick, or null.
    [[nodiscard]] static engine::Texture2D* getButtonTexture(int gimmickId);
    /// The file of a gimmick's button picture: with an event id (may be empty), on the dinner map or plain.
    [[nodiscard]] static std::string buttonTexturePath(int gimmickId, const std::string& eventId, bool dinner);

  protected:
    GimmickTutorialIndexDialog() = default;
    std::string getMotionName() override { return "tuto_gi_index"; }

  private:
    void initIndexView();

    static std::vector<int> s_gimmickIds;
    static std::map<int, engine::RefPtr<engine::Texture2D>> s_textures;
};
