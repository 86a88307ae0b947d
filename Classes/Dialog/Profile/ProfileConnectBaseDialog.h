#pragma once
// What the account-link dialogs share: their file and animation, and the
// drawing of a save summary (name, coins, rubies, login days, stage, flags)
// into a summary part.

#include "Core/RapidJsonConfig.h"
#include "Dialog/Profile/ProfileData.h"
#include "UI/NoTutorialBaseDialog.h"

#include <rapidjson/document.h>

#include <string>

class PlayerData;

class ProfileConnectBaseDialog : public NoTutorialBaseDialog
{
  public:
    /// Summary texts: size.
    static constexpr float SUMMARY_FONT_SIZE = 26.0f;

    /// Draws a save summary into the nested player of the part: each text on its null part.
    static void drawSummary(AnimationPlayer* player, const std::string& part, const ProfileData& summary);
    /// A save summary from a reply object ("totalLoginDays", "stageId", the three flag counts, "ruby",
    /// "coin", "userName").
    [[nodiscard]] static ProfileData readSummary(const rapidjson::Value& object);
    /// My player data, whose link kind the dialogs read; null before any player data exists.
    [[nodiscard]] static PlayerData* myPlayer();

  protected:
    ProfileConnectBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getSsaeName() override { return "anm_dlg_connect"; }
};
