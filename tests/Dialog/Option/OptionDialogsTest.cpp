// The option menu and its dialogs through the engine and the local game server: the entries and what they
// open, the version text, the volumes heard at once and saved on close, the switches, the currency
// history, and the language change that restarts at the title.

#include "../DialogTestBase.h"

#include "App/BaseScene.h"
#include "App/ClearTextureCacheScene.h"
#include "App/ConfigData.h"
#include "Core/AudioManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/GachaInfo.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Banner/BannerIndexDialog.h"
#include "Dialog/Option/AskTitleBackDialog.h"
#include "Dialog/Option/OptionDialog.h"
#include "Dialog/Option/OptionHistoryDialog.h"
#include "Dialog/Option/OptionLanguageDialog.h"
#include "Dialog/Option/OptionPushDialog.h"
#include "Dialog/Option/OptionSoundDialog.h"
#include "Dialog/Option/OptionTutorialIndexDialog.h"
#include "Dialog/Profile/ProfileConnectDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "UI/LoadModalWnd.h"
#include "support/DialogAnswer.h"
#include "support/PartTouch.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"

#include <filesystem>
#include <functional>

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

// Runs the option menu and its dialogs on a small made-up UI project, taps their buttons by part
// name and then looks at the settings, the volumes, the request results and the running scene. The
// fixture writes the project before each test and puts the shared singletons back afterwards,
// because they outlive a test. A test follows one path: open a dialog, tap, step frames until
// something shows or closes, check. Settings live in two places, the ConfigData instance and its
// file, and saved() replaces the first from the second, so checks on live values come before it.
const std::vector<std::string> MENU_ENTRIES = {
    "button_all_opt_news_1",    "button_all_opt_event_1",   "button_all_opt_tutorial_1", "button_all_opt_help_1",
    "button_all_opt_profile_1", "button_all_opt_connect_1", "button_all_opt_sound_1",    "button_all_opt_push_1",
    "button_all_opt_history_1", "button_all_opt_login_1",   "button_all_opt_language_1"};

