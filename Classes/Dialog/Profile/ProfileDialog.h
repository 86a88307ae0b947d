#pragma once
// My own profile: the common profile from my own records, plus the editable
// name, the friend code and its copy button, the picture and title change, the
// profile card and its event badge. A change of my picture or title anywhere
// redraws both.

#include "Dialog/Profile/ProfileBaseDialog.h"

#include "engine/ui/EditBox.h"

#include <string>

class ProfileDialog : public ProfileBaseDialog, public engine::ui::EditBoxDelegate
{
  public:
    /// Friend code: font size.
    static constexpr float FRIEND_CODE_FONT_SIZE = 26.0f;

    /// My profile; null when init fails.
    static ProfileDialog* create();
    bool init() override;

    AnimationPlayer* getLayout() override { return motionLayout(); }
    bool enableTitleChange() override { return true; }
    /// The medal and the title's name, or the prompt to choose a title.
    void setTitleId(int titleId) override;
    /// My picture from my own friend record into the two picture parts; nothing without that record.
    void setPicture();

    void editBoxEditingDidBegin(engine::ui::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* editBox) override;
    void editBoxReturn(engine::ui::EditBox* /*editBox*/) override {}

    [[nodiscard]] engine::ui::EditBox* getNameBox() const { return _nameBox; }

    /// My profile record from my player data, the garden's background and the dinner holder.
    [[nodiscard]] static ProfileData makeMyProfileData();

    /// Deletes my account on the server. Once the server has accepted, this device forgets it at once: the
    /// provider sign-in, the unlink marker, the user key, the downloaded resources, the stored settings and
    /// my player data go (a kill on the way is finished at the next start), then the notice that it is gone
    /// opens in front; when that closes the game manager is rebuilt and the game returns to the title, whose
    /// next start makes a new player. A refused request changes nothing.
    void deleteAccount();

  protected:
    ProfileDialog() = default;
    std::string getMotionName() override { return "dlg_profile_my"; }

  private:
    void makeOwnControls(AnimationPlayer* layout);
    /// The name as my player data holds it.
    void showStoredName();

    std::string _editingStartText;
    engine::ui::EditBox* _nameBox = nullptr;
};
