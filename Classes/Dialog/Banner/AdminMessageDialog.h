#pragma once
// An administrator message of a message group, its text as a scrolling list of lines, with a "do not show"
// check box; OK closes with 1. Its mark is kept under the key the map asks for the message's banner
// ("csmsg" + the group, id minus the group), so a message marked once stays hidden.

#include "Dialog/Banner/BannerBaseDialog.h"

#include <string>
#include <vector>

class AdminMessageDialog : public BannerBaseDialog
{
  public:
    /// Rows of the text list (pixels) and the wrap of its lines (points, pixels).
    static constexpr float LINE_WIDTH = 600.0f;
    static constexpr float LINE_HEIGHT = 34.0f;
    static constexpr float TEXT_SIZE = 24.0f;
    static constexpr float WRAP_WIDTH = 580.0f;

    /// The message of a group; null when the notice holder has no message of it.
    static AdminMessageDialog* createWithGroupSeq(int messageGroupSeq);
    virtual bool initWithGroupSeq(int messageGroupSeq);
    [[nodiscard]] std::string getLayoutName() override { return "dlg_usernews_dlg_usernews"; }
    /// Builds the list of the message's lines in place of the base's page.
    void onEnter() override;

    [[nodiscard]] int getGroupSeq() const { return _groupSeq; }
    /// The banner page URL of a group's message, as the notice holder lists it.
    [[nodiscard]] static std::string getPageUrl(int messageGroupSeq);
    /// The display lines of the open message (one message dialog at a time).
    [[nodiscard]] static const std::vector<std::string>& getLines();
    [[nodiscard]] ListLayer* getTextList() const { return _textList; }

  protected:
    AdminMessageDialog() = default;
    ~AdminMessageDialog() override;
    std::string getSsaeName() override { return "anm_dlg_usernews"; }
    std::string getMotionName() override { return "dlg_usernews"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// Keeps the group and builds the dialog under the message banner's key.
    bool initGroup(int messageGroupSeq);

    int _groupSeq = 0;

  private:
    ListLayer* _textList = nullptr;
    ScrollBarView* _textScrollBar = nullptr;
    bool _linesBuilt = false;
};
