/*
 * Shows the explanation page of a collaboration event in one of two views, picked by whether the
 * mission is cleared and whether the friend button was already used. Init finds the nested page
 * and sets its end date, then buildContent makes the content player, wires the buttons of the
 * chosen view and hangs it in a scroll view with a bar. The buttons lead to static methods that
 * open outside links, so they need nothing from the dialog object.
 */
#include "Dialog/Event/EventCollabDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/PlatformSettings.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/ScrollPage.h"

#include "engine/Label.h"
#include "engine/Node.h"

namespace {

constexpr int FRIEND_CODE_FONT_SIZE = 26;
const engine::Color3B FRIEND_CODE_COLOR(124, 97, 74);

// Kept outside the dialog so that it outlives each instance. It is not saved, so it starts as
// false again when the app restarts.
bool g_friendButtonUsed = false;

std::string myFriendCode()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? me->getFriendCode() : std::string();
}

} // namespace

EventCollabDialog* EventCollabDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new EventCollabDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventCollabDialog::isFriendButtonUsed()
{
    return g_friendButtonUsed;
}

void EventCollabDialog::setFriendButtonUsed(bool used)
{
    g_friendButtonUsed = used;
}

bool EventCollabDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* page = ScrollPage::pageOf(_mainPlayer, PAGE_PART);
    // A layout without the page part still opens, but with no content, and the scroll view and
    // content getters return null.
    if (!page)
        return true;
    if (const EventData* event = EventInfo::getInstance()->getEventData(eventId, EventData::EVENT_TYPE_ALL_AREA_MISSION_9))
        CommonUtil::setEndDateToDialog(page, event->getEndDate(), "ui_dummy_systemfont", 28);
    // buildContent takes the size of the visible window from this part, so it is not run without
    // it.
    if (page->indexOfPart("scroll_area") >= 0)
        buildContent(page);
    return true;
}

void EventCollabDialog::buildContent(AnimationPlayer* page)
{
    _content = AnimationPlayer::create(getDataKey());
    if (!_content)
        return;
    const bool cleared = EventInfo::getInstance()->isCollabMissionClear();
    // Cleared and not yet used gives the cleared view. Cleared and used gives the ordinary view
    // with the friend button enabled; not cleared gives the ordinary view with it disabled.
    if (cleared && !g_friendButtonUsed) {
        _content->play("set_collabomission_tuto3/set_collabo_mission_clear", 1, 0);
        makeButton(_content, FRIEND_BUTTON, [](AnimationPartSprite*) {
            // Changes only later builds: the page on screen keeps the cleared view until the
            // dialog is opened again.
            g_friendButtonUsed = true;
            openWeb();
        });
    } else {
        _content->play("set_collabomission_tuto3/set_collabo_mission_tuto", 1, 0);
        makeButton(_content, FRIEND_BUTTON, [](AnimationPartSprite*) { openWeb(); });
        _content->enabledButton(FRIEND_BUTTON, cleared);
        makeButton(_content, APP_BUTTON, [](AnimationPartSprite*) { openAppWeb(); });
        const std::string code = myFriendCode();
        if (engine::Label* label =
                CommonUtil::MakeLabel(code, engine::Vec2(0, 0.5f), FRIEND_CODE_FONT_SIZE, FRIEND_CODE_COLOR))
            _content->addChildNode("systemfont_id", label, 0);
        // The code is captured by value, so the copied text is the same one the label shows, even
        // if the player data changes meanwhile.
        makeButton(_content, COPY_BUTTON, [code](AnimationPartSprite*) {
            CommonPlatform::copyClipBoard(code);
            CommonDialog::showMessageDialog(getLocalizedString("LS_TEXT_COPY_FRIEND_ID"),
                                            getLocalizedString("LS_TEXT_FRIEND_ID"), CommonDialog::TYPE_CLOSE,
                                            nullptr);
        });
    }
    engine::Node* container = engine::Node::create();
    container->setCascadeOpacityEnabled(true);
    container->addChild(_content);
    // The container takes the canvas size and the player sits at its middle: a canvas of 600 by
    // 1000 puts it at (300, 500).
    const engine::Size canvas = _content->getCanvasSize();
    container->setContentSize(canvas);
    // The content player draws around its origin: put its canvas inside the container.
    _content->setPosition(engine::Vec2(canvas.width / 2, canvas.height / 2));
    // The window size comes from the page's "scroll_area" while the container keeps the full
    // canvas size; the difference is what can be scrolled. This dialog is passed along to receive
    // the scroll events.
    _scrollView = ScrollPage::hang(page, "anc_collabo_tuto", container, getListWndSize(page, "scroll_area"), this);
    if (_scrollView)
        _scrollBar = ScrollBarView::createWithView(_scrollView, ScrollBarView::BAR_VERTICAL_TRACK);
}

void EventCollabDialog::openWeb()
{
    // An empty address makes the button do nothing, and whether the platform managed to open the
    // link is ignored.
    const std::string url = CommonUtil::getCollabPartnerUrl();
    if (!url.empty())
        (void)CommonPlatform::openScheme(url);
}

void EventCollabDialog::openAppWeb()
{
    const std::string& link = PlatformSettings::getInstance().collabAppLinkUrl;
    if (!link.empty())
        (void)CommonPlatform::openScheme(link);
}

void EventCollabDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    // The bar is made after the scroll view and stays null if there is none, so a scroll event can
    // arrive without a bar.
    if (_scrollBar)
        _scrollBar->refresh();
}

void EventCollabDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
