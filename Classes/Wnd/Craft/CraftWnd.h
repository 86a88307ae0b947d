#pragma once
// The craft event's one-screen map: my team's deliverable and its level, the
// three materials I hold against what one craft needs, the crafts my stock
// allows and the crafts left to the next level, the event's remaining time on
// the mission button, and the buttons to the event's dialogs. It is built in
// two steps: the window exists from initWithCode, its layout only once the
// first craft info reply has arrived. One tap on the craft button turns every
// complete material set into crafts, counted by the server. Main thread only.

#include "Wnd/Map/IndoorMapWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class AnimationPlayer;
class HttpData;
class NumberSpriteCell;
class SSFontData;

class CraftWnd : public IndoorMapWnd
{
  public:
    /// Close codes: back to the normal map; the craft map built again (an ended event, a new entry).
    static constexpr EResultCode CLOSE_NORMAL_MAP = static_cast<EResultCode>(401);
    static constexpr EResultCode CLOSE_RELOAD = static_cast<EResultCode>(406);
    static constexpr EResultCode CLOSE_REBUILD = static_cast<EResultCode>(407);
    /// The event id of every request and lookup while no craft event runs.
    static constexpr const char* NO_EVENT_ID = "ev000";
    /// Tags of the craft's press and deliverable animations on the map player.
    static constexpr int PRESS_TAG = 999999;
    static constexpr int DELIVERABLE_TAG = 9999;
    /// The press animation's frame from which the craft button shows again.
    static constexpr int PRESS_BUTTON_FRAME = 56;

    /// The craft map of a create code; null when init fails.
    static CraftWnd* createWithCode(ECreateCode code);
    ~CraftWnd() override;

    /// Takes the running craft event, listens to the craft dialogs and asks for the craft info; the layout
    /// is built when the reply arrives.
    bool initWithCode(ECreateCode code) override;
    /// The map base's opening, the team notice, the rank-up or ranking rewards, the first-visit tutorial.
    void opened() override;
    /// The map base's frame, the remaining time and the press animation's check.
    void update(float dt) override;

    [[nodiscard]] std::string getDataKey() override { return "ui_menu_craft"; }
    [[nodiscard]] std::string getMenuName() override;
    [[nodiscard]] std::string getFooterName() override { return "menu_footer_craft"; }
    void scrollViewDidScroll(engine::ui::ScrollView* /*view*/) override {}
    [[nodiscard]] MapInfo::EMapType getMapType() override { return MapInfo::CRAFT; }
    [[nodiscard]] int getStageStarCount(int /*stageId*/) override { return 0; }
    /// Starts the craft event's first-visit tutorial of the stage (trigger 900) when it is due.
    bool checkAndPlayEvMapFirstDispTutorial(int stage) override;

    /// Turns the complete material sets into crafts: the press, the deliverable, then the request.
    void craft();
    /// The crafts my materials allow at the team's level, at most 99.
    [[nodiscard]] int getPossibleCraftCnt() const;
    /// Chooses the material of the next craft stage (slot 0 to 2).
    void setGimmickSlotPos(int pos);
    /// Display updates from the craft holder.
    void setCraftInfo();
    void setItemInfo();
    void updatePossibleCraftCnt();
    void updateMissionButton();
    void updateItemCnt();
    void updateCraftInfo();
    /// The team's notice of who crafted (status 2) or took a photo (status 3).
    void dispCraftNotice(int status);

    void openTradeDialog();
    void openCheerDialog();
    void openMemberDialog();
    /// The rank result after the event, the count ranking while it runs, nothing else.
    void openRankingDialog();
    void openRewardDialog();
    void openTutorialDialog();
    void openPhotoDialog();
    /// Builds the craft map again (407).
    void changeWndByStatus();

    /// The running craft event's id, or "ev000".
    [[nodiscard]] const std::string& getCraftEventId() const { return getEventId(); }
    /// The play status seen when the first craft info arrived.
    [[nodiscard]] int getLoadStatus() const { return _loadStatus; }
    /// The event's end (Unix ms), 0 without one.
    [[nodiscard]] int64_t getEndTime() const { return _endTime; }
    /// Whether the layout has been built from the first reply.
    [[nodiscard]] bool isBuilt() const { return _built; }
    /// The crafts left to the next level as last shown.
    [[nodiscard]] int getShownLeftCount() const { return _shownLeft; }
    /// Whether a craft runs: from the tap until its reply has been shown.
    [[nodiscard]] bool isCrafting() const { return _crafting; }
    /// The press animation while a craft runs, else null.
    [[nodiscard]] AnimationPlayer* getPressAnimation() const { return _pressAnimation; }
    /// The craft button, or null.
    [[nodiscard]] AnimationPartSprite* getCraftButton() const { return _craftButton; }
    /// The mission countdown cell and the remaining-days text, or null.
    [[nodiscard]] NumberSpriteCell* getMissionTimeCell() const { return _missionTimeCell; }
    [[nodiscard]] const std::string& getRemainingDaysText() const { return _remainingDaysText; }

  protected:
    CraftWnd() = default;

  private:
    /// The first craft info reply has arrived: the layout, the buttons and the texts.
    void build();
    void makeButtons();
    void makeSlotButtons();
    void makeMissionButtonTexts();
    /// The mission button's own player, or null.
    [[nodiscard]] AnimationPlayer* missionButtonPlayer() const;
    /// Craft steps after the press and the deliverable animations.
    void onPressEnded();
    void onDeliverableEnded();
    void sendCraft();
    void onCraftReply(HttpData* reply);
    /// A craft that cannot go on: the animations go, the window takes taps and the counts show what the
    /// holder holds.
    void endCraftWithoutReply();
    /// Shows the remaining time on the mission button; the ended state disables the event's buttons.
    void updateRemainingTime();
    void removeCraftAnimations();
    /// The crafting-team members named by a message list, mine left out.
    [[nodiscard]] static std::vector<std::string> othersOf(const std::vector<std::string>& ids);

    ECreateCode _code = E_CREATE_DEFAULT;
    bool _built = false;
    int _loadStatus = 0;
    int64_t _endTime = 0;
    int _shownLeft = 0;
    NumberSpriteCell* _missionTimeCell = nullptr;
    SSFontData* _remainingDaysFont = nullptr;
    std::string _remainingDaysText;
    AnimationPartSprite* _stageButton = nullptr;
    AnimationPartSprite* _craftButton = nullptr;
    AnimationPartSprite* _tradeButton = nullptr;
    AnimationPartSprite* _cheerButton = nullptr;
    AnimationPartSprite* _memberButton = nullptr;
    AnimationPartSprite* _rankingButton = nullptr;
    AnimationPartSprite* _missionButton = nullptr;
    AnimationPartSprite* _tutorialButton = nullptr;
    AnimationPartSprite* _photoButton = nullptr;
    AnimationPartSprite* _slotButtons[3] = {nullptr, nullptr, nullptr};
    AnimationPlayer* _pressAnimation = nullptr;
    bool _crafting = false;
    bool _reloading = false;
};