// Holds what the tests share: the UI project, the reset of settings and language, and helpers to
// read the settings file and to drag a slider knob.
class OptionDialogsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // One placer serves the frame, menu, switches and ask packs below. The slider and sound
        // packs give their own coordinates instead, because the drags depend on them.
        PartPlacer place;
        std::vector<std::string> menu;
        for (const std::string& entry : MENU_ENTRIES)
            menu.push_back("b:" + entry);
        // Added without the "b:" prefix that the menu entries have. The menu test expects this
        // part to be hidden.
        menu.push_back("button_option_qr");
        // This pack backs both the push panel and the language panel. Of a pair such as
        // button_push_push_on_1 and button_push_push_off_1 the visible one tells the state, and
        // tapping it flips that state. The OK button is there for the language dialog.
        std::vector<std::string> switches = {"b:button_common_ok_1"};
        for (int n = 1; n <= 3; ++n) {
            switches.push_back("b:button_push_push_on_" + std::to_string(n));
            switches.push_back("b:button_push_push_off_" + std::to_string(n));
        }
        // A slider track one pixel wide: a knob move of x pixels is the value x.
        const std::vector<UiPart> slider = {UiPart("button", "button", 0, 0), UiPart("_hit_area"),
                                            UiPart("guage", "null")};
        // One frame pack has an animation for each dialog, and its instance parts lead to the
        // panel packs, so a test reaches a panel button through nested() but the close button
        // through the main player. The part names must match the ones the dialogs look up. The two
        // sliders sit at 300 and -300, far enough apart that a drag touches one knob alone.
        pomutest::writeLenientUiProject(
            dir.file("ui/ui_menu_option.ssbp"),
            {UiPack("anm_dlg_option",
                    place.parts({"b:button_common_close2_1", "i:dlg_option_2_dlg_option_1=menu/main",
                                 "i:dlg_option_sound=sound/main", "i:dlg_option_push_dlg_push_1=switches/main",
                                 "i:dlg_option_language=switches/main",
                                 "i:dlg_option_history_dlg_history_1=history/main",
                                 "i:dlg_option_ask_titleback=ask/main"}),
                    {UiAnime("dlg_option_2"), UiAnime("dlg_option_sound"), UiAnime("dlg_option_push"),
                     UiAnime("dlg_option_language"), UiAnime("dlg_option_history"),
                     UiAnime("dlg_option_ask_titleback")}),
             UiPack("menu", place.parts(menu), {UiAnime("main")}),
             UiPack("sound",
                    {UiPart("slider_slider_1", "instance", 0, 300, 0, 0, "slider/main"),
                     UiPart("slider_slider_2", "instance", 0, -300, 0, 0, "slider/main"), UiPart("ui_txt_bgm_other")},
                    {UiAnime("main")}),
             UiPack("slider", slider, {UiAnime("main")}),
             UiPack("switches", place.parts(switches), {UiAnime("main")}),
             UiPack("history", {}, {UiAnime("main")}),
             UiPack("ask", place.parts({"b:button_common_ok_1", "b:button_common_cancel_1"}), {UiAnime("main")})},
            {"slider"});
        // Settings from an earlier test must not leak in. The fixed language matters as well: the
        // language tests count on English, id 2, being the one in use.
        ConfigData::resetInstance();
        LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH);
    }
    // Undoes what the tests change in singletons: the notices, the settings, both volumes and the
    // language. The slider test, for one, leaves the volumes at 0.3 and 0.75. The base tear-down
    // comes last.
    void TearDown() override
    {
        NoticeInfo::getInstance()->clearLoginBonusDataList();
        NoticeInfo::getInstance()->clearBannerData();
        NoticeInfo::getInstance()->clearAdminMessageData();
        ConfigData::resetInstance();
        AudioManager::getInstance()->setBgmVolume(1.0f);
        AudioManager::getInstance()->setSeVolume(1.0f);
        LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH);
        DialogTestBase::TearDown();
    }

    /// The settings as "config.dat" holds them now (defaults when there is no file).
    static ConfigData saved()
    {
        // Dropping the instance first makes the result come from the file; otherwise a value
        // changed in memory but never written would pass for saved. After this call getInstance()
        // gives the reloaded settings, so a ConfigData pointer taken earlier must not be used.
        ConfigData::resetInstance();
        ConfigData* fresh = ConfigData::getInstance();
        if (engine::FileUtils::getInstance()->isFileExist(engine::FileUtils::getInstance()->getWritablePath() +
                                                          ConfigData::FILE_NAME))
            fresh->load();
        // Returned by value, so the caller's copy survives the next resetInstance().
        return *fresh;
    }
    // Looks at the disk alone and leaves the ConfigData instance as it is, so unlike saved() it
    // can be called in the middle of a test.
    static bool configFileExists()
    {
        return std::filesystem::exists(engine::FileUtils::getInstance()->getWritablePath() + ConfigData::FILE_NAME);
    }
    /// Drags the knob of a slider by dx pixels (the track is one pixel wide).
    static void drag(AnimationPlayer* panel, const std::string& slider, float dx)
    {
        AnimationPartSprite* knob = nested(panel, slider)->spriteOfPart("button");
        // A failed ASSERT leaves just this helper, not the test that called it, and it needs a
        // function returning void.
        ASSERT_NE(knob, nullptr);
        const engine::Vec2 at = pomutest::buttonHitPoint(knob);
        // The touch ends where it moved to, so the value set by the move is the final one. With
        // the one-pixel track a dx of -0.7 takes a knob from 1.0 to 0.3.
        et::touchBegin(at);
        et::touchMove(at + engine::Vec2(dx, 0));
        et::touchEnd(at + engine::Vec2(dx, 0));
    }
};

