#pragma once
// The page of a collaboration event: a scrolled explanation with my friend code, the partner's web page for me
// (once the collaboration mission is cleared), the partner app and a copy of the friend code. Closes with 1.

#include "UI/BaseDialog.h"
#include "engine/ui/ScrollView.h"

#include <string>
#include <vector>

class ScrollBarView;

class EventCollabDialog : public BaseDialog, public engine::ui::ScrollViewDelegate
{
  public:
    /// The page's nested player and the part its scrolled content hangs on.
    static constexpr const char* PAGE_PART = "dlg_collabomission_2";
    static constexpr const char* FRIEND_BUTTON = "button_collabo_mission_friend_1";
    static constexpr const char* APP_BUTTON = "button_collabo_mission_from_2";
    static constexpr const char* COPY_BUTTON = "button_dummy_name_dummy_id_1";

    /// A new page; null when init fails.
    static EventCollabDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }

    /// Opens the partner's login page for my friend code.
    static void openWeb();
    /// Opens the partner app through its install-attribution link.
    static void openAppWeb();
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    /// The scroll view and the player of the scrolled content; null when the page has no scroll area.
    [[nodiscard]] engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    [[nodiscard]] AnimationPlayer* getContentPlayer() const { return _content; }
    /// Whether the cleared view's friend button was used in this run of the app (from then on the ordinary
    /// view shows); the setter is for tests.
    [[nodiscard]] static bool isFriendButtonUsed();
    static void setFriendButtonUsed(bool used);

  protected:
    EventCollabDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_collabomission.ssbp"; }
    std::string getDataKey() override { return "ui_collabomission"; }
    std::string getSsaeName() override { return "anm_dlg_collabmission"; }
    std::string getMotionName() override { return "dlg_collabomission"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void buildContent(AnimationPlayer* page);

    std::string _eventId{};
    engine::ui::ScrollView* _scrollView = nullptr;
    ScrollBarView* _scrollBar = nullptr;
    AnimationPlayer* _content = nullptr;
};
