/*
 * Shows an admin message as a scrolling list with one wrapped line per row. Creation gives null
 * when NoticeInfo has no message for the group; otherwise the init chain sets up the page and the
 * check box, and the first onEnter() splits the text and builds the list. The data source and
 * getLines() read the lines from one static vector, which onEnter() fills and the destructor
 * empties.
 */
#include "Dialog/Banner/AdminMessageDialog.h"

#include "Core/CommonUtil.h"
#include "Data/AdminMessageData.h"
#include "Data/NoticeInfo.h"
#include "UI/_ListDataSource.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

namespace {

const engine::Color3B TEXT_COLOUR{124, 97, 74};

std::vector<std::string>& messageLines()
{
    static std::vector<std::string> lines;
    return lines;
}

/// One display line of the message a row.
class AdminMessageListDataSource : public _ListDataSource
{
  public:
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(AdminMessageDialog::LINE_WIDTH, AdminMessageDialog::LINE_HEIGHT);
    }
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(messageLines().size());
    }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getAnmName() override { return "set_usernews/set_usernews_txt"; }
    void playerSetting(AnimationPlayer* row, ssize_t idx) override
    {
        const std::vector<std::string>& lines = messageLines();
        // An index outside the current lines leaves the row's text untouched.
        if (row && idx >= 0 && static_cast<size_t>(idx) < lines.size())
            row->setSystemText("ui_systemfont_date", lines[static_cast<size_t>(idx)], AdminMessageDialog::TEXT_SIZE,
                               TEXT_COLOUR, 0, 1);
    }
};

} // namespace

AdminMessageDialog* AdminMessageDialog::createWithGroupSeq(int messageGroupSeq)
{
    auto* dialog = new AdminMessageDialog();
    if (!dialog->initWithGroupSeq(messageGroupSeq)) {
        // The object has not reached the autorelease pool yet, so it is deleted directly.
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

std::string AdminMessageDialog::getPageUrl(int messageGroupSeq)
{
    return "csmsg" + std::to_string(messageGroupSeq);
}

const std::vector<std::string>& AdminMessageDialog::getLines()
{
    return messageLines();
}

bool AdminMessageDialog::initGroup(int messageGroupSeq)
{
    // Tested first, so that no page is set up for a group without a message.
    if (!NoticeInfo::getInstance()->getAdminMessageData(messageGroupSeq))
        return false;
    _groupSeq = messageGroupSeq;
    // Group 12 passes the page name "csmsg12" and the negated number -12.
    return initWithUrl(getPageUrl(messageGroupSeq), -messageGroupSeq);
}

bool AdminMessageDialog::initWithGroupSeq(int messageGroupSeq)
{
    if (!initGroup(messageGroupSeq))
        return false;
    // The box starts from the current _notDisplay and each toggle writes back to it. The callback
    // captures this, so it must not run once the dialog is gone.
    if (_mainPlayer)
        _mainPlayer->makeCheckButton("button_common_check_1", "button_common_check_empty_1", _notDisplay,
                                     [this](bool on) { _notDisplay = on; });
    return true;
}

AdminMessageDialog::~AdminMessageDialog()
{
    // A dialog that was never entered has not filled the shared lines, so it leaves them alone.
    if (_linesBuilt)
        messageLines().clear();
}

void AdminMessageDialog::onEnter()
{
    NoTutorialBaseDialog::onEnter();
    // onEnter() runs again whenever the node re-enters a running scene; the flag keeps the list
    // from being built twice.
    if (_linesBuilt)
        return;
    _linesBuilt = true;
    // The message is looked up again by group instead of being kept from init; if it is gone by
    // now, the list is simply empty.
    const AdminMessageData* message = NoticeInfo::getInstance()->getAdminMessageData(_groupSeq);
    messageLines() = message ? CommonUtil::SplitText(message->getMessageText(), TEXT_SIZE, WRAP_WIDTH, true)
                             : std::vector<std::string>();
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return;
    _textList = createListLayer(this, new AdminMessageListDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                                layout);
    if (!_textList)
        return;
    _textList->setBounceable(false);
    _textScrollBar = ScrollBarView::createWithView(_textList, ScrollBarView::BAR_VERTICAL_TRACK);
}

void AdminMessageDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // Though it is the ok button, it reports E_RESULT_CANCEL, so a caller that waits for
    // E_RESULT_OK gets no such result from it.
    settings.push_back({nullptr, "button_common_ok_1", E_RESULT_CANCEL});
}