TEST_F(OptionDialogsTest, EachMenuEntryOpensItsDialogInFront)
{
    struct Case
    {
        const char* entry;
        // Looks for the expected dialog type under the menu and gives null until it is there, so
        // it can be polled frame by frame.
        std::function<BaseWnd*(OptionDialog*)> opened;
    };
    // Eight of the eleven menu entries. News, help and login are left out; whether login is
    // enabled has a test of its own below.
    const Case cases[] = {
        {"button_all_opt_event_1", [](OptionDialog* m) { return pomutest::openDialogIn<BannerIndexDialog>(m); }},
        {"button_all_opt_tutorial_1",
         [](OptionDialog* m) { return pomutest::openDialogIn<OptionTutorialIndexDialog>(m); }},
        {"button_all_opt_profile_1", [](OptionDialog* m) { return pomutest::openDialogIn<ProfileDialog>(m); }},
        {"button_all_opt_connect_1",
         [](OptionDialog* m) { return pomutest::openDialogIn<ProfileConnectDialog>(m); }},
        {"button_all_opt_sound_1", [](OptionDialog* m) { return pomutest::openDialogIn<OptionSoundDialog>(m); }},
        {"button_all_opt_push_1", [](OptionDialog* m) { return pomutest::openDialogIn<OptionPushDialog>(m); }},
        {"button_all_opt_history_1",
         [](OptionDialog* m) { return pomutest::openDialogIn<OptionHistoryDialog>(m); }},
        {"button_all_opt_language_1",
         [](OptionDialog* m) { return pomutest::openDialogIn<OptionLanguageDialog>(m); }},
    };
    // Must be registered before the history entry is tapped, because that dialog asks the server
    // as it is created. An empty object is enough of a reply for the overlay to go.
    server.on("/purchase/getPlayerPurchaseData", pomuserver::Reply("{}"));
    auto* menu = open(OptionDialog::create());
    AnimationPlayer* panel = menu->getPanel();
    EXPECT_FALSE(visible(panel, "button_option_qr"));
    // One menu serves all the cases, so each dialog has to be answered and the menu settled before
    // the next entry is tapped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        tap(panel, c.entry);
        BaseWnd* dialog = nullptr;
        // The lambda stores what it finds, so after the assertion dialog points to the opened
        // window.
        ASSERT_TRUE(stepUntil([&] { return (dialog = c.opened(menu)) != nullptr; }));
        pomutest::answerDialog(dialog, E_RESULT_CANCEL);
        // The history's overlay stays until its reply.
        ASSERT_TRUE(stepUntil([] { return !LoadModalWnd::isOpen(); }));
        settle(menu);
    }
}

TEST_F(OptionDialogsTest, TheLoginBonusEntryIsEnabledOnlyWhileABonusIsWaiting)
{
    for (bool waiting : {false, true}) {
        SCOPED_TRACE(waiting);
        // Cleared in both rounds, so the state depends on the round alone. The list is filled
        // before the menu is created, and a new menu is made for each state.
        NoticeInfo::getInstance()->clearLoginBonusDataList();
        if (waiting)
            NoticeInfo::getInstance()->addLoginBonusData(1, 1, 1, 0, 4000000000000ULL, 1);
        auto* menu = open(OptionDialog::create());
        AnimationPartSprite* entry = menu->getPanel()->getButton("button_all_opt_login_1");
        // The button has to exist in both rounds: without a bonus it is disabled, not removed.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->isEnabledButton(), waiting);
        pomutest::answerDialog(menu, E_RESULT_OK);
    }
}

