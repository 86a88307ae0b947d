#pragma once
// The help index: the numbered help pages as buttons on one scrolling list; a button opens its page in
// front. Opened at a page, it starts scrolled towards it and opens that page once it has opened. Closes
// with 0.

#include "UI/BaseDialog.h"

#include "engine/ui/ScrollView.h"

#include <string>
#include <vector>

class ScrollBarView;

class OptionTutorialIndexDialog : public BaseDialog, public engine::ui::ScrollViewDelegate
{
  public:
    /// Pixels the list moves down per page beyond the sixth when opened at a page.
    static constexpr float PAGE_STEP = 102.4f;
    /// Pages shown from the top without scrolling.
    static constexpr int FIRST_SCROLLED_PAGE = 7;
    /// The highest page number a button name can carry.
    static constexpr int MAX_PAGE = 999;

    /// The index at its top; null when init fails.
    static OptionTutorialIndexDialog* create();
    /// The index opened at a page (9 the gardening help, 10 the backgrounds); null when init fails.
    static OptionTutorialIndexDialog* createWithPage(int page);
    virtual bool initWithPage(int page);
    /// After the base's step, opens the remembered page in front (once).
    void opened() override;
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    [[nodiscard]] int getPage() const { return _page; }
    [[nodiscard]] engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    /// The index's page buttons, in page order (1 first).
    [[nodiscard]] const std::vector<AnimationPartSprite*>& getPageButtons() const { return _pageButtons; }
    /// The player of the index list, or null without a list.
    [[nodiscard]] AnimationPlayer* getIndexPlayer() const { return _indexPlayer; }

  protected:
    OptionTutorialIndexDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_option.ssbp"; }
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getSsaeName() override { return "anm_dlg_tutorial"; }
    std::string getMotionName() override { return "tutorial_index"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void openPage(int page);

    engine::ui::ScrollView* _scrollView = nullptr;
    ScrollBarView* _scrollBar = nullptr;
    AnimationPlayer* _indexPlayer = nullptr;
    std::vector<AnimationPartSprite*> _pageButtons;
    int _page = 0;
    int _pageToOpen = 0;
};
