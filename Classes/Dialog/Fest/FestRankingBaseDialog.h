#pragma once
// The base of the festival's two tabbed ranking dialogs: the festival file, the close button (0), one
// tab per term a, b, c, the tab it opens on and the tab chosen.

#include "UI/BaseTabDialog.h"
#include "UI/Player/AnimationPlayer.h"

#include <string>
#include <vector>

class FestRankingBaseDialog : public BaseTabDialog
{
  public:
    static constexpr int TERM_COUNT = 3;

    /// Opens on the term's tab (term 4, no term running, opens the last one) and builds the dialog.
    virtual bool initWithTabType(int term);

    /// The tab button of a term 1 to 3 ("" for another).
    [[nodiscard]] static std::string getTabButtonName(int term);
    /// The term of a tab button, 0 for another part.
    [[nodiscard]] static int getTermOfTabButton(const std::string& tabButtonPart);

    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    [[nodiscard]] int getInitialTab() const { return _initialTab; }
    [[nodiscard]] int getChosenTab() const { return _chosenTab; }
    void changeTab(const std::string& tabButtonPart) override;

  protected:
    FestRankingBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_fes.ssbp"; }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getSsaeName() override { return "anm_dlg_fes_menu"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

    /// Makes a page per term under the page player, each from the part of its term, then chooses the
    /// initial tab.
    template <typename Page>
    void makeTermTabs(AnimationPlayer* pages, const char* const (&pageParts)[TERM_COUNT]);
    /// My picture redrawn on a page of the dialog.
    void drawMyPicture(AnimationPlayer* page);
    /// The reward my present place in the running term gives, in the page's "set_fes_reward_now".
    void drawRewardNow(AnimationPlayer* page);

    std::string _eventId;
    int _initialTab = 1;
    int _chosenTab = 1;
};

template <typename Page>
void FestRankingBaseDialog::makeTermTabs(AnimationPlayer* pages, const char* const (&pageParts)[TERM_COUNT])
{
    if (!pages)
        return;
    setTabPlayer(pages);
    for (auto& [button, page] : _tabs)
        if (page)
            page->removeFromParent();
    _tabs.clear();
    for (int term = 1; term <= TERM_COUNT; ++term) {
        const char* part = pageParts[term - 1];
        if (!pages->spriteOfPart(part))
            continue;
        makeTab(getTabButtonName(term), part, Page::createWithPlayer(pages->playerOfPart(part), term));
    }
    changeTab(getTabButtonName(_initialTab));
}