TEST_F(OptionDialogsTest, TheVersionShowsAfterAFifthOfASecondAndGoesWhenTheMenuCloses)
{
    int closedEvents = 0;
    EventManager events;
    events.addListener(EventName::EVENT_CLOSE_DIALOG_OPTION, [&](engine::EventCustom*) { ++closedEvents; }, false);
    OptionDialog* menu = OptionDialog::create();
    // Keeps the menu, and with it the version label, alive while the test looks at them during and
    // after closing.
    engine::RefPtr<OptionDialog> held(menu);
    // Opened directly so that the label's text and place can be checked before the test advances
    // any time.
    BaseDialog::openDialog(menu, nullptr, 0);
    engine::Label* version = menu->getVersionLabel();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getString(), "Ver.6.33.0.59550");
    const engine::Size visibleSize = engine::Director::getInstance()->getVisibleSize();
    // Coordinates count from the middle of the view, which puts the label 26 left of the right
    // edge and 22 above the bottom. A view of 640 by 1136 would give 320 - 26 = 294 and 22 - 568 =
    // -546.
    EXPECT_EQ(version->getPosition(), engine::Vec2(visibleSize.width / 2 - 26, 22 - visibleSize.height / 2));
    // The two steps stand on either side of the 0.2 second delay: at 0.15 the label is still
    // hidden, at 0.25 it shows.
    et::advanceTime(0.15);
    EXPECT_FALSE(version->isVisible());
    et::advanceTime(0.1);
    EXPECT_TRUE(version->isVisible());
    settle(menu);
    // Opening the menu must not write the file, otherwise the check after closing would prove
    // nothing.
    EXPECT_FALSE(configFileExists());
    // The close button belongs to the frame pack, so the tap goes to the main player and not to
    // the panel.
    tap(menu->getMainPlayer(), "button_common_close2_1");
    EXPECT_FALSE(version->isVisible()) << "gone as soon as the menu starts closing";
    ASSERT_TRUE(waitClosed(menu));
    EXPECT_TRUE(configFileExists()) << "the menu writes the settings when it has closed";
    // Counted rather than flagged, so a second close event would fail the test.
    EXPECT_EQ(closedEvents, 1);
}

TEST_F(OptionDialogsTest, TheSlidersChangeTheVolumesAtOnceAndTheFileOnlyWhenTheDialogCloses)
{
    auto* sound = open(OptionSoundDialog::create());
    AnimationPlayer* panel = nested(sound->getMainPlayer(), OptionSoundDialog::PANEL);
    EXPECT_FALSE(visible(panel, "ui_txt_bgm_other"));
    // 1.0 - 0.7 = 0.3. The new value has to reach both the audio manager, which plays it, and the
    // settings, which are written later.
    drag(panel, OptionSoundDialog::BGM_SLIDER, -0.7f);
    EXPECT_NEAR(AudioManager::getInstance()->getBgmVolume(), 0.3f, 1e-3) << "heard at once";
    EXPECT_NEAR(ConfigData::getInstance()->getBgmVolume(), 0.3f, 1e-3);
    drag(panel, OptionSoundDialog::SE_SLIDER, -0.25f);
    EXPECT_NEAR(ConfigData::getInstance()->getSeVolume(), 0.75f, 1e-3);
    EXPECT_FALSE(configFileExists()) << "nothing written while the dialog shows";
    tap(sound->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(sound));
    // Read after the live checks, because saved() swaps the settings instance. The values must
    // have made the trip through the file.
    const ConfigData file = saved();
    EXPECT_NEAR(file.getBgmVolume(), 0.3f, 1e-3);
    EXPECT_NEAR(file.getSeVolume(), 0.75f, 1e-3);
}

TEST_F(OptionDialogsTest, TheNotificationSwitchesKeepTheirStateAndAreSavedOnClose)
{
    // Set before the dialog is created, since it takes its first switch positions from the
    // settings. Two on and one off lets the test flip one switch each way.
    ConfigData::getInstance()->setRemotePush(true);
    ConfigData::getInstance()->setLocalPush(true);
    ConfigData::getInstance()->setLocalManner(false);
    auto* push = open(OptionPushDialog::create());
    AnimationPlayer* panel = nested(push->getMainPlayer(), OptionPushDialog::PANEL);
    EXPECT_TRUE(visible(panel, "button_push_push_on_1"));
    EXPECT_FALSE(visible(panel, "button_push_push_on_3"));
    // Tapping the visible "on" part turns switch 1 off, and tapping the visible "off" part turns
    // switch 3 on. Switch 2 is left alone.
    tap(panel, "button_push_push_on_1");
    tap(panel, "button_push_push_off_3");
    EXPECT_FALSE(ConfigData::getInstance()->getRemotePush());
    EXPECT_TRUE(ConfigData::getInstance()->getLocalManner());
    EXPECT_TRUE(visible(panel, "button_push_push_off_1"));
    tap(push->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(push));
    const ConfigData file = saved();
    EXPECT_FALSE(file.getRemotePush());
    // The untouched switch must come back as it was set, which shows that the taps did not reach
    // the wrong setting.
    EXPECT_TRUE(file.getLocalPush());
    EXPECT_TRUE(file.getLocalManner());
}

