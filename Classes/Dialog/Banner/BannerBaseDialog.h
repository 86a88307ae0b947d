#pragma once
// The base of the news, banner and help-page dialogs: a page (here the animation page of the help
// dialogs) shown inside the dialog's layout. The news index, web pages, pictures and links are the
// banner dialogs' own.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class AnimationPlayer;

class BannerBaseDialog : public NoTutorialBaseDialog
{
  public:
    /// True while the do-not-show mark of a page URL and id lies ahead of the server clock (Unix seconds).
    [[nodiscard]] static bool isNotDisplay(const std::string& url, int id);
    /// The stored-settings key of that mark.
    [[nodiscard]] static std::string createKey(const std::string& url, int id);

    /// initWithUrl with an empty URL and id 0.
    bool init() override;
    /// Builds the dialog for a page URL and an id.
    virtual bool initWithUrl(const std::string& url, int id);

    /// The layout part that holds the page; empty by default.
    [[nodiscard]] virtual std::string getLayoutName() { return ""; }
    /// Builds the news index; the banner dialogs give it.
    virtual void initIndexView() {}
    /// Shows the animation page: a player of the page data key playing the page URL as an animation,
    /// added to the layout part (or the dialog when there is none).
    void initPageView();

    /// An empty page URL builds the news index.
    void onEnter() override;

    [[nodiscard]] const std::string& getUrl() const { return _url; }
    [[nodiscard]] int getId() const { return _id; }
    /// The player of the animation page, or null before initPageView.
    [[nodiscard]] AnimationPlayer* getPagePlayer() const { return _pagePlayer; }

  protected:
    BannerBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_eventnews"; }
    bool ignoreTutorialCheckOnAndroidBackKey() override { return true; }

    std::string _url;
    int _id = 0;
    std::string _pageDataKey;
    AnimationPlayer* _pagePlayer = nullptr;
};
