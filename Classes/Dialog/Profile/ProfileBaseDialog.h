#pragma once
// The base of the profile dialogs: one player's profile drawn from a profile
// record into the layout of the dialog's motion: login days, stage and flag
// counts, dinner progress, the title, and the chosen characters standing in the
// room of the background character. The dialogs that show another player keep
// their own copy of the player's summary, so a reload of the holder's records
// while they show changes nothing they read. Each closes with 0.

#include "Data/SimplePlayerData.h"
#include "Dialog/Profile/ProfileData.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class FriendData;
class HttpData;

namespace engine {
class Texture2D;
}

class ProfileBaseDialog : public BaseDialog
{
  public:
    /// Profile numbers: font size and colour.
    static constexpr float NUMBER_FONT_SIZE = 28.0f;
    /// Read-only names: font size.
    static constexpr float NAME_FONT_SIZE = 30.0f;
    static const engine::Color3B TEXT_COLOR;
    /// Standing characters shown at most: the formation has three places.
    static constexpr int MAX_STANDING = 3;
    /// The tutorial step that points at the picture button.
    static constexpr int TUTORIAL_PICTURE_STEP = 2304;

    /// The nested player of the dialog's motion on the root player, or null.
    [[nodiscard]] virtual AnimationPlayer* getLayout() = 0;
    /// Whether the dialog offers the title change (only my own profile).
    [[nodiscard]] virtual bool enableTitleChange() = 0;
    /// Shows a title: its name, nothing for a title without a row.
    virtual void setTitleId(int titleId);

    /// The base init, then the common profile drawn from the record; false when the base init fails.
    bool initWithProfileData(const ProfileData* data);
    /// Step 2304 points at the picture button (focus 2); other steps at nothing.
    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;

    /// The player the profile is of.
    [[nodiscard]] const std::string& getProfilePlayerId() const { return _playerId; }
    [[nodiscard]] const ProfileData& getProfileData() const { return _profileData; }

    /// The room picture of the background character in every cell map "ui_dummy_ro" under the player;
    /// picture 0 when its own is missing, the drawn room when both are. Returns the fallback picture used
    /// (borrowed from the texture cache), or null.
    static engine::Texture2D* setRoomBg(AnimationPlayer* player, int backgroundPomuId);
    /// The characters standing in the formation of the background character, one kind of stop animation
    /// per place.
    static void setMyPomu(AnimationPlayer* player, int backgroundPomuId, const std::vector<int>& pomuIds);
    /// The record of a player's summary.
    [[nodiscard]] static ProfileData makeProfileData(const SimplePlayerData& summary);

  protected:
    ProfileBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getSsaeName() override { return "anm_dlg_profile_new"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

    /// The nested player of the part named as the motion on the root player, or null.
    [[nodiscard]] AnimationPlayer* motionLayout();
    /// Another player's profile from a copy of the summary: the common profile, the picture and the name as
    /// a read-only box. False for a null summary or a failed init.
    bool initWithSummary(const SimplePlayerData* summary);
    /// The copy of the other player's summary (empty for my own profile).
    [[nodiscard]] const SimplePlayerData& getSummary() const { return _summary; }
    /// The record of an event member in its holder, for the friend request button; none by default.
    [[nodiscard]] virtual FriendData* findMember(const std::string& /*playerId*/) { return nullptr; }
    /// Makes "button_friend_apply" send a friend request to the summary's player, enabled only while the
    /// member's record has status 1.
    void makeFriendApplyButton();
    /// Sends a friend request to the member; the reply is answered by its result code, and a sent request
    /// sets the member's status to 4 in its holder (its record found again then).
    void sendFriendOffer(const SimplePlayerData& member);

    ProfileData _profileData;
    std::string _playerId;
    /// Picture 0 of the rooms, when the background's own was missing (the texture cache's).
    engine::Texture2D* _fallbackRoomTexture = nullptr;

  private:
    SimplePlayerData _summary;
};