TEST_F(OptionDialogsTest, TheHistoryShowsTheServersBalancesWithSeparators)
{
    server.on("/purchase/getPlayerPurchaseData",
              pomuserver::Reply(R"({"paidRuby":1200,"freeRuby":34,"paidCoin":0,"freeCoin":1234567})"));
    OptionHistoryDialog* history = OptionHistoryDialog::create();
    engine::RefPtr<OptionHistoryDialog> held(history);
    // The overlay is up straight after create(), before the dialog is opened, so the request
    // belongs to creation.
    EXPECT_TRUE(LoadModalWnd::isOpen());
    BaseDialog::openDialog(history, nullptr, 0);
    AnimationPlayer* panel = nested(history->getMainPlayer(), OptionHistoryDialog::PANEL);
    // The reply arrives some frames later; the first label getting a text is the sign that it has
    // been handled.
    ASSERT_TRUE(stepUntil([&] { return !label(panel, "ui_systemfont_1").empty(); }));
    // Free comes before paid in both currencies: free ruby 34, paid ruby 1,200, free coin
    // 1,234,567, paid coin 0. A zero balance is written as "0", not left blank.
    EXPECT_EQ(label(panel, "ui_systemfont_1"), "34");
    EXPECT_EQ(label(panel, "ui_systemfont_2"), "1,200");
    EXPECT_EQ(label(panel, "ui_systemfont_3"), "1,234,567");
    EXPECT_EQ(label(panel, "ui_systemfont_4"), "0");
    EXPECT_FALSE(LoadModalWnd::isOpen());

    // Without my player data nothing is asked and the overlay does not stay.
    GameManager::getInstance()->clearMyPlayerData();
    OptionHistoryDialog* offline = OptionHistoryDialog::create();
    engine::RefPtr<OptionHistoryDialog> heldOffline(offline);
    EXPECT_FALSE(LoadModalWnd::isOpen());
}

TEST_F(OptionDialogsTest, TheLanguageClosesWithoutAskingWhenNothingChanged)
{
    struct Case
    {
        const char* name;
        const char* tap; // empty: none
    };
    // In the second case no language is left switched on, and OK then falls back to the one in
    // use, so it counts as no change.
    const Case cases[] = {{"English kept", ""},
                          {"English switched off: the language in use", "button_push_push_on_2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigData::getInstance()->setLangId(0);
        std::vector<int> codes;
        auto* language = open(OptionLanguageDialog::create(), &codes);
        // isChanged() is read after the dialog has closed, so the test needs a reference of its
        // own.
        engine::RefPtr<OptionLanguageDialog> held(language);
        AnimationPlayer* panel = nested(language->getMainPlayer(), OptionLanguageDialog::PANEL);
        // With 0 in the settings the dialog starts at 2, the id of the language in use.
        EXPECT_EQ(language->getOpeningLangId(), 2);
        EXPECT_TRUE(visible(panel, "button_push_push_on_2"));
        EXPECT_FALSE(visible(panel, "button_push_push_on_1"));
        if (*c.tap)
            tap(panel, c.tap);
        tap(panel, "button_common_ok_1");
        // Searched in dialogLayer, where the confirmed change below finds its question. The check
        // comes right after the tap, since the question would be there already.
        EXPECT_EQ(pomutest::openDialogIn<AskTitleBackDialog>(dialogLayer), nullptr) << "no question";
        ASSERT_TRUE(waitClosed(language));
        EXPECT_EQ(codes, std::vector<int>{0});
        EXPECT_FALSE(language->isChanged());
    }
}

TEST_F(OptionDialogsTest, ALanguageLeftByTheBackKeyStaysChosenForTheNextStart)
{
    auto* language = open(OptionLanguageDialog::create());
    AnimationPlayer* panel = nested(language->getMainPlayer(), OptionLanguageDialog::PANEL);
    // The tap writes the choice to the settings at once, without waiting for OK, and switches the
    // other language off: one language is on at a time.
    tap(panel, "button_push_push_off_1");
    EXPECT_EQ(ConfigData::getInstance()->getLangId(), 1);
    EXPECT_TRUE(visible(panel, "button_push_push_off_2")) << "English switched off";
    et::pressBack();
    ASSERT_TRUE(waitClosed(language));
    // Settings and language in use now differ, 1 against 2: the back key neither reverts the
    // choice nor applies it.
    EXPECT_EQ(ConfigData::getInstance()->getLangId(), 1);
    EXPECT_EQ(LocalizedManager::getInstance()->getLangId(), 2) << "the language in use stays until the next start";
    EXPECT_EQ(BaseScene::getRunningBaseScene(), nullptr) << "no scene change";
}

TEST_F(OptionDialogsTest, AConfirmedLanguageChangeClearsWhatWasFetchedAndRestartsAtTheTitle)
{
    // A banner, an admin message, a lineup fetch time and a temporary folder are put in place
    // first, so that finding them gone later shows that the change cleared them.
    NoticeInfo* notices = NoticeInfo::getInstance();
    notices->addBannerData(7, 2, "", "", "pop7", "", 0, NOW + 1000, 0, NOW + 1000, 0);
    notices->addAdminMessageData(5, 2, "notice", "text", 0, NOW + 1000);
    GachaInfo::getInstance()->setGachaLineupFetchTime(NOW);
    const std::string tmp = CommonPlatform::getTmpDirectoryPath();
    std::filesystem::create_directories(tmp);
    ASSERT_TRUE(std::filesystem::exists(tmp));

    std::vector<int> codes;
    auto* language = open(OptionLanguageDialog::create(), &codes);
    AnimationPlayer* panel = nested(language->getMainPlayer(), OptionLanguageDialog::PANEL);
    tap(panel, "button_push_push_off_3");
    tap(panel, "button_common_ok_1");
    AskTitleBackDialog* ask = pomutest::openDialogIn<AskTitleBackDialog>(dialogLayer);
    ASSERT_NE(ask, nullptr);
    settle(ask);
    tap(nested(ask->getMainPlayer(), "dlg_option_ask_titleback"), "button_common_cancel_1");
    ASSERT_TRUE(waitClosed(ask));
    // No result code yet means the language dialog has not answered, so OK can be tapped a second
    // time.
    EXPECT_TRUE(codes.empty()) << "cancel leaves the language dialog open";

    tap(panel, "button_common_ok_1");
    // The cancelled question is closed, so the new one has to be looked up again.
    ask = pomutest::openDialogIn<AskTitleBackDialog>(dialogLayer);
    ASSERT_NE(ask, nullptr);
    settle(ask);
    tap(nested(ask->getMainPlayer(), "dlg_option_ask_titleback"), "button_common_ok_1");
    ASSERT_TRUE(waitClosed(language));
    EXPECT_EQ(codes, std::vector<int>{0});
    // saved() also reloads the live settings from the file, which is harmless here because both
    // hold language 3.
    EXPECT_EQ(saved().getLangId(), 3) << "saved before the restart";
    EXPECT_FALSE(std::filesystem::exists(tmp));
    EXPECT_TRUE(notices->getBannerDataList().empty());
    EXPECT_TRUE(notices->getAdminMessageDataList().empty());
    EXPECT_EQ(GachaInfo::getInstance()->getGachaLineupFetchTime(), 0);

    bool throughReset = false;
    // The clearing scene is passed through on the way, so it is looked for at each step and
    // remembered in a flag; the wait itself ends at the title scene.
    ASSERT_TRUE(stepUntil([&] {
        // The cast gives null both when no base scene is running and when it is another kind of
        // scene.
        auto* clearing = dynamic_cast<ClearTextureCacheScene*>(BaseScene::getRunningBaseScene());
        if (clearing && clearing->getNextScene() == ClearTextureCacheScene::TITLE_RESET)
            throughReset = true;
        BaseScene* running = BaseScene::getRunningBaseScene();
        return running && std::string(running->getSceneName()) == "TitleScene";
    }));
    EXPECT_TRUE(throughReset) << "the title after a full reset";
    // The scene this test ran on went with its layers.
    sceneLayer = nullptr;
}

} // namespace
} // namespace dialogtest
